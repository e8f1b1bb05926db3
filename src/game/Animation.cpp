/*
 * Picks a frame of the shared sheet by index, by steps through the cycle or by a share of a turn.
 * All three ways end in showFrame(), which borrows a frame that the sheet keeps and holds any
 * other itself.
 */
#include "game/Animation.h"

#include <cmath>

#include "art/Sheet.h"
#include "game/EnteredProfile.h"
#include "game/Host.h"
#include "game/Lasting.h"
#include "platform/Numbers.h"

Animation::Animation(C::Gfx kind, int renderScale) : sheet_(zvc->lasting().pictures.sheet(kind, renderScale)) {
    takesPointer = false;
    // Called directly, because setBitmapIndex(0) would return early on the initial index.
    showFrame();
}

void Animation::setBitmapIndex(int frame) {
    if (frame == bitmapIndex_) return;
    bitmapIndex_ = frame;
    showFrame();
}

void Animation::showFrame() {
    unkept_.reset();
    shown_ = sheet_->keptFrame(bitmapIndex_);
    if (!shown_) {
        unkept_ = sheet_->frame(bitmapIndex_);
        shown_ = unkept_.get();
    }
    contentChanged();
}

platform::SharedBitmap Animation::getBitmapData() const {
    return unkept_ ? unkept_ : sheet_->frame(bitmapIndex_);
}

platform::Rect Animation::contentBounds() const {
    return shown_->rect().toRect();
}

void Animation::update(double step) {
    animationPercentage_ += step;
    // Wraps backward steps too: 0.1 - 0.3 becomes 0.8.
    animationPercentage_ -= std::floor(animationPercentage_);
    setBitmapIndex(platform::truncate(sheet_->frameCount() * animationPercentage_));
}

// Nothing wraps here, so the share must stay below 1: of 12 frames, 0.5 shows frame 6.
void Animation::showTurn(double share) {
    setBitmapIndex(platform::truncate(sheet_->frameCount() * share));
}

void Animation::rebuildStillGfx() {
    sheet_->setFloor(getStillGfxBgType());
}

int getStillGfxBgType() {
    const EnteredProfile* player = zvc->profile();
    return player ? platform::roundHalfUp(player->settings().get(setting::bgType)) : 1;
}
