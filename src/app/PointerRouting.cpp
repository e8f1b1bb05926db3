/*
 * Turns presses, moves and direction keys into actions for the game, which is in reach only while
 * no menu is visible. A press lives in press_ from fingerDown() to fingerNoLongerDown(); in
 * between, each move reports the cell, looks for a spin, updates the stroke and, early on, may
 * turn the flag. Keys write the same app_.stroke() as the finger does. A call made on the way can
 * end the press, so press_ is tested again after it.
 */
#include "app/PointerRouting.h"

#include <cmath>

#include "app/ZorvaneMirrek.h"
#include "app/storage/Profile.h"
#include "game/Game.h"
#include "game/Lasting.h"
#include "game/Targeter.h"
#include "platform/Inputs.h"
#include "platform/Numbers.h"
#include "shared/ControlSettings.h"

using platform::Point;
using platform::Pointer;
using platform::PointerEvent;

namespace {

constexpr platform::Millis precisionTime = 301;
constexpr double sloppyHorizontalGain = 2.1;
/// A second spin counts only this early in a press.
constexpr int secondSpinTicks = 110;

double cellWidths(double cells) {
    return C::columnsToPixels(cells);
}

double cellHeights(double cells) {
    return C::rowsToPixels(cells);
}

}

// Only moves are heard from the start; Loader adds the presses in its last step.
PointerRouting::PointerRouting(ZorvaneMirrek& app) : app_(app), fingers_(app, *this) {
    listeners_.push_back(
        platform::stage().on(Pointer::Move).listen([this](PointerEvent& event) { fingerMove(event.stagePoint); }));
}

void PointerRouting::listenToPresses() {
    const auto on = [this](Pointer type, auto handler) {
        listeners_.push_back(platform::stage().on(type).listen([handler](PointerEvent& e) { handler(e.stagePoint); }));
    };
    on(Pointer::Down, [this](Point point) { fingerDown(point); });
    on(Pointer::Up, [this](Point point) { fingerUp(point); });
    on(Pointer::RightDown, [this](Point) {
        if (gameWithTurnableFlag()) reportAction(C::ACTION_TURN);
    });
    on(Pointer::MiddleDown, [this](Point) { app_.lasting().SPEED_UP = true; });
    on(Pointer::MiddleUp, [this](Point) { app_.lasting().SPEED_UP = false; });
    listeners_.push_back(platform::onFrame(
        [this] {
            if (press_) ++press_->ticks;
        },
        [this] { return press_ ? 0 : platform::never; }));
}

void PointerRouting::listenToTouches() {
    // A second listener would have each finger counted twice.
    if (touches_) return;
    touches_ = platform::runtime().inputs().touched.listen([this](const auto& event) { fingers_.touch(event); });
}

Game* PointerRouting::gameInReach() const {
    return app_.noMenuIsVisible() ? app_.currentGame() : nullptr;
}

Game* PointerRouting::gameWithTurnableFlag() const {
    Game* const game = gameInReach();
    return game && game->isRunning() && !game->steering().bypassesFlag() ? game : nullptr;
}

PointerRouting::Cell PointerRouting::pointerCell() const {
    const Point point = app_.fromStage(platform::pointerPosition());
    // Half a cell comes off before rounding, so a point 1.2 cell widths in gives 0.7 and column 1.
    // Nothing here keeps the result inside the field.
    return {platform::roundHalfUp((point.x - C::CELL_WIDTH / 2) / C::CELL_WIDTH),
            platform::roundHalfUp((point.y - C::CELL_HEIGHT / 2) / C::CELL_HEIGHT)};
}

void PointerRouting::reportAction(C::Action action) {
    Game* const game = gameInReach();
    if (!game) return;
    // A turn needs no press, as with the right button; other actions without one are dropped,
    // apart from the release below.
    if (press_ || action == C::ACTION_TURN) {
        const Cell cell = pointerCell();
        if (action == C::ACTION_MOVE && cell == lastCell_) return;
        lastCell_ = cell;
        game->action(action, cell.column, cell.row);
    } else if (action == C::ACTION_UP) {
        // Comes from a second finger that outlasted the first: the flag is engaged where it
        // stands, not at the pointer.
        game->targeter().engageNextUpdate();
    }
}

void PointerRouting::fingerDown(Point point) {
    press_ = Press{point, point, platform::clockMs() + precisionTime};
    reportAction(C::ACTION_DOWN);
    spin_ = {};
    app_.stroke().didSetStrokeDirectionThisPress = false;
}

void PointerRouting::fingerMove(Point point) {
    if (!press_) {
        Game* const game = gameInReach();
        if (game && tuning_.repositionTheFlagEveryFrame) {
            game->targeter().forcePosition(pointerCell().column, pointerCell().row);
        }
        return;
    }
    reportAction(C::ACTION_MOVE);
    if (press_ && spin_.completedBy(point, press_->ticks)) answerSpin();
    // A spin that opens the menu has ended the press.
    if (!press_) return;
    updateStrokeDirection(point);
    if (platform::clockMs() > press_->precisionAllowedUntil) press_->precisionAllowedUntil.reset();
    if (press_->precisionAllowedUntil) turnTowardsPrecision(point);
}

void PointerRouting::fingerUp(Point point) {
    // The release may be at a new place, so it is handled as a move first; that can end the press.
    if (press_) fingerMove(point);
    if (!press_) return;
    updateStrokeDirection(point);
    // If held back, Fingers::touchRelease() reports it when the second finger lifts.
    if (!fingers_.holdsBackRelease()) reportAction(C::ACTION_UP);
    fingerNoLongerDown();
}

void PointerRouting::fingerNoLongerDown() {
    if (!press_) return;
    // A press that set no direction leaves the earlier one standing, marked as old.
    app_.stroke().strokeDirectionIsOld = !app_.stroke().didSetStrokeDirectionThisPress;
    press_.reset();
}

void PointerRouting::turnTowardsPrecision(Point point) {
    Game* const game = gameInReach();
    if (!game) return;
    double dx = std::abs(point.x - press_->fingerDownPoint.x);
    const double dy = std::abs(point.y - press_->fingerDownPoint.y);

    // At the chamber's edge the finger has no room to show its direction, so reaching the edge shows it.
    const auto isOnEdge = [this](double place, double first, double last, double moved) {
        // The margin is 1 until the finger has been on an edge or moved more than 3 that way, then
        // a whole cell height, so a small drift does not take it off the edge again.
        const double margin = press_->beenOnEdge || moved > 3 ? std::max(1.0, cellHeights(1)) : 1;
        return place <= first + margin || place >= last - margin;
    };
    const Point topLeft = app_.toStage({0, 0}), bottomRight = app_.toStage({C::GAME_WIDTH, C::GAME_HEIGHT});
    const bool onSide = isOnEdge(point.x, topLeft.x, bottomRight.x, dx);
    const bool onTopOrBottom = isOnEdge(point.y, topLeft.y, bottomRight.y, dy);
    press_->beenOnEdge = onSide || onTopOrBottom;
    if (onSide && dy < cellHeights(1)) return game->action(C::ACTION_HORIZONTAL_DIRECTION, 0, 0);
    if (onTopOrBottom && dx < cellHeights(1)) return game->action(C::ACTION_VERTICAL_DIRECTION, 0, 0);
    if (dx == dy) return;

    if (tuning_.assumeSloppyHorizontalQuickMoves) dx *= sloppyHorizontalGain;
    const bool needsMore = tuning_.requireMoreFingerMovementToPrecisionTurn || tuning_.useTheMinimumTurningDistance;
    // A cell here is its height. With the sloppy gain, 0.4 of it sideways counts as 0.84 and
    // passes the 0.8 limit.
    if (press_->beenOnEdge || std::max(dx, dy) > cellHeights(needsMore ? 2 : 0.8)) {
        game->action(dx > dy ? C::ACTION_HORIZONTAL_DIRECTION : C::ACTION_VERTICAL_DIRECTION, 0, 0);
    }
}

void PointerRouting::updateStrokeDirection(Point point) {
    const Game* const game = app_.currentGame();
    if (!game) return;
    const Targeter& flag = game->targeter();
    // Later in a press with a visible flag, the stroke runs from the flag to the finger.
    const bool fromThePress = press_->precisionAllowedUntil || !flag.visible;
    Point stroke = point - (fromThePress ? press_->strokeStart : app_.toStage(flag.position()));
    if (fromThePress && tuning_.assumeSloppyHorizontalQuickMoves) stroke.x *= sloppyHorizontalGain;

    const double needed =
        cellWidths(game->steering().wallcrawlerMode() || tuning_.useTheMinimumTurningDistance ? 1.5 : 0.95);
    if (std::max(std::abs(stroke.x), std::abs(stroke.y)) <= needed) return;
    // The longer axis wins and a tie goes to the vertical: 30 left and 20 down is west.
    app_.stroke().strokeDirection = std::abs(stroke.x) > std::abs(stroke.y)
                                        ? (stroke.x > 0 ? C::DIRECTION_EAST : C::DIRECTION_WEST)
                                        : (stroke.y > 0 ? C::DIRECTION_SOUTH : C::DIRECTION_NORTH);
    app_.stroke().didSetStrokeDirectionThisPress = true;
    // Each new stroke is then measured from the last place where one was recognised.
    if (game->steering().wallcrawlerMode()) press_->strokeStart = point;
}

void PointerRouting::answerSpin() {
    if (!app_.isExplanationScreenShowing() && !app_.currentGame() && app_.noMenuIsVisible() && app_.profile()) {
        return app_.showScreen(C::MENU_SCREEN_MAIN);
    }
    // The flag flips with each spin, so a press's spins alternate between first and second; one at
    // 110 ticks or later is not taken as second.
    const bool isSecond = !spin_.firstSpinAround && press_->ticks < secondSpinTicks;
    spin_.firstSpinAround = !spin_.firstSpinAround;
    if (app_.isExplanationScreenShowing()) {
        if (isSecond) app_.hideExplanationScreenIfShowing();
        return;
    }
    reportAction(C::ACTION_ABORT);
    if (isSecond && gameInReach()) app_.showScreen(C::MENU_SCREEN_MAIN);
}

/// The running game whose wallcrawler the key steers; out of that mode, the key turns the flag its way instead.
Game* PointerRouting::steeringGameFor(C::Direction direction) {
    Game* const game = gameInReach();
    if (!game || !game->isRunning()) return nullptr;
    if (game->steering().wallcrawlerMode()) return game;
    const bool vertical = direction == C::DIRECTION_NORTH || direction == C::DIRECTION_SOUTH;
    // A flag already lying the key's way is left alone, so a repeated press or the release does
    // not turn it back.
    if (vertical != game->targeter().isUpDown()) toggleDirectionFromButtonPress();
    return nullptr;
}

void PointerRouting::directionKeyDown(C::Direction direction) {
    Game* const game = steeringGameFor(direction);
    if (!game) return;
    app_.stroke() = {
        .strokeDirection = direction, .didSetStrokeDirectionThisPress = true, .strokeDirectionIsOld = false};
    game->steering().holdStroke();
}

/// Only the key of the stroke being held lets it go.
void PointerRouting::directionKeyUp(C::Direction direction) {
    Game* const game = steeringGameFor(direction);
    // If Up goes down while Left is held, letting go of Left changes nothing.
    if (!game || app_.stroke().strokeDirection != direction) return;
    app_.stroke() = {
        .strokeDirection = direction, .didSetStrokeDirectionThisPress = false, .strokeDirectionIsOld = true};
    game->steering().releaseStroke();
}

void PointerRouting::toggleDirectionFromButtonPress() {
    const Game* const game = gameWithTurnableFlag();
    if (!game) return;
    Targeter& flag = game->targeter();
    const bool vertical = !flag.isUpDown();
    // A hidden flag needs a place before it is turned, and gets the pointer's cell.
    flag.setFlagPositionIfNotVisible(pointerCell().column, pointerCell().row);
    flag.setDirection(vertical, Targeter::TurnedBy::Toggle);
}

void PointerRouting::abortDeployByPhysicalButtonPress() {
    // An abort passes reportAction() only while a press is down.
    if (app_.currentGame() && app_.currentGame()->targeter().visible) reportAction(C::ACTION_ABORT);
}
