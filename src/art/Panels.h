#pragma once

#include <string_view>

#include "art/Theme.h"
#include "platform/Drawing.h"

/// The surfaces that the menus are made of.
namespace art {

inline constexpr double windowBorder = 2;
inline constexpr double titleBarHeight = 27;
/// For a window that must leave the rows of the heads-up display clear.
inline constexpr double slimTitleBarHeight = 20;

/// The outline of the game's plates: a rectangle with its top left and bottom right corners cut off.
platform::Path plate(const platform::Rect& area, double cut);

/// Shadow, border, title bar and panel, around a screen of this size that stands below the title bar.
platform::Drawing drawWindow(platform::Size screen, std::string_view caption, double barHeight = titleBarHeight);
/// Where a window of the size, as its frame is drawn, hides whatever lies behind it: all but its corners and rim, and
/// far enough within its edge that no pixel of the smallest window lets anything through.
platform::Rect windowHidesBehind(platform::Size window);
/// Dims the whole game area behind an overlay.
platform::Drawing drawScrim();

/// A white surface for a list or a group.
platform::Drawing drawCard(const platform::Rect& area);
/// A card under a navy band, for a table's heading.
platform::Drawing drawHeadedCard(const platform::Rect& area, double bandHeight, Rgb band = colour::navy);
/// A card for tabs to stand on.
platform::Drawing drawTabbedCard(const platform::Rect& area);
/// A card that lies above the rest of its screen.
platform::Drawing drawFloatingCard(const platform::Rect& area);
/// A sunken tray that holds buttons.
platform::Drawing drawWell(const platform::Rect& area);
/// The frame of a typed text or of a shown value.
platform::Drawing drawField(const platform::Rect& area);
/// The frame of the text that is being typed.
platform::Drawing drawFocusedField(const platform::Rect& area);
/// An amber card for a tip.
platform::Drawing drawHintCard(const platform::Rect& area);

platform::Drawing drawRule(platform::Point from, platform::Point to);
/// Every second row of a table.
platform::Drawing drawRowStripe(const platform::Rect& area);
/// Lies behind the text of a selected row.
platform::Drawing drawRowHighlight(const platform::Rect& area);
/// A row that has been opened to show more below its heading.
platform::Drawing drawOpenRow(const platform::Rect& area, double headingHeight);
/// A green badge, about 100 wide.
platform::Drawing drawCompletedMark(platform::Point centre);
platform::Drawing drawMedal(platform::Point centre, Rgb metal);
platform::Drawing drawScrollThumb(const platform::Rect& area);
enum class Over { Top, Bottom };
/// Over the top or the bottom of a list on a card, where it goes on beyond its view.
platform::Drawing drawScrollFade(platform::Size view, Over over);

}
