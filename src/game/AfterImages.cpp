/*
 * Gathers the after-images of a level and redraws them together as they fade. addGhost() stores
 * one and starts a frame listener if none runs; updateGhosts() drops the expired, sorts and
 * repaints the rest, and stops the listener once none is left. showNewGhosts() brings that same
 * update forward for fresh ones.
 */
#include "game/AfterImages.h"

#include <algorithm>
#include <cmath>

#include "game/Host.h"
#include "game/Lasting.h"
#include "platform/Numbers.h"
#include "platform/Runtime.h"
#include "shared/Settings.h"

namespace {

constexpr std::size_t mostGhosts = C::CELLS;
constexpr int attractFadeSteps = 30;

// Halfway through its life a ghost has 0.5 of its start opacity by default, about 0.35 with the
// exponent 1.5 and 0.09 with 3.5. Expired ghosts must be gone before this is called, as a negative
// share has no real fractional power.
double opacityOf(const Ghost& ghost, platform::Millis now) {
    const double left = ghost.timeToLive > 0 ? 1 - 1.0 * (now - ghost.timeCreated) / ghost.timeToLive : 0;
    switch (ghost.ghostType) {
    case C::GHOST_TYPE_SINGLE_BLACK_WALL_CONSTRUCTION: return ghost.startAlpha * std::pow(left, 3.5);
    case C::GHOST_TYPE_PENDING_WALL_FAILURE: return ghost.startAlpha * std::pow(left, 1.5);
    default: return ghost.startAlpha * left;
    }
}

}

AfterImages::AfterImages(int renderScale, const SettingsReader* settings, std::function<bool()> isSpeedFast)
    : renderScale_(renderScale), settings_(settings), isSpeedFast_(std::move(isSpeedFast)) {
    takesPointer = false;
    setScale(1.0 / renderScale);
}

void AfterImages::stopIgnoringGhostsNextFrame() {
    opening_ = platform::onNextFrame([this] { ignoreGhosts_ = false; });
}

void AfterImages::addGhost(int left, int top, platform::SharedBitmap picture, int lifetime, C::GhostType kind,
                           double startAlpha) {
    if (ignoreGhosts_) return;
    const int fadeSteps = settings_ ? std::max(1, settings_->get(setting::fadeEffectQuality)) : attractFadeSteps;
    // Pictures already in the layer stay listed in drawn_, so the next update still wipes them.
    if (fadeSteps != fadeSteps_) ghosts_.clear();
    fadeSteps_ = fadeSteps;
    if (!layer_) {
        layer_ = zvc->lasting().pictures.layer(renderScale_);
        layer_->clear();
        setBitmap(layer_);
    }

    if (ghosts_.size() == mostGhosts) ghosts_.erase(ghosts_.begin());
    // Taken before the picture is moved into the ghost, after which it could no longer be asked
    // for its size.
    const platform::PixelRect box = picture->rect().moved(left, top);
    ghosts_.push_back(
        {std::move(picture), box, platform::clockMs(), isSpeedFast_() ? lifetime : 2 * lifetime, startAlpha, kind});
    hasNewGhosts_ = true;
    if (!fading_) fading_ = platform::onFrame([this] { updateGhosts(); });
}

void AfterImages::showNewGhosts() {
    if (hasNewGhosts_) updateGhosts();
}

void AfterImages::updateGhosts() {
    hasNewGhosts_ = false;
    const platform::Millis now = platform::clockMs();
    std::erase_if(ghosts_, [now](const Ghost& ghost) { return now > ghost.timeCreated + ghost.timeToLive; });

    std::vector<const Ghost*> bottomFirst;
    for (Ghost& ghost : ghosts_) {
        // Steps run from 0 to fadeSteps_ - 1. With 30 steps, an opacity of 0.5 gives 14.5, rounded
        // to step 15 and drawn at 15.5 / 30, about 0.52.
        ghost.fadeStep = platform::roundHalfUp((fadeSteps_ - 1) * opacityOf(ghost, now));
        bottomFirst.push_back(&ghost);
    }
    // Atoms lie over walls, and faint after-images over strong ones.
    std::stable_sort(bottomFirst.begin(), bottomFirst.end(), [](const Ghost* one, const Ghost* other) {
        return std::pair(one->ghostType, one->fadeStep) > std::pair(other->ghostType, other->fadeStep);
    });

    // All old boxes are cleared before anything is drawn, since clearing one later would cut holes
    // into ghosts that overlap it.
    for (const platform::PixelRect& box : drawn_) layer_->clear(box);
    drawn_.clear();
    for (const Ghost* ghost : bottomFirst) {
        layer_->blend(*ghost->gfx, ghost->box.x, ghost->box.y, (ghost->fadeStep + 0.5) / fadeSteps_);
        drawn_.push_back(ghost->box);
    }
    if (ghosts_.empty()) {
        // A layer that is known to be clear costs nothing to show.
        layer_->clear();
        fading_.stop();
    }
}
