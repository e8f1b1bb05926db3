#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/BlackCellCount.h"
#include "game/FrameClock.h"
#include "game/Freeze.h"
#include "game/Highlight.h"
#include "game/Host.h"
#include "game/LevelPlay.h"
#include "game/RoomRun.h"
#include "game/Steering.h"
#include "platform/Chance.h"
#include "stages/RoomsAndMissions.h"

class Level;

/// A level played unseen and unheard: a copy of a real level's play field, stepped by the level's own rules, with
/// copies of what the game counts. It draws what the play stream is to draw next, but from a stream of its own, and
/// its clock runs on by the display frame; playing it leaves the real game as it was. The maze's doors and jump work
/// as in the game, but a room's own goals are not judged here: a level is won by area, or lost by time and lives.
class QuietLevel final : public LevelPlay {
public:
    /// The level must be the game's current one. With a seed of its own, its chance does not follow play: it plays
    /// the level as a person foresees it, who cannot know what chance will bring.
    explicit QuietLevel(const Level& level, std::optional<std::uint64_t> ownChance = std::nullopt);
    QuietLevel(const QuietLevel& other);
    QuietLevel& operator=(const QuietLevel&) = delete;
    ~QuietLevel();

    PlayArea& playArea() const override { return *field_; }
    bool isSeen() const override { return false; }

    /// Plays display frames until the next key frame has been worked or the level has ended.
    void playToNextKeyFrame();

    // The player's hand, as the controls pass it on before a key frame.
    /// The flag on a cell, flicked in a direction, which turns it along that axis.
    void flag(int cell, C::Direction flick);
    /// A finished path, from a cell beside a wall to one beside a wall, each cell a side neighbour of the one before.
    void drawPath(std::vector<int> cells);
    /// The wallcrawler's key.
    void pressKey(C::Direction direction);
    void releaseKey(C::Direction direction);

    // What the game counts, as it stands here.
    int timeLeft() const override { return time_; }
    int livesLeft() const override { return lives_; }
    int livesTaken() const { return livesTaken_; }
    double score() const { return score_; }
    int blackCells() const override { return blackCellCount_.cells(); }
    Freeze& freeze() override { return freeze_; }
    const Freeze& freeze() const override { return freeze_; }
    const RoomRun& roomRun() const { return roomRun_; }
    const Steering& steeringNow() const { return steering_; }
    const Rulebook& rulebook() const override { return *rulebook_; }
    int levelNumber() const { return levelNumber_; }
    /// Where lava flows, the zones as they stand now; empty elsewhere.
    const std::vector<Highlight>& flowingZones() const { return flowingZones_; }

    // The board's and the play field's owner, quietly.
    void cellLooksChanged(const Grid&, int) override {}
    platform::Millis clockMs() const override { return microseconds_ / 1000; }
    void shieldTookHit() override {}
    void wallBuilt() override {}
    void spaceFilled(std::span<const int>) override {}
    void raise(C::AudioEvent) override {}
    bool isRaised(C::AudioEvent) const override { return false; }
    void withdraw(C::AudioEvent) override {}
    bool isPlaying(C::AudioEvent) const override { return false; }
    bool bouncesAloud(bool) const override { return false; }
    const Stroke& stroke() const override { return stroke_; }
    Steering& steering() override { return steering_; }
    std::optional<std::span<const int>> pathAwaitingEnds() const override;
    void endsDeployedOnPath() override { path_.reset(); }
    std::optional<int>& lastLaunchAngle() override { return lastLaunchAngle_; }
    bool zoneHas(int cell, C::HighlightAttribute attribute) const override;
    void blackCellsCounted(int count) override;
    void lifeLost() override;
    void drawingBonusCleared() override {}
    void endDestroyedAt(EndColour, double, double) override {}
    void wallSucceededEffect(EndColour, bool) override {}
    void wallFailedEffect(std::span<const int>, int, int, EndColour, bool) override {}
    void deploymentWeighed(double) override {}
    void deploymentCounted() override { roomRun_.countDeployment(); }
    void atomBouncedOnEnd() override { roomRun_.countBounceOnEnd(); }
    void drawingBonusEarned(int cells) override;
    void bonusAtomCaught(bool whileFrozen) override;
    void livesGained(int lives) override { lives_ += lives; }

private:
    void playFrame();

    void setTimeLeft(int time) override { time_ = std::max(time, 0); }
    bool medkitAtomWanted() const override { return blackCellCount_.medkit().active; }
    void judge(bool allowFinalBuild) override;
    void levelEnded(C::Outcome) override {}
    void moveLava() override;

    const Rulebook* rulebook_;
    int levelNumber_;
    bool fast_;
    double fastShare_;
    int time_, lives_, livesTaken_ = 0;
    double score_;
    BlackCellCount blackCellCount_;
    Freeze freeze_;
    RoomRun roomRun_;
    Steering steering_;
    Stroke stroke_;
    std::optional<int> lastLaunchAngle_;
    std::optional<std::vector<int>> path_;
    std::optional<RoomsAndMissions::Maze> maze_;
    /// Per cell: whether an end that enters it ends the game, and whether it is destroyed.
    std::array<std::array<bool, 2>, C::CELLS> zoneAttributes_{};
    /// Where lava flows, the zones themselves, which change as it does; empty elsewhere.
    std::vector<Highlight> flowingZones_;
    FrameClock frames_;
    long long microseconds_;
    int clockRemainder_ = 0;
    platform::SeededChance chance_;
    std::unique_ptr<PlayArea> field_;
};
