/*
 * Names the help pictures, sets the size they share and declares the function that builds each
 * one.
 */
#pragma once

#include <memory>

#include "platform/Node.h"

namespace art {

enum class HelpPicture { LooseAtoms, FirstWall, Keys, Flags, Ends, WonLevel, AreaBonus, Speeds, Lists, AtomKinds };

inline constexpr platform::Size helpPictureSize{322, 290};

/// It lets the pointer pass.
std::unique_ptr<platform::Node> makeHelpPicture(HelpPicture picture);

}
