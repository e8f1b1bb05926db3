#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Device.h"
#include "platform/Node.h"
#include "shared/Constants.h"
#include "shared/EndColour.h"

class AfterImages;
class Animation;
class Ball;
class DestructionPool;
class Missile;
class MovingThing;
class PlayArea;

/// Shows the atoms, ends and missiles of a play field, at the render scale, with the crashes of ends, the heads-up
/// display and the direction button among them. The play field is plain state; before each frame that is drawn the
/// view reads where things stand and how they look, and keeps a picture for each.
class PlayfieldView final : public platform::Node {
public:
    explicit PlayfieldView(PlayArea& playArea);
    PlayfieldView(const PlayfieldView&) = delete;
    ~PlayfieldView() override;

    /// Brings the pictures up to date with the play field, in the order in which the play field put them on top.
    void show();
    /// Hands the after-images that the atoms asked for to the level's, if the player likes them.
    void passOnAfterImages(AfterImages& afterImages);
    void attachStuff(platform::Node& hud, platform::Node& directionToggler);
    /// At once, also while no frame is drawn.
    void bringHUDToFront();
    DestructionPool& destructionPool() { return *destructionPool_; }

private:
    /// What a drawn step reads of an atom's picture lies on one cache line: the kind, the picture, and the holder's
    /// place, alpha and visibility.
    struct alignas(64) Shown {
        /// None until the first look; a new kind of picture starts its turn afresh.
        std::optional<C::Gfx> kind;
        std::unique_ptr<Animation> picture;
        platform::Node holder;
        std::optional<platform::Millis> fadingSince;
        /// Of a missile: the one shown.
        const Missile* missile = nullptr;
    };

    void showEnd(const MovingThing& end, Shown& shown) const;
    void showAtom(const Ball& atom, Shown& shown) const;
    void follow(const MovingThing& thing, Shown& shown) const;
    void arrangeAtoms();
    void showMissile(EndColour colour);
    void stackNewcomers();

    PlayArea& playArea_;
    const int renderScale_;
    platform::Node dirTogglerHolder_;
    platform::Node endsLayer_;
    std::unique_ptr<DestructionPool> destructionPool_;
    platform::Node hudHolder_;
    std::vector<std::unique_ptr<Shown>> ends_;
    /// By the atoms' serial numbers, which are their places on the display.
    std::map<int, std::unique_ptr<Shown>> atoms_;
    /// The serials of the play field's atoms, in its order, when they were last arranged, and the picture of each.
    std::vector<int> arrangedSerials_;
    std::vector<Shown*> arranged_;
    PerEnd<std::unique_ptr<Shown>> missiles_;
    /// The play field's top place when the pictures were last put in order; below the heads-up display's first.
    int stackedUpTo_ = -1;
    /// The pictures put on top since then, with their places; kept to spare a new list each time.
    std::vector<std::pair<int, platform::Node*>> newcomers_;
};
