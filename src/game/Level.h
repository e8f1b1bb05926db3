#pragma once

#include <memory>
#include <optional>

#include "game/DrawnPath.h"
#include "game/EndSpin.h"
#include "game/LevelLayers.h"
#include "game/Standstill.h"
#include "game/StepClock.h"
#include "game/ZoneLayer.h"
#include "game/Zones.h"
#include "platform/Node.h"
#include "platform/Runtime.h"
#include "playfield/PlayfieldOwner.h"
#include "rules/Constants.h"
#include "rules/EndColour.h"

class AfterImages;
class BoardView;
class Game;
class PlayArea;
class PlayfieldView;
class EnteredProfile;
struct SavedGame;

/// One level: its play field and pictures, the order of work in a key frame, and how it ends.
class Level : public platform::Node, public PlayfieldOwner {
public:
    /// With `saved`, the level takes its board, missiles and hold from there.
    Level(Game& game, int number, WallLook walls, const SavedGame* saved = nullptr);
    ~Level() override;

    Game& game() const { return game_; }
    /// False in the attract game.
    bool isReal() const { return levelNumber > 0; }
    int renderScale() const;
    const WallLook& walls() const { return walls_; }
    PlayArea& playArea() const { return *playArea_; }
    PlayfieldView& playfieldView() const { return *playfieldView_; }
    /// A destroyed end crashes, in pixels at the render scale.
    void showEndDestroyed(EndColour colour, double centreX, double centreY);
    LevelLayers& layers() const { return *layers_; }
    BoardView& boardView() const { return *boardView_; }
    AfterImages& afterImages() const { return *afterImages_; }
    Zones& zones() { return zones_; }
    const Zones& zones() const { return zones_; }
    DrawnPath& drawnPath() { return drawnPath_; }
    const DrawnPath& drawnPath() const { return drawnPath_; }

    /// Hands the board's count to the game, unless this level is not the one being played.
    void reportBlackCells(int count);
    /// Shows the zones and the drawn path as they are now.
    void renderHighlights();
    /// Repaints the whole board from fresh still pictures.
    void redrawBackground();
    void startFill();

    /// One logic step.
    void update(bool renderStep, bool fast);
    /// Queues a deployment for the next key frame, in place of any that waits.
    void deployWallbuildersASAP(int column, int row, bool vertical);
    void adrenalineLogic();
    void updateEndLevelGraphics();

    // What the board tells its level.
    void cellLooksChanged(const Grid& grid, int cell) override;
    void shieldTookHit() override;
    void wallBuilt() override;
    void spaceFilled(std::span<const int> cells) override;
    void cellWalledIn(int cell) override;
    void blackWallSettled(const Grid& grid, bool skipAdrenaline) override;
    bool timeIsFrozen() const override { return isFrozen(); }
    void freezeAtomCaught(int keyFrames, int deployments) override;
    void generalPullsAtomsInto(std::vector<int> cells) override;
    void hideDeadWallcrawler();

    // What the play field tells its level and asks of it; in LevelPlayfield.cpp.
    void raise(C::AudioEvent event) override;
    bool isRaised(C::AudioEvent event) const override;
    void withdraw(C::AudioEvent event) override;
    bool isPlaying(C::AudioEvent event) const override;
    bool bouncesAloud(bool insideSmallSpace) const override;
    const Stroke& stroke() const override;
    Steering& steering() override;
    std::optional<std::span<const int>> pathAwaitingEnds() const override;
    void endsDeployedOnPath() override;
    std::optional<int>& lastLaunchAngle() override;
    bool levelStarted() const override { return started_; }
    bool levelWon() const override { return won; }
    bool zoneHas(int cell, C::HighlightAttribute attribute) const override;
    int blackCells() const override;
    void blackCellsCounted(int count) override { reportBlackCells(count); }
    void captureBegan() override { ++capturesInProgress; }
    void captureGone() override { --capturesInProgress; }
    void victoryWaitsOneKeyFrame() override { delayVictoryOneKeyFrame = true; }
    void gameOverZoneEntered(bool seenArriving) override;
    void unfreezeSoundIn(int keyFrames) override { playUnfreezeSoundWhenZeroUnlessWon = keyFrames; }
    void lifeLost() override;
    void drawingBonusCleared() override;
    void endDestroyedAt(EndColour colour, double centreX, double centreY) override;
    void wallSucceededEffect(EndColour colour, bool shielded) override;
    void wallFailedEffect(std::span<const int> path, int extraCell, int hitCell, EndColour colour,
                          bool shielded) override;
    void deploymentWeighed(double risk) override;
    void deploymentCounted() override;
    void atomBouncedOnEnd() override;
    void drawingBonusEarned(int cells) override;
    void bonusAtomCaught(bool whileFrozen) override;
    void livesGained(int lives) override;
    void freezeAtomCameIn(int keyFramesToCatch) override;
    void freezeEnded() override;
    void freezeDeploymentSpent() override;
    int freezeAtomsUsed() const override;

    C::Outcome outcome() const { return outcome_; }
    /// The number of key frames whose work has begun.
    int keyFrameNumber() const override { return keyFrameNumber_; }
    /// The program's millisecond clock, by which the general keeps its pause between pulls.
    platform::Millis clockMs() const override { return platform::clockMs(); }
    bool isPastOpeningKeyFrames() const { return keyFrameNumber_ >= 3; }
    /// The first key frame has begun.
    bool started() const { return started_; }
    bool isGameLogicFrozenDueToREAMod() const { return hold_.isOn(); }
    /// Writes the level's share of a saved game.
    void saveInto(SavedGame& saved) const;

    /// 1 to 50; 0 in the attract game.
    const int levelNumber;
    const double gameSpeedModifierLowerIsFaster;

    bool won = false;
    bool winEvenThoughWallbuilderIsOut = false;
    bool gameOverPending = false;

    // Requests from the board, the atoms, the ends and the rooms, each taken up at its point of the key frame.
    bool delayVictoryOneKeyFrame = false;
    bool delayGameOverOneKeyFrame = false;
    int capturesInProgress = 0;
    /// The ends that have run into an atom.
    int playUnfreezeSoundWhenZeroUnlessWon = 0;
    bool playAutoFillSoundUnlessWon = false;

private:
    /// Lays the rooms' zones, then the lava, on the level as it is made.
    void highlightHighlightedAreas();
    struct Deployment {
        int cell;
        bool vertical;
    };
    enum class Medkit { NotYet, Added, Removed };

    void restore(const SavedGame& saved);
    void requestWallPicture(EnteredProfile& player);
    void repaintBoard();

    void playStep(bool renderStep, bool fast);
    void keyFrameStep(bool fast);
    void halfStep();
    void spinStep(bool fast);
    void interpolationLogic(StepClock::Phase phase);
    void soundAutoFill();
    /// Whether the adrenaline atoms are looked at once the board has settled.
    enum class Adrenaline { Check, Skip };
    void checkBoard(Adrenaline adrenaline);

    void keyframeLogic(bool fast);
    void runTime(bool fast);
    void deployQueued();
    void medkitBallLogic();
    void autoSave();
    void decideOutcome();
    void freezeCountdown(bool fast);

    bool isFrozen() const;
    bool wonCheck() const;
    void checkIfLevelHasBeenWon();
    void doGameOver();
    void endNowOrNextKeyFrame(C::Outcome outcome, bool delayed);
    void endLevel(C::Outcome outcome);

    Game& game_;
    WallLook walls_;
    const bool didLoad_;
    StepClock clock_;
    ReactionHold hold_;
    Zones zones_{*this};
    DrawnPath drawnPath_{*this};
    ZoneLayer zoneLayer_;

    C::Outcome outcome_ = C::OUTCOME_UNDECIDED;
    std::optional<C::Outcome> outcomeOnNextKeyFrame_;
    std::optional<EndSpin> endSpin_;
    bool hurryUpEndSpin_ = false;
    bool differentGameOverSpin_ = true;
    bool gameOverCheckNextKeyFrame_ = false;

    int keyFrameNumber_ = 0;
    bool started_ = false;
    bool firstKeyframe_ = true;
    std::optional<Deployment> queuedDeployment_;
    platform::Millis lastAutoSave_ = platform::clockMs();
    Medkit medkit_ = Medkit::NotYet;
    bool adrenalineBallWasAlone_ = false;
    bool atLeastOneBallIsInAdrenalineTurboMode_ = false;
    bool reRenderHighlightsDueToLava_ = false;

    // Last, because building a board already calls back into the level.
    std::unique_ptr<LevelLayers> layers_;
    std::unique_ptr<BoardView> boardView_;
    std::unique_ptr<AfterImages> afterImages_;
    std::unique_ptr<PlayArea> playArea_;
    /// Holds pictures inside the play field, so it goes first.
    std::unique_ptr<PlayfieldView> playfieldView_;
    platform::Listener wallPictureRequest_;
};
