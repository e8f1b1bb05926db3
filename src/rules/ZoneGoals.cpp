/*
 * Answers which atoms are inside a level's marked zones and whether a game is won by a special
 * condition. The zone questions fetch the zone's balls from the level and compare their
 * appearance. The win check looks at bounces first and leaves the goals in zones to
 * RoomsAndMissions.
 */
#include "rules/ZoneGoals.h"

#include <algorithm>

#include "game/Game.h"
#include "game/Level.h"
#include "playfield/Ball.h"
#include "playfield/PlayArea.h"
#include "rules/Grid.h"
#include "rules/Rulebook.h"
#include "rules/ZoneKeys.h"
#include "stages/RoomsAndMissions.h"

namespace {

constexpr int bouncesToWin = 3;

bool holds(const Level& level, std::string_view zone, C::Gfx kind, int count = 1) {
    return C::isGivenNumberOrMoreOfBallAppearanceInHighlightedArea(level, zone, kind, count);
}

}

bool C::isGivenNumberOrMoreOfBallAppearanceInHighlightedArea(const Level& level, std::string_view zone, Gfx kind,
                                                             int count) {
    const auto isOfThatKind = [kind](const Ball* ball) { return ball->gfxAppearance() == kind; };
    // More than the count is fine too, and a count of 0 is met even by an empty zone.
    return std::ranges::count_if(level.zones().getBallsInsideHighlight(zone), isOfThatKind) >= count;
}

bool C::isOneOrMoreOfGivenBallAppearanceInHighlightedArea(const Level& level, std::string_view zone, Gfx kind) {
    return holds(level, zone, kind);
}

bool C::isExactlyOneOfGivenBallAppearanceInHighlightedAreaAndNoOtherBallAppearance(const Level& level,
                                                                                   std::string_view zone, Gfx kind) {
    const auto balls = level.zones().getBallsInsideHighlight(zone);
    // The size is tested first, so front() is never called on an empty list. A second ball fails
    // the test even if it is of the same kind.
    return balls.size() == 1 && balls.front()->gfxAppearance() == kind;
}

Rulebook::SpecialWin Rulebook::wonBySpecialConditions(const Game& game) const {
    // Bounces take precedence when both goals are met, so that win is not put off as one in a zone
    // is. Otherwise the next line needs a current level, since it dereferences the pointer.
    if (modIsOn("BOU") && game.roomRun().bouncesOnEnds() >= bouncesToWin) return SpecialWin::ByBounces;
    return RoomsAndMissions::zoneGoalIsReached(mods_, *game.currentLevel()) ? SpecialWin::InAZone : SpecialWin::None;
}
