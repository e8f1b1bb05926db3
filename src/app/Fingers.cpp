/*
 * Counts the fingers on the screen and gives those beyond the first their own effect. Each touch
 * goes first to the current game's direction toggler; what that does not take is sorted by phase.
 * A press may become second_, which then decides what its moves and its release do, while
 * PointerRouting asks holdsBackRelease() before it reports the first finger's release. The count
 * also drives the menu gesture.
 */
#include "app/Fingers.h"

#include "app/PointerRouting.h"
#include "app/ZorvaneMirrek.h"
#include "app/storage/Profile.h"
#include "game/DirectionToggler.h"
#include "game/Game.h"
#include "game/Lasting.h"
#include "game/Targeter.h"
#include "platform/Numbers.h"

using platform::TouchEvent;

void Fingers::touch(const TouchEvent& event) {
    if (app_.currentGame() && app_.currentGame()->dirToggler().touch(event)) return;
    switch (event.phase) {
    case TouchEvent::Down: return touchPress(event);
    case TouchEvent::Move: return touchMove(event);
    case TouchEvent::Up: return touchRelease(event);
    }
}

bool Fingers::holdsBackRelease() const {
    const Profile* const profile = app_.profile();
    return second_ && profile && profile->get(setting::dontDeployIfStillRepositioning) &&
           profile->get(setting::secondFingerPurpose) == C::PURPOSE_REPOSITION_FLAG;
}

void Fingers::touchPress(const TouchEvent& event) {
    ++fingersOnScreen_;
    if (!app_.profile()) return;
    const bool opensMenu = menuGestureFires();

    const auto& press = pointer_.press();
    const Game* const game = pointer_.gameInReach();
    // The finger that is the pointer arrives as a touch too, at the same time and place.
    const bool isAnotherFinger = press && (press->ticks > 2 || event.stagePoint != press->fingerDownPoint);
    if (isAnotherFinger && fingersOnScreen_ > 1 && game && game->isRunning() && !second_) takeAsSecondFinger(event);

    if (!opensMenu) return;
    // reportAction() drops everything once a menu is visible, so the aborts go out before the
    // screen is shown.
    pointer_.reportAction(C::ACTION_ABORT);
    pointer_.reportAction(C::ACTION_ABORT);
    app_.showScreen(C::MENU_SCREEN_MAIN);
}

bool Fingers::menuGestureFires() {
    const Profile& profile = *app_.profile();
    const int needed = profile.get(setting::menuOnTriplePressActuallyOnQuadPress) ? 4 : 3;
    if (!profile.get(setting::menuOnTriplePress) || fingersOnScreen_ < needed) return false;
    // The flag is spent last, and only if the menu can open: a gesture that hides the explanation
    // screen leaves it set. Once spent, it stays down until no finger is left, so a fourth finger
    // does not open the menu again after a third.
    return !app_.hideExplanationScreenIfShowing() && app_.noMenuIsVisible() && std::exchange(canOpenMenu_, false);
}

void Fingers::takeAsSecondFinger(const TouchEvent& event) {
    const Targeter& flag = app_.currentGame()->targeter();
    second_ = {event.id, event.stagePoint, flag.repositionCols(), flag.repositionRows()};
    switch (app_.profile()->get(setting::secondFingerPurpose)) {
    case C::PURPOSE_TOGGLE_DIRECTION: pointer_.reportAction(C::ACTION_TURN); break;
    case C::PURPOSE_BOOST_SPEED: app_.lasting().SPEED_UP = true; break;
    case C::PURPOSE_ABORT_DEPLOY: pointer_.abortDeployByPhysicalButtonPress(); break;
    default: break;
    }
}

void Fingers::touchMove(const TouchEvent& event) {
    Targeter* const flag = flagToReposition();
    if (!flag || !second_ || second_->id != event.id) return;
    const platform::Point moved = event.stagePoint - second_->touchDownPoint;
    // Cells are counted from where the finger came down, not from the previous move, so fractions
    // lost to truncation do not add up.
    flag->reposition(second_->columnBase + platform::truncate(moved.x / (C::CELL_WIDTH * app_.scaleX)),
                     second_->rowBase + platform::truncate(moved.y / (C::CELL_HEIGHT * app_.scaleY)));
}

void Fingers::touchRelease(const TouchEvent& event) {
    if (second_ && second_->id == event.id) {
        // The first finger has already lifted and its release may have been held back, so it is
        // reported now; without a press, reportAction() engages the flag where it stands.
        if (flagToReposition() && !pointer_.press()) pointer_.reportAction(C::ACTION_UP);
        second_.reset();
        app_.lasting().SPEED_UP = false;
    }
    fingersOnScreen_ = std::max(0, fingersOnScreen_ - 1);
    if (fingersOnScreen_ == 0) canOpenMenu_ = true;
}

Targeter* Fingers::flagToReposition() const {
    const Game* const game = app_.currentGame();
    if (!game || app_.profile()->get(setting::secondFingerPurpose) != C::PURPOSE_REPOSITION_FLAG) return nullptr;
    return game->targeter().visible ? &game->targeter() : nullptr;
}
