#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/BlackCellCount.h"
#include "game/Controls.h"
#include "game/FrameClock.h"
#include "game/Freeze.h"
#include "game/RoomRun.h"
#include "game/Steering.h"
#include "game/TimeWarnings.h"
#include "game/Totals.h"
#include "platform/Node.h"
#include "platform/Runtime.h"
#include "shared/Constants.h"

class DirectionToggler;
class HUD;
class Level;
class Rulebook;
class Targeter;
struct SavedGame;
struct WallLook;

/// One game, from its first level to its end. Destroying it releases it.
class Game : public platform::Node {
public:
    /// The attract game runs behind the menus: level 0, without input, counters, an end or saves.
    enum class Kind { Real, Attract };
    static constexpr int lastLevel = 50;

    explicit Game(Kind kind);
    ~Game() override;

    /// Builds the first level or the saved one, at the render scale of `settings`. A resumed game shows a screen at
    /// once, so a real game must already be the host's current game.
    void init(const SavedGame* saved, int renderScale);

    bool isReal() const { return kind_ == Kind::Real; }
    const std::string& modStr() const { return modStr_; }
    /// Empty in a free game.
    const std::string& room() const { return room_; }
    bool isInRoom() const { return !room_.empty(); }
    int renderScale() const { return renderScale_; }
    const Rulebook& rulebook() const { return *rulebook_; }
    HUD& hud() const { return *hud_; }
    Targeter& targeter() const { return *targeter_; }
    DirectionToggler& dirToggler() const { return *dirToggler_; }
    Freeze& freeze() { return freeze_; }
    const Freeze& freeze() const { return freeze_; }
    RoomRun& roomRun() { return roomRun_; }
    const RoomRun& roomRun() const { return roomRun_; }
    Steering& steering() { return steering_; }
    const Steering& steering() const { return steering_; }
    Totals& totals() { return totals_; }
    const FrameClock& frameClock() const { return frameClock_; }
    const Totals& totals() const { return totals_; }
    /// None until the first level has been built.
    Level* currentLevel() const { return currentLevel_.get(); }
    /// The level prepared behind the end-of-level screen, if any.
    Level* newLevel() const { return newLevel_.get(); }

    void action(C::Action kind, int column, int row) { controls_.action(kind, column, row); }
    bool isOver() const { return gameOver_; }
    /// False between levels and once the game is over.
    bool isRunning() const { return gameRunning_; }
    bool gamePaused() const { return gamePaused_; }
    void setGamePaused(bool paused);
    bool isCurrentSpeedFast() const { return currentSpeedIsFast_; }
    void setCurrentSpeed(bool fast);
    /// The speed that the entered profile has chosen; a room's game stays fast.
    void takeThePlayersSpeed();

    int lives() const { return lives_; }
    void setLives(int lives);
    void increaseLivesAndShowIt(int gain);
    /// In nominal tenths of a second.
    int time() const { return time_; }
    void setTime(int time);
    double score() const { return score_; }
    int roundedScore() const;
    void setScore(double score);
    int numberOfBlackCells() const { return blackCellCount_.cells(); }
    const BlackCellCount& blackCellCount() const { return blackCellCount_; }
    /// Scores the new cells. A board reports through `Level::reportBlackCells`.
    void setNumberOfBlackCells(int count);
    int endOfLevelBonus() const;
    void giveBountyFromBonusBall(bool caughtWhileFrozen);
    void giveBountyFromDrawingComplex(int cells);

    void checkIfWinningConditionsAreMet(bool allowFinalBuild);
    void giveBonusVisually();
    void endOfLevel();
    /// Goes on from the end-of-level screen, to the prepared level or to the screen after the last one.
    void showNextLevel();
    enum class EndScreen { Show, Skip };
    void over(EndScreen screen);
    bool onlyPlayedOnFastSpeed() const;
    int getLevelWhenGameOver() const;

    SavedGame snapshot() const;
    /// `reload` is set when the game is saved because it is about to be released or rebuilt.
    enum class Saving { ToKeep, ToReload };
    void saveState(Saving why);

    bool isMedkitBallActive() const { return blackCellCount_.medkit().active; }
    bool medkitBallWasActivated() const { return blackCellCount_.medkit().wasActivated; }
    /// The lava to lay again in a resumed level; a level built without it draws its own.
    const std::optional<std::string>& lavaString() const { return lavaString_; }
    bool isLavaMoving() const { return movingLava_; }
    void setLavaMoving() { movingLava_ = true; }

    bool isNextLevelReady() const { return theNextLevelIsReady_; }
    /// The prepared level was built with graphics settings that have changed since, so it is built again.
    void redoNewLevel() { redoNewLevel_ = true; }
    bool hasCompletedAllLevels() const { return completedAllLevels_; }
    /// The end-of-game screen has booked the game, so it is not saved again.
    bool hasEnded() const { return hasEnded_; }
    void markEnded() { hasEnded_ = true; }

private:
    void tick();
    platform::Millis nextFrameDue() const;
    void update(bool renderStep);
    void chooseRules(const SavedGame* saved);

    bool isCounting() const { return isReal() && !loadingMode_; }
    void timeReset(int time);
    void giveBounty(double pointsAtFastSpeed, C::BonusType type);
    bool isWonByArea() const;

    std::unique_ptr<Level> makeFreshLevel(int number);
    /// The walls of a level in that picture and colour, drawn as the player likes.
    WallLook wallLookOf(int wallGraphicsNumber, std::string wallColorHex) const;
    void showFirstLevel();
    void showLevel(std::unique_ptr<Level> level);
    void resetForNewLevel();
    enum class LevelStart { Fresh, Restored };
    void startCurrentLevel(LevelStart start);
    void beginFreshLevel();
    void grantLivesAndTime();
    void prepareNewLevel();
    void addToTotal();

    void loadState(const SavedGame& saved);
    void restoreCounters(const SavedGame& saved);
    void comeBack(C::Outcome savedOutcome);

    Kind kind_;
    int renderScale_ = 1;
    std::string modStr_;
    std::string room_;
    bool gameOver_ = false;
    bool gameRunning_ = true;
    bool currentSpeedIsFast_ = true;
    int lives_ = 1;
    int time_ = 1;
    double score_ = 0;
    BlackCellCount blackCellCount_;
    bool gamePaused_ = false;
    /// 0 for plain walls.
    int currentWallGraphicsNumber_ = 0;
    std::string currentWallColorHex_ = "000000";
    std::optional<std::string> lavaString_;
    bool movingLava_ = false;
    bool theNextLevelIsReady_ = false;
    bool redoNewLevel_ = false;
    bool completedAllLevels_ = false;
    bool hasEnded_ = false;
    /// While a saved level is rebuilt, nothing that happens on its board may count.
    bool loadingMode_ = false;

    Freeze freeze_;
    RoomRun roomRun_;
    Steering steering_;
    Totals totals_;
    FrameClock frameClock_;
    Controls controls_{*this};
    TimeWarnings timeWarnings_;
    std::unique_ptr<Rulebook> rulebook_;
    std::unique_ptr<HUD> hud_;
    std::unique_ptr<DirectionToggler> dirToggler_;
    std::unique_ptr<Targeter> targeter_;
    std::unique_ptr<platform::Node> middleCover_;
    std::unique_ptr<Level> currentLevel_;
    std::unique_ptr<Level> newLevel_;

    platform::Listener frames_;
    platform::Listener nextLevelPreparation_;
    platform::Listener bonusLineTimer_;
};
