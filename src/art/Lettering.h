#pragma once

#include "art/Theme.h"
#include "platform/TextStyle.h"

/// The ways in which text is set on light panels. Vary one with `.centred()`, `.wrapped()` or `.fitted()`.
namespace art::lettering {

using platform::rgb;
using platform::TextStyle;
using platform::Weight;

inline constexpr TextStyle title{.size = type::title, .colour = rgb(colour::navy), .weight = Weight::ExtraBold};
inline constexpr TextStyle heading{.size = type::heading, .colour = rgb(colour::navy), .weight = Weight::Bold};
inline constexpr TextStyle strong{.size = type::large, .colour = rgb(colour::ink), .weight = Weight::Bold};
/// Beside a control, or as a value.
inline constexpr TextStyle label{.size = type::body, .colour = rgb(colour::ink), .weight = Weight::SemiBold};
inline constexpr TextStyle body{.size = type::body, .colour = rgb(colour::ink)};
inline constexpr TextStyle small{.size = type::small, .colour = rgb(colour::ink), .weight = Weight::Medium};
/// For descriptions that run over several lines.
inline constexpr TextStyle paragraph{
    .size = type::reading, .colour = rgb(colour::ink), .wrap = true, .lineHeight = 1.3};
/// Explains something, and keeps in the background.
inline constexpr TextStyle note{.size = type::small, .colour = rgb(colour::inkSoft)};
/// Capitals over a group or a column.
inline constexpr TextStyle caption{
    .size = type::small, .colour = rgb(colour::inkSoft), .weight = Weight::Bold, .letterSpacing = 1};

}
