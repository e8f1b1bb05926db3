#pragma once

#include <memory>
#include <optional>

#include "game/DrawnPath.h"
#include "game/EndSpin.h"
#include "game/LevelLayers.h"
#include "game/LevelPlay.h"
#include "game/ZoneLayer.h"
#include "game/Zones.h"
#include "platform/Node.h"
#include "platform/Runtime.h"
#include "shared/Constants.h"
#include "shared/EndColour.h"

class AfterImages;
class BoardView;
class Game;
class PlayArea;
class PlayfieldView;
class EnteredProfile;
struct SavedGame;

/// One level: its play field and pictures, and how it ends. Its play is a `LevelPlay` that keeps its counts in the
/// game.
class Level : public platform::Node, public LevelPlay {
public:
    /// With `saved`, the level takes its board, missiles and hold from there.
    Level(Game& game, int number, WallLook walls, const SavedGame* saved = nullptr);
    ~Level() override;

    Game& game() const { return game_; }
    int renderScale() const;
    const WallLook& walls() const { return walls_; }
    PlayArea& playArea() const override { return *playArea_; }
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
    const ZoneLayer& zoneLayer() const { return zoneLayer_; }

    /// Hands the board's count to the game, unless this level is not the one being played.
    void reportBlackCells(int count);
    /// Shows the zones and the drawn path as they are now.
    void renderHighlights();
    /// Only the crashes of ends go on, while the level stands still once it has ended.
    void playOutEffects(bool renderStep, bool fast);
    /// Repaints the whole board from fresh still pictures.
    void redrawBackground();
    void startFill();

    /// One logic step.
    void update(bool renderStep, bool fast);
    void updateEndLevelGraphics();

    // What the board tells its level.
    void cellLooksChanged(const Grid& grid, int cell) override;
    void shieldTookHit() override;
    void wallBuilt() override;
    void spaceFilled(std::span<const int> cells) override;
    void cellWalledIn(int cell) override;
    void blackWallSettled(const Grid& grid, Adrenaline adrenaline) override;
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
    bool zoneHas(int cell, C::HighlightAttribute attribute) const override;
    int blackCells() const override;
    void blackCellsCounted(int count) override { reportBlackCells(count); }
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

    /// The program's millisecond clock, by which the general keeps its pause between pulls.
    platform::Millis clockMs() const override { return platform::clockMs(); }
    /// Writes the level's share of a saved game.
    void saveInto(SavedGame& saved) const;

    /// 1 to 50; 0 in the attract game.
    const int levelNumber;
    const double gameSpeedModifierLowerIsFaster;

private:
    /// Lays the rooms' zones, then the lava, on the level as it is made.
    void highlightHighlightedAreas();

    void restore(const SavedGame& saved);
    void requestWallPicture(EnteredProfile& player);
    void repaintBoard();

    void spinStep(bool fast);
    void soundAutoFill();
    void autoSave();

    const Rulebook& rulebook() const override;
    int timeLeft() const override;
    void setTimeLeft(int time) override;
    int livesLeft() const override;
    Freeze& freeze() override;
    const Freeze& freeze() const override;
    bool medkitAtomWanted() const override;
    void judge(bool allowFinalBuild) override;
    void moveLava() override;
    void levelEnded(C::Outcome outcome) override;

    Game& game_;
    WallLook walls_;
    Zones zones_{*this};
    DrawnPath drawnPath_{*this};
    ZoneLayer zoneLayer_;

    std::optional<EndSpin> endSpin_;
    bool hurryUpEndSpin_ = false;
    bool differentGameOverSpin_ = true;

    platform::Millis lastAutoSave_ = platform::clockMs();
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
