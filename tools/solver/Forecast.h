#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "Area.h"
#include "rules/Constants.h"

class Game;
class Rulebook;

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
    bool sensitive, brakes, turbo, oneEnd, twoPairs, drawing, crawling, shielded, immortal;
    bool solitary, grouping, minimumArea, freezing, hugTeleports, stuckTeleports;
    /// Zones that end the game for a wallbuilder end, and lava that stays where it is.
    Area deadly, lava;
    /// The maze's doors and its jump.
    std::array<Area, 4> yellow;
    Area green;
};

/// What a good player foresees: the room without looks and without chance, small enough to copy and play ahead by the
/// million. It need not be right, for every plan is tried on the real game, which is read again where they part.
class Forecast {
public:
    struct Atom {
        Spot spot;
        C::Gfx kind;
        int across, down;
        int timeStuck = 0;
        /// Key frames since it was captured, from 1.
        int captured = 0;

        int nextAcross = 0, nextDown = 0;
        Spot previous = 0;
        bool stuck = false, pushed = false, rolledBack = false, bounced = false;

        bool isBlue() const { return kind == C::GFX_BALL_BLUEWHITE; }
        bool isWeak() const {
            return kind == C::GFX_BALL_BONUS || kind == C::GFX_BALL_MEDKIT || kind == C::GFX_BALL_FREEZE;
        }
    };

    /// No end may be out.
    Forecast(const Setup& room, const Game& game);

    /// Plays to the end of the next key frame.
    void advance(const Move* move = nullptr);
    bool canDeploy() const;
    bool endsOut() const { return ends_[0].out || ends_[1].out || ends_[2].out || ends_[3].out; }
    /// The area win, with the separation that the mods ask for.
    bool isLevelWon() const;
    bool agreesWith(const Game& game) const;

    std::span<const Atom> atoms() const { return {atoms_.data(), atomCount_}; }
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
    int freezeTime, freezeDeployments;
    Spot spirit = 0;
    /// The last key frame in which an end was out.
    int busyUntil;
    /// The game is lost, or something happens that the forecast does not follow and no plan needs.
    bool doomed = false;
    bool won = false;
    /// Chance takes over from here.
    bool freezeAtomDue = false;
    std::optional<Spot> teleporting;

private:
    struct End {
        bool out = false, hit = false, crashing = false, waited = false, shieldSpent = false;
        Spot spot = 0;
        int step = 0, heldUp = 0;
        /// The cells of a drawn path still to go, towards these corners.
        std::optional<int> stepsLeft;
        std::array<Spot, 5> corners{};
        int corner = 0;
        Area wall;
    };

    void deploy(const Move& move);
    void deployAlongPath(const Move& move);
    bool place(End& end, Spot spot, int step);
    void enter(End& end, Spot spot);
    void moveEnds();
    void build(End& end);
    void complete(End& end);
    void fail(End& end);
    void failOneCrashedEnd();
    bool isEndAt(Spot spot) const;
    bool isFree(Spot spot) const;
    void fill();
    void capture();

    void moveAtoms();
    void choose(Atom& atom);
    void touch(const Atom& atom, int across, int down);
    void move(Atom& atom);
    bool bouncesAtom(Spot spot) const;
    Atom* atomAt(Spot spot, const Atom& other);
    void runSpecialAtoms();
    void runMaze();

    std::array<Atom, 21> atoms_{};
    std::size_t atomCount_ = 0;
    Area occupied_;
    std::array<End, 4> ends_{};
    /// The flag's colours are hard to foresee after a deployment that sent out only one end.
    bool loneEnd_ = false;
    int freezeAtomsUsed_;
    std::array<int, 4> doors_{};
    bool greenArmed_;
};

}
