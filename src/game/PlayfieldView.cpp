#include "game/PlayfieldView.h"

#include <algorithm>
#include <utility>

#include "art/Sheet.h"
#include "game/AfterImages.h"
#include "game/Animation.h"
#include "game/DestructionPool.h"
#include "game/EnteredProfile.h"
#include "game/Host.h"
#include "game/Lasting.h"
#include "platform/Numbers.h"
#include "platform/Runtime.h"
#include "playfield/Ball.h"
#include "playfield/Missile.h"
#include "playfield/PlayArea.h"
#include "playfield/Wallbuilder.h"

namespace {

/// How long a new atom takes to fade in, at fast speed; slow speed takes twice as long.
constexpr double fadeInMs = 300;

bool playerLikesFades() {
    return zvc->profile() && zvc->profile()->settings().get(setting::doFadeAtoms);
}

}

PlayfieldView::PlayfieldView(PlayArea& playArea)
    : playArea_(playArea),
      renderScale_(playArea.renderScale()),
      destructionPool_(std::make_unique<DestructionPool>(renderScale_)) {
    // The direction button is the only thing here that takes the pointer. The heads-up display, the atoms and the
    // missiles come on top of the rest in the order of their places.
    addChild(dirTogglerHolder_);
    for (platform::Node* layer : {&endsLayer_, static_cast<platform::Node*>(destructionPool_.get())}) {
        layer->takesPointer = false;
        addChild(*layer);
    }
    hudHolder_.takesPointer = false;
    for (const Wallbuilder* end : playArea.ends()) {
        Shown& shown = *ends_.emplace_back(std::make_unique<Shown>());
        shown.kind = end->picture();
        shown.picture = std::make_unique<Animation>(end->picture(), renderScale_);
        shown.holder.takesPointer = false;
        shown.holder.addChild(*shown.picture);
        endsLayer_.addChild(shown.holder);
    }
    show();
}

PlayfieldView::~PlayfieldView() = default;

void PlayfieldView::attachStuff(platform::Node& hud, platform::Node& directionToggler) {
    hudHolder_.addChild(hud);
    dirTogglerHolder_.addChild(directionToggler);
}

void PlayfieldView::bringHUDToFront() {
    playArea_.bringHUDToFront();
    // Atoms and missiles that came before it and are not shown yet must take their places below it.
    show();
}

void PlayfieldView::show() {
    for (std::size_t index = 0; index < ends_.size(); ++index) showEnd(*playArea_.ends()[index], *ends_[index]);
    arrangeAtoms();
    const auto& atoms = playArea_.balls();
    for (std::size_t index = 0; index < atoms.size(); ++index) showAtom(*atoms[index], *arranged_[index]);
    for (const EndColour colour : allEndColours) showMissile(colour);
    stackNewcomers();
}

/// Places only grow, so what came on top since the last look goes up in the order of its places, above all the rest,
/// which keeps its order.
void PlayfieldView::stackNewcomers() {
    if (playArea_.topPlace() == stackedUpTo_) return;
    newcomers_.clear();
    if (playArea_.hudPlace() > stackedUpTo_) newcomers_.emplace_back(playArea_.hudPlace(), &hudHolder_);
    for (auto atom = atoms_.upper_bound(stackedUpTo_); atom != atoms_.end(); ++atom)
        newcomers_.emplace_back(atom->first, &atom->second->holder);
    for (const auto& shown : missiles_)
        if (shown && shown->missile->place() > stackedUpTo_)
            newcomers_.emplace_back(shown->missile->place(), &shown->holder);
    std::ranges::sort(newcomers_, {}, &std::pair<int, platform::Node*>::first);
    for (const auto& [place, picture] : newcomers_) addChild(*picture);
    stackedUpTo_ = playArea_.topPlace();
}

void PlayfieldView::showMissile(EndColour colour) {
    const Missile* missile = playArea_.missile(colour);
    std::unique_ptr<Shown>& shown = missiles_[colour];
    if (!missile) {
        shown.reset();
        return;
    }
    if (!shown || shown->missile != missile) {
        shown = std::make_unique<Shown>();
        shown->missile = missile;
        shown->holder.takesPointer = false;
    }
    if (shown->kind != missile->gfx()) {
        shown->kind = missile->gfx();
        shown->picture = std::make_unique<Animation>(missile->gfx(), renderScale_);
        shown->holder.addChild(*shown->picture);
    }
    shown->picture->setBitmapIndex(platform::roundHalfUp(missile->angle()) % 360);
    shown->holder.x = missile->x;
    shown->holder.y = missile->y;
    shown->holder.visible = missile->visible;
}

void PlayfieldView::passOnAfterImages(AfterImages& afterImages) {
    const std::vector<PlayArea::AfterImage> ghosts = playArea_.takeAfterImages();
    if (ghosts.empty()) return;
    const bool wanted = playerLikesFades();
    for (const PlayArea::AfterImage& ghost : ghosts) {
        if (!wanted) continue;
        const auto sheet = zvc->lasting().pictures.sheet(ghost.kind, renderScale_);
        afterImages.addGhost(platform::truncate(ghost.cellX + Ball::pictureInset * renderScale_),
                             platform::truncate(ghost.cellY),
                             sheet->frame(platform::truncate(sheet->frameCount() * ghost.turn)), ghost.lifetimeMs,
                             C::GHOST_TYPE_BALL, ghost.startAlpha);
    }
}

// For every atom at every drawn step: kept inside the step.
[[gnu::always_inline]] inline void PlayfieldView::follow(const MovingThing& thing, Shown& shown) const {
    shown.holder.x = thing.position().x;
    shown.holder.y = thing.position().y;
    shown.holder.visible = thing.visible();
    shown.holder.alpha = thing.alpha();
}

void PlayfieldView::showEnd(const MovingThing& end, Shown& shown) const {
    follow(end, shown);
    Animation& picture = *shown.picture;
    picture.setBitmapIndex(end.pictureFrame());
    // A larger picture stays centred on its cell.
    const double excess = end.pictureScale() - 1;
    picture.setScale(end.pictureScale());
    picture.x = -excess * C::CELL_WIDTH * renderScale_ / 2;
    picture.y = -excess * C::CELL_HEIGHT * renderScale_ / 2;
}

void PlayfieldView::showAtom(const Ball& atom, Shown& shown) const {
    follow(atom, shown);
    if (shown.kind != atom.picture()) {
        shown.kind = atom.picture();
        shown.picture = std::make_unique<Animation>(atom.picture(), renderScale_);
        shown.picture->x = Ball::pictureInset * renderScale_;
        shown.holder.addChild(*shown.picture);
    }
    shown.picture->showTurn(atom.turn());
    if (!shown.fadingSince) return;
    const double share =
        static_cast<double>(platform::clockMs() - *shown.fadingSince) / (atom.isOnHalvedSpeed() ? 2 : 1) / fadeInMs;
    shown.holder.alpha = std::min(share, 1.0);
    if (share > 1) shown.fadingSince.reset();
}

void PlayfieldView::arrangeAtoms() {
    // Mostly the same atoms in the same order as at the last look.
    const auto serial = [](const auto& atom) { return atom->serial(); };
    if (std::ranges::equal(playArea_.balls(), arrangedSerials_, {}, serial)) return;
    for (const auto& atom : playArea_.balls()) {
        if (atoms_.contains(atom->serial())) continue;
        Shown& shown = *atoms_.emplace(atom->serial(), std::make_unique<Shown>()).first->second;
        shown.holder.takesPointer = false;
        if (atom->fadesIn() && playerLikesFades()) shown.fadingSince = platform::clockMs();
    }
    // Each atom has a serial of its own, so the view holds one that has gone exactly when it holds more than the field.
    if (atoms_.size() > playArea_.balls().size()) {
        std::erase_if(atoms_, [&](const auto& entry) {
            return std::ranges::none_of(playArea_.balls(),
                                        [&](const auto& atom) { return atom->serial() == entry.first; });
        });
    }
    arrangedSerials_.clear();
    arranged_.clear();
    for (const auto& atom : playArea_.balls()) {
        arrangedSerials_.push_back(atom->serial());
        arranged_.push_back(atoms_.at(atom->serial()).get());
    }
}
