/*
 * Draws the game's own pointer while a game is on and no menu is visible. A frame listener drives
 * it: an update first settles whether it shows, then follows the pointer, picks the arrow for the
 * current steering or deployment, and turns it with the flag. Its look is set through public
 * fields, which the next update reads.
 */
#include "app/TheMouseCursor.h"

#include <cmath>

#include "app/ZorvaneMirrek.h"
#include "art/Clips.h"
#include "game/Game.h"
#include "game/Level.h"
#include "game/Targeter.h"
#include "playfield/PlayArea.h"

namespace {

constexpr int firstPixlyFrame = 1, firstSharpFrame = 4, steeringFrame = 7;

}

TheMouseCursor::TheMouseCursor(ZorvaneMirrek& app) : app_(app) {
    setPosition({platform::stageSize().width / 2, platform::stageSize().height / 2});
    takesPointer = visible = false;
    for (const int frame : {1, 2}) shadow_.frame(frame).add<platform::Shape>(art::drawCursorShadow(frame));
    for (int frame = 1; frame <= steeringFrame; ++frame)
        arrows_.frame(frame).add<platform::Shape>(art::drawCursor(frame));
    addChild(shadow_);
    addChild(arrows_);
}

void TheMouseCursor::setEnabled(bool on) {
    if (!on) {
        frames_.stop();
        setShown(false);
    } else if (!frames_) {
        lastNu_ = platform::clockMs();
        frames_ = platform::onFrame([this] { update(); }, [this] { return hasWork() ? 0 : platform::never; });
    }
}

void TheMouseCursor::setShown(bool on) {
    if (std::exchange(visible, on) != on) platform::device().showSystemPointer(!on);
}

bool TheMouseCursor::shouldShow() const {
    return app_.currentGame() && app_.noMenuIsVisible();
}

bool TheMouseCursor::hasWork() const {
    return shouldShow() != visible || (visible && alpha != 0 && app_.currentGame()->currentLevel());
}

void TheMouseCursor::update() {
    const Game* const game = app_.currentGame();
    setShown(shouldShow());
    // A visible cursor implies a current game, because shouldShow() asks for one, so game is not
    // null past the first test.
    if (!visible || alpha == 0 || !game->currentLevel()) return;

    const platform::Millis elapsed = platform::clockMs() - std::exchange(lastNu_, platform::clockMs());
    setPosition(platform::pointerPosition());
    const bool steers = game->steering().bypassesFlag();
    shadow_.gotoAndStop(steers ? 2 : 1);
    if (steers) {
        arrows_.gotoAndStop(steeringFrame);
        rotation = 0;
        return;
    }
    int frame = pixly ? firstPixlyFrame : firstSharpFrame;
    // Sharp arrows give 5 or 6 and pixly ones 2 or 3; a black outline stays on 4 or 1.
    if (!blackOutline) frame += game->currentLevel()->playArea().deployment.shouldRedAndBlueBeDeployed() ? 1 : 2;
    arrows_.gotoAndStop(frame);
    turnWithFlag(game->targeter().isUpDown(), elapsed);
}

void TheMouseCursor::turnWithFlag(bool vertical, platform::Millis elapsed) {
    // In fixed slices of time, so that it turns equally fast at any frame rate.
    constexpr platform::Millis slice = 16;
    pool_ += elapsed;
    const double goal = vertical ? 90 : 0;
    // Each whole slice leaves a third of the way: from 0 to 90, a pool of 40 counts two slices,
    // leaves about 10 and so turns to 80, and the remaining 8 wait in the pool.
    const double left = (goal - rotation) * std::pow(1 - 0.666666, pool_ / slice);
    pool_ %= slice;
    rotation = rotateAnimation && std::abs(left) > 0.01 ? goal - left : goal;
}
