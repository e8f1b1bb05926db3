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

    /// Brings the pictures up to date with the play field.
    void show();
    /// For a logic step that no drawn frame follows: only what lies on top of what depends on the order of the steps,
    /// so the pictures are brought up to date only if a missile was made ready or launched, or the heads-up display
    /// is to come to the front.
    void showIfRestacked();
    /// Hands the after-images that the atoms asked for to the level's, if the player likes them.
    void passOnAfterImages(AfterImages& afterImages);
    void attachStuff(platform::Node& hud, platform::Node& directionToggler);
    void bringHUDToFront();
    DestructionPool& destructionPool() { return *destructionPool_; }

private:
    struct Shown {
        platform::Node holder;
        /// None until the first look; a new kind of picture starts its turn afresh.
        std::optional<C::Gfx> kind;
        std::unique_ptr<Animation> picture;
        std::optional<platform::Millis> fadingSince;
        /// Of a missile: the one shown, and the launches seen.
        const Missile* missile = nullptr;
        int launches = 0;
    };

    void showEnd(const MovingThing& end, Shown& shown) const;
    void showAtom(const Ball& atom, Shown& shown) const;
    void follow(const MovingThing& thing, Shown& shown) const;
    void arrangeAtoms();
    bool restacked() const;
    void showMissile(EndColour colour);

    PlayArea& playArea_;
    const int renderScale_;
    platform::Node dirTogglerHolder_;
    platform::Node endsLayer_;
    std::unique_ptr<DestructionPool> destructionPool_;
    platform::Node hudHolder_;
    bool hudBroughtToFront_ = false;
    platform::Node atomsLayer_;
    std::vector<std::unique_ptr<Shown>> ends_;
    /// By the atoms' serial numbers, which is the order in which they came and lie on top of each other.
    std::map<int, std::unique_ptr<Shown>> atoms_;
    PerEnd<std::unique_ptr<Shown>> missiles_;
};
