#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "Area.h"
#include "shared/Constants.h"

class Game;
class QuietLevel;
class Rulebook;
struct Gesture;

namespace solver {

/// One deployment.
struct Move {
    /// The flag's spot, or the corners of a drawn path, or where the wallcrawler sets out.
    std::array<Spot, 5> corners{};
    int cornerCount = 1;
    int step = south;
};

Area zoneOf(const Game& game, std::string_view key);

/// What stays the same while a room is played.
struct Setup {
    Setup(const Rulebook& rules, const Game& game);

    const Rulebook& rulebook;
    int level, cellsNeeded, startTime;
    bool oneEnd, twoPairs, drawing, crawling, solitary, grouping;
    /// Zones that end the game for a wallbuilder end, and lava that stays where it is.
    Area deadly, lava;
    /// The maze's doors and its jump.
    std::array<Area, 4> yellow;
    Area green;
    /// Key frames that a hand lets the wallcrawler stand between two runs of its steps: long enough that the runs,
    /// each a slip early or late, never run into one another, and the next decision has its moment.
    int crawlPause = 3;
};

/// The room played ahead: a quiet copy of the real level, stepped by the real rules, and what the goals read of it.
/// A copy plays on apart from the original.
class Rehearsal {
public:
    struct Atom {
        Spot spot;
        C::Gfx kind;
        bool captured, stuck;
        /// Caught while time stood still, which pays double.
        bool caughtFrozen;

        bool isBlue() const { return kind == C::GFX_BALL_BLUEWHITE; }
    };

    /// Of the game's current level, between key frames. With a seed of its own, chance is not foreseen.
    Rehearsal(const Setup& room, const Game& game, std::optional<std::uint64_t> ownChance = std::nullopt);
    Rehearsal(const Rehearsal& other);
    Rehearsal(Rehearsal&&) noexcept;
    Rehearsal& operator=(const Rehearsal& other);
    Rehearsal& operator=(Rehearsal&&) noexcept;
    ~Rehearsal();

    /// Plays to the end of the next key frame, or for a run of the wallcrawler's steps to the end of its last.
    void advance(const Move* move = nullptr);
    /// Plays the next key frame with the gesture before it.
    void play(const Gesture* gesture);
    /// What the player does before each key frame from the next on, to make the move.
    std::vector<Gesture> gesturesFor(const Move& move) const;

    bool canDeploy() const;
    bool endsOut() const { return endsOut_; }
    /// Whether the real game's level stands as this one does.
    bool agreesWith(const Game& game) const;
    /// Whether the other plays on exactly as this one from here: the same board, counts, clock and atoms, each on
    /// the same cell, heading the same way.
    bool sameAs(const Rehearsal& other) const;

    std::span<const Atom> atoms() const { return atoms_; }
    const Atom* find(C::Gfx kind) const;
    const Area& atomSpots() const { return occupied_; }
    Area spaceOf(Spot spot) const { return (~black).around(spot); }
    /// How often a line between red atoms crosses one between blue atoms.
    int crossings() const;
    /// The part of the maze's yellow zones that has turned red.
    Area shutDoors() const;

    const Setup* setup;
    /// With the margin.
    Area black;
    int keyFrame, time, lives, livesLost, blackCells, deployments, bounces, score;
    int freezeTime;
    Spot spirit = 0;
    /// The last key frame in which an end was out.
    int busyUntil;
    /// The game is lost, a move did nothing, or play stands still for good.
    bool doomed = false;
    /// By area.
    bool won = false;
    /// A medkit atom has been in play, though it may have gone since.
    bool medkitCame = false;
    /// Where an atom landed that jumped in the last key frame.
    std::optional<Spot> teleporting;

private:
    void look();

    std::unique_ptr<QuietLevel> level_;
    /// Lives taken in the game before the rehearsal began.
    int livesTakenBefore_;
    std::vector<Atom> atoms_;
    Area occupied_;
    bool endsOut_ = false;
    bool looked_ = false;
};

}
