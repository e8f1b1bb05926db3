#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "playfield/Deployment.h"
#include "playfield/PlayfieldOwner.h"
#include "playfield/SpecialAtoms.h"
#include "rules/Grid.h"
#include "shared/EndColour.h"

class Ball;
class Missile;
class Rulebook;
class Wallbuilder;

/// One level's board and all that moves on it, measured at the render scale. It is given the rules in force and tells
/// its owner, the level, what it does not settle itself; a view in the game shows it. The atom step is in AtomStep.cpp.
class PlayArea final {
public:
    PlayArea(int numberOfBalls, PlayfieldOwner& owner, const Rulebook& book, const PlayfieldRules& rules, int scale);
    /// A copy that plays on for another owner, with atoms, ends and missiles of its own in the same state. Its board
    /// draws from the original's chance until it is given its own.
    PlayArea(const PlayArea& other, PlayfieldOwner& owner);
    PlayArea(const PlayArea&) = delete;
    PlayArea& operator=(const PlayArea&) = delete;
    ~PlayArea();

    /// Lays a saved board over the fresh one.
    void restore(const std::string& boardText);
    /// Fills the spaces that a level's stage and first atoms leave empty.
    void startFill();
    void showWallcrawler(int cell);

    /// A new atom in a random empty cell, last in the list and on top of the display.
    Ball& addBall(C::Gfx kind);
    /// Takes the atom off the board, which may close its space.
    void removeBall(Ball& ball);
    void ensureAmountOfBallsExists(int count);
    void ifItsTimeAddAnotherBallForTheDummyGameUpToTheSetMax();
    int getCurrentAmountOfBalls() const { return static_cast<int>(balls_.size()); }
    Ball* getBallInCell(int cell) const;
    Ball* firstBallOfKind(C::Gfx kind) const;

    /// None for yellow and green without 2WA.
    Wallbuilder* end(EndColour colour) const { return ends_[colour].get(); }
    /// The ends that exist, in the order red, blue, yellow, green.
    const std::vector<Wallbuilder*>& ends() const { return endsInPlay_; }
    /// The wallcrawler's spirit does not count as out.
    bool noWallbuildersOut() const;
    /// Of any colour. A sensitive end counts as its wall.
    bool holdsPendingWall(int cell) const;
    bool touchesPendingWall(const C::MoveCells& move) const;

    /// What lies on top of what on the display: whatever comes on top takes the next place, and keeps it until it is
    /// raised again. Atoms come on top when they are made, missiles when they are made ready and at each launch, and
    /// the heads-up display, which starts below the first atom, when it is brought to the front.
    int putOnTop() { return ++topPlace_; }
    int topPlace() const { return topPlace_; }
    int hudPlace() const { return hudPlace_; }
    void bringHUDToFront();
    /// An atom has lingered under the heads-up display: the housekeeping of the atom step brings it to the front.
    void atomLingersUnderHud() { hudWanted_ = true; }
    bool isHudWanted() const { return hudWanted_; }

    /// None until the missile atom is in play, and for an end that does not exist.
    Missile* missile(EndColour colour) const { return missiles_[colour].get(); }
    void prepareMissiles();
    /// Fires the colour's missile, if there is a missile atom that can.
    void launchMissile(EndColour colour);

    /// The atom step. Between key frames only the atoms in turbo mode take it.
    enum class Logic { Frozen, Running };
    enum class Atoms { All, TurboOnly };
    /// The play field's own share of a key frame: the atoms move, an end that was hit half-way is lost, the ends move,
    /// and sensitive atoms that touch pending wall crash.
    void playKeyFrame(Logic logic);
    /// Half-way between key frames: atoms in turbo mode (if the level has any) and turbo ends move, and an end that was
    /// hit half-way is lost.
    void playHalfKeyFrame(Logic logic, bool turboAtomsAbout);
    /// The end's wall was hit where it is to be cut half-way, or is no longer.
    void destroyEndHalfway(EndColour colour) { destroyHalfway_[colour] = true; }
    void spareEndHalfway(EndColour colour) { destroyHalfway_[colour] = false; }
    bool isEndToBeDestroyedHalfway(EndColour colour) const { return destroyHalfway_[colour]; }

    void moveBallsAndMaybeHaveWallbuildersFail(Logic logic, Atoms atoms);
    void moveWallbuilders();
    void recheckIfSensitiveBallsReallyDidGetDestroyedByRunningIntoAPendingWall();
    /// One logic step of the missiles' flight and the atoms' spin.
    struct AnimationStep {
        bool slow = false;
        /// The level's end spin turns the atoms.
        bool spinning = false;
        bool frozen = false;
        bool keyFrameNow = false;
        /// Someone sees the atoms turn.
        bool seen = true;
    };
    void updateAnimations(const AnimationStep& step);
    void interpolateBalls(double t, double turboT);
    void interpolateWallbuilders(double t);

    /// The goal of GRP: the two colours share no space, and the webs spun between atoms of one colour do not touch.
    bool areRedBallsNotMixedWithBlueBalls();

    bool isTimeFrozen() const;
    const Rulebook& rulebook() const;

    PlayfieldOwner& owner() const { return *owner_; }

    const PlayfieldRules& rules() const { return rules_; }
    int renderScale() const { return renderScale_; }
    bool usingTwoWallbuilders() const { return usingTwoWallbuilders_; }
    /// In the order of creation between atom steps.
    const std::vector<std::unique_ptr<Ball>>& balls() const { return balls_; }

    /// A fading copy of an atom's picture that play asks for, at the corner of the atom's cell, in pixels at the render
    /// scale. The view takes them away.
    struct AfterImage {
        double cellX, cellY;
        C::Gfx kind;
        double turn;
        int lifetimeMs;
        double startAlpha;
    };
    void askForAfterImage(const AfterImage& image) { afterImages_.push_back(image); }
    std::vector<AfterImage> takeAfterImages() { return std::exchange(afterImages_, {}); }

    /// The key frame in which any atom last teleported out of a jam. Right after time was frozen there is none, and
    /// the first to ask makes it the present one.
    int lastStuckTeleport(int keyFrame) {
        if (!lastTimeTeleportedBecauseOfHugging_) lastTimeTeleportedBecauseOfHugging_ = keyFrame;
        return *lastTimeTeleportedBecauseOfHugging_;
    }
    void noteStuckTeleport(int keyFrame) { lastTimeTeleportedBecauseOfHugging_ = keyFrame; }
    void forgetStuckTeleports() { lastTimeTeleportedBecauseOfHugging_.reset(); }

    Grid grid;
    Deployment deployment{*this};
    SpecialAtoms specialAtoms{*this};

private:
    void layStage();
    void nameOwnThingsInCells(const PlayArea& original);
    void rehouseBuriedAtoms();
    bool isOnBoard(const Ball& ball) const;

    void chooseDirections(bool frozen, bool turboOnly);
    void noteAtomsInSmallSpaces();
    bool failEndsThatWereHit();
    void moveAtoms(bool frozen, bool turboOnly);
    void otherRegularLogic();
    void sortMostStuckFirst();
    void restoreCreationOrder();
    void failAnEndHitHalfway();

    const PlayfieldRules rules_;
    const int renderScale_;
    const bool usingTwoWallbuilders_;
    std::vector<std::unique_ptr<Ball>> balls_;
    std::vector<AfterImage> afterImages_;
    std::optional<int> lastTimeTeleportedBecauseOfHugging_ = 0;
    int topPlace_ = 0;
    int hudPlace_ = 0;
    bool hudWanted_ = false;
    bool hudBroughtToFront_ = false;
    PerEnd<std::unique_ptr<Wallbuilder>> ends_;
    std::vector<Wallbuilder*> endsInPlay_;
    PerEnd<std::unique_ptr<Missile>> missiles_;
    /// Key frames since the attract game last gained an atom.
    int ballStep_ = 0;
    PerEnd<bool> destroyHalfway_{};
    PlayfieldOwner* owner_;
    /// The rules in force, which outlive the play field.
    const Rulebook* rulebook_;
};
