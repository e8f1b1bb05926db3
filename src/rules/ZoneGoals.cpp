#include "rules/ZoneGoals.h"

#include <algorithm>

#include "game/Game.h"
#include "game/Level.h"
#include "playfield/Ball.h"
#include "playfield/PlayArea.h"
#include "rules/Grid.h"
#include "rules/Rulebook.h"
#include "rules/ZoneKeys.h"

namespace {

constexpr int bouncesToWin = 3;

bool holds(const Level& level, std::string_view zone, C::Gfx kind, int count = 1) {
    return C::isGivenNumberOrMoreOfBallAppearanceInHighlightedArea(level, zone, kind, count);
}

bool zoneGoalIsReached(const ModSet& mods, const Level& level) {
    constexpr C::Gfx red = C::GFX_BALL;
    constexpr C::Gfx blue = C::GFX_BALL_BLUEWHITE;
    const Spaces& spaces = level.playArea().grid.spaces;

    if (mods.has("R7H") &&
        C::isExactlyOneOfGivenBallAppearanceInHighlightedAreaAndNoOtherBallAppearance(level, C::ZONE_BLUE, blue) &&
        !spaces.isARedBallInTheSameAreaAsABlueBall()) {
        return true;
    }
    if (mods.has("R28") && holds(level, C::ZONE_RED, red) && holds(level, C::ZONE_BLUE, blue)) return true;

    for (const std::string_view room : {"R68", "R1S", "R2N", "R1K", "R00", "R4N"}) {
        if (mods.has(room) && holds(level, C::ZONE_BLUE, blue)) return true;
    }
    const auto holdsARedAtom = [&](std::string_view zone) { return holds(level, zone, red); };
    if (mods.has("R79") && std::ranges::all_of(C::ZONES_CORNER, holdsARedAtom)) return true;

    return mods.has("R90") && holds(level, C::ZONE_RED, red, 3) && holds(level, C::ZONE_BLUE, blue, 3) &&
           spaces.areAllBallsInTheirOwnSpace();
}

}

bool C::isGivenNumberOrMoreOfBallAppearanceInHighlightedArea(const Level& level, std::string_view zone, Gfx kind,
                                                             int count) {
    const auto isOfThatKind = [kind](const Ball* ball) { return ball->gfxAppearance == kind; };
    return std::ranges::count_if(level.zones().getBallsInsideHighlight(zone), isOfThatKind) >= count;
}

bool C::isOneOrMoreOfGivenBallAppearanceInHighlightedArea(const Level& level, std::string_view zone, Gfx kind) {
    return holds(level, zone, kind);
}

bool C::isExactlyOneOfGivenBallAppearanceInHighlightedAreaAndNoOtherBallAppearance(const Level& level,
                                                                                   std::string_view zone, Gfx kind) {
    const auto balls = level.zones().getBallsInsideHighlight(zone);
    return balls.size() == 1 && balls.front()->gfxAppearance == kind;
}

bool Rulebook::wonBySpecialConditions(Game& game) const {
    if (modIsOn("BOU") && game.roomData[C::ROOM_DATA_BOUNCES_ON_WALLBUILDER_ENDS] >= bouncesToWin) return true;

    Level& level = *game.currentLevel();
    if (!zoneGoalIsReached(mods_, level)) return false;
    level.delayVictoryOneKeyFrame = true;
    return true;
}
