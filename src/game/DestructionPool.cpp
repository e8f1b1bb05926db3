/*
 * Keeps a growing list of effect pieces and hands them out from the front, a whole group for each
 * destroyed end. A crash first settles the style, then makes a group if none is left, then starts
 * its pieces; the update after each logic step ages them and, once none runs, starts again at the
 * front of the list. Shapes and explosions are shown directly from `groups_`, whereas smoke keeps
 * `groups_` hidden and is painted into the haze picture on render steps.
 */
#include "game/DestructionPool.h"

#include "art/Effects.h"
#include "game/DestructionEffects.h"
#include "game/EnteredProfile.h"
#include "game/Host.h"
#include "game/Lasting.h"
#include "platform/Runtime.h"

namespace {

constexpr int POOF_SHAPES_CNT = 30;
constexpr int POOF_SMOKE_CNT = 7;
constexpr int POOF_EXPLOSION_CNT = 1;
constexpr int gamePixelsPerHazePixel = 1;

}

DestructionPool::DestructionPool(int renderScale) : renderScale_(renderScale) {
    takesPointer = false;
    haze_.setScale(gamePixelsPerHazePixel * renderScale);
    addChild(groups_);
    addChild(haze_);
}

void DestructionPool::makeDestructionVisualEffect(EndColour colour, double centreX, double centreY) {
    const platform::Point centre{centreX, centreY};
    switch (getAndCheckCurrentDestructionStyle()) {
    case C::DESTRUCTION_STYLE_SHAPES: return scatterShapes(colour, centre);
    case C::DESTRUCTION_STYLE_SMOKE: return puffSmoke(colour, centre);
    case C::DESTRUCTION_STYLE_EXPLOSION: return explode(colour, centre);
    default: return;
    }
}

void DestructionPool::updateDestructionVisualEffects(bool fast, bool renderStep) {
    bool anyRuns = false;
    for (std::size_t index = 0; index < boomsLength_; ++index) {
        if (!booms_[index]->visible) continue;
        anyRuns = true;
        booms_[index]->tick(fast, renderStep);
    }
    // Pieces are reused only when all have ended, not one by one. Visibility is read before the
    // tick, so the list is found idle one step after its last piece vanishes.
    if (!anyRuns) boomsLength_ = 0;
    if (renderStep) paintHaze();
}

void DestructionPool::paintHaze() {
    // `groups_` is hidden only in the smoke style, so this also tells whether there is any haze to
    // paint.
    haze_.visible = !groups_.visible && boomsLength_ > 0;
    if (!haze_.visible) return;
    if (!hazePixels_) {
        // Rounded up, so that the haze reaches the chamber's far edges.
        hazePixels_ =
            std::make_shared<platform::Bitmap>((C::GAME_WIDTH + gamePixelsPerHazePixel - 1) / gamePixelsPerHazePixel,
                                               (C::GAME_HEIGHT + gamePixelsPerHazePixel - 1) / gamePixelsPerHazePixel);
        haze_.setBitmap(hazePixels_);
        hazeDrawn_ = std::make_unique<platform::Bitmap>(hazePixels_->width(), hazePixels_->height());
    }
    // Smoke so thin that it would not change any pixel by a shade is left out: it is the widest part of a puff's
    // life, and the dearest to show.
    std::vector<platform::Node*> thin;
    // With the leader's fade, this limit is passed at about 0.87 of the life, which spares roughly
    // the last 0.45 of a puff's 3.5 seconds.
    for (platform::Node* group : groups_.children()) {
        if (group->visible && group->alpha < 1.5 / 255) thin.push_back(group);
    }
    for (platform::Node* group : thin) group->visible = false;
    hazeDrawn_->clear();
    // The puffs are placed in render pixels, and the inverse takes them back to haze pixels: at a
    // render scale of 3, a puff at 300 is drawn at 100, and the enlarged haze shows it at 300
    // again.
    hazeDrawn_->draw(groups_, haze_.matrix().inverted());
    // The screen paints again all that the haze notes as changed, and much of the box of a puff is clear both
    // before and after.
    hazePixels_->takeChanges(*hazeDrawn_);
    // Nothing else turns a group visible again, so a reused one would stay hidden without this.
    for (platform::Node* group : thin) group->visible = true;
}

C::DestructionStyle DestructionPool::getAndCheckCurrentDestructionStyle() {
    const EnteredProfile* player = zvc->profile();
    const C::DestructionStyle style =
        player ? player->settings().get(setting::destructionStyle) : C::DESTRUCTION_STYLE_OFF;
    if (style != currentDestructionStyle_) {
        // `booms_` only points into the groups, so it is emptied along with them. Effects of the
        // old style that still run vanish at once, and the list never mixes styles, on which the
        // cast in `handOut` relies.
        booms_.clear();
        boomsLength_ = 0;
        groups_.removeAllChildren();
        groups_.visible = style != C::DESTRUCTION_STYLE_SMOKE;
        currentDestructionStyle_ = style;
    }
    return style;
}

template <class Effect>
void DestructionPool::prepareNewIfNeeded(int groupSize) {
    // Each crash takes exactly one group, so any piece left means that a whole group is left. With
    // shapes, a second crash during the first finds 30 of 30 used and adds 30 more; once idle, the
    // next two crashes need no new group.
    if (boomsLength_ < booms_.size()) return;
    auto& group = groups_.add<platform::Node>();
    group.grouped = true;
    for (int count = 0; count < groupSize; ++count) booms_.push_back(&group.add<Effect>());
}

template <class Effect>
Effect& DestructionPool::handOut() {
    // The cast is unchecked: call `prepareNewIfNeeded` for the same effect first.
    return static_cast<Effect&>(*booms_[boomsLength_++]);
}

void DestructionPool::scatterShapes(EndColour colour, platform::Point centre) {
    prepareNewIfNeeded<PoofShapes>(POOF_SHAPES_CNT);
    const int upwardParity = platform::decorRandom() < 0.5 ? 0 : 1;
    // Sizes fall evenly from 1 to 0 while the direction alternates, so 15 shapes fly up and 15
    // down. The random parity decides which way the largest goes.
    for (int shape = POOF_SHAPES_CNT - 1; shape >= 0; --shape)
        handOut<PoofShapes>().init(colour, centre, renderScale_, shape / (POOF_SHAPES_CNT - 1.0),
                                   shape % 2 == upwardParity);
}

void DestructionPool::puffSmoke(EndColour colour, platform::Point centre) {
    prepareNewIfNeeded<PoofSmoke>(POOF_SMOKE_CNT);
    constexpr int outerPuffs = POOF_SMOKE_CNT - 1;
    // Every level's first crash of a colour would paint its puff in the middle of play, so the run keeps them.
    platform::SharedBitmap& picture = puffs_[colour];
    if (!picture)
        picture = zvc->lasting().pictures.drawn("smoke puff " + std::to_string(static_cast<int>(colour)), renderScale_,
                                                [colour] { return art::paintSmokePuff(colour); });
    const double baseAngle = 360 * platform::decorRandom();
    using enum PoofSmoke::Role;
    // The six outer puffs stand 60 degrees apart. All seven come from one group, so the single
    // leader fades just this crash's smoke.
    for (int puff = outerPuffs - 1; puff >= 0; --puff) {
        handOut<PoofSmoke>().init(puff == 0 ? Leader : Follower, picture, centre, renderScale_,
                                  baseAngle + 360.0 * puff / outerPuffs);
    }
    handOut<PoofSmoke>().init(Follower, picture, centre, renderScale_, std::nullopt);
}

void DestructionPool::explode(EndColour colour, platform::Point centre) {
    prepareNewIfNeeded<PoofExplosion>(POOF_EXPLOSION_CNT);
    handOut<PoofExplosion>().init(colour, centre, renderScale_);
}
