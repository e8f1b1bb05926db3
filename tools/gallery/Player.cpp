/*
 * Plays a level by forecasting atoms and scoring walls. bestCut copies the board into bit sets,
 * foresee traces each atom over it, and burdenAfter tries both orientations on every open cell.
 * startWall then glides the pointer to the chosen cell and deploys. Forecasts count key frames
 * from the moment of choice and let the wall start at glideKeyFrames, so the glide must last just
 * that long.
 */
#include "Player.h"

#include <algorithm>
#include <bitset>
#include <cstdlib>
#include <optional>

#include "game/Zones.h"
#include "playfield/Ball.h"
#include "playfield/PlayArea.h"

namespace {

constexpr int glideKeyFrames = 3;

using Cells = std::bitset<C::CELLS>;
using Track = std::vector<Spot>;

struct Cut {
    Spot at;
    Orientation orientation;
};

Spot spotOf(int cell) {
    return {cell % C::COLUMNS, cell / C::COLUMNS};
}

// The bounds are tested before the bit set is read, so a spot off the board is never an index and
// counts as wall.
bool isOpen(const Cells& walls, Spot spot) {
    return spot.column >= 0 && spot.column < C::COLUMNS && spot.row >= 0 && spot.row < C::ROWS && !walls[spot.cell()];
}

/// Where the atom will be at each key frame, if it meets nothing but walls.
Track foresee(const Ball& atom, const Cells& walls) {
    const C::Direction heading = atom.direction();
    int east = heading == C::DIRECTION_NORTH_EAST || heading == C::DIRECTION_SOUTH_EAST ? 1 : -1;
    int south = heading == C::DIRECTION_SOUTH_WEST || heading == C::DIRECTION_SOUTH_EAST ? 1 : -1;
    Track track{spotOf(atom.cell())};
    // isInDanger reads up to glideKeyFrames + length + 1: for a half across 28 columns that is
    // index 32 of 35 spots.
    while (track.size() < glideKeyFrames + C::COLUMNS + 4) {
        const Spot at = track.back();
        if (!isOpen(walls, {at.column + east, at.row})) east = -east;
        if (!isOpen(walls, {at.column, at.row + south})) south = -south;
        // A closed corner between open sides turns the atom straight back; if that way is closed
        // too, it stays put for a key frame.
        if (!isOpen(walls, {at.column + east, at.row + south})) east = -east, south = -south;
        const Spot next{at.column + east, at.row + south};
        track.push_back(isOpen(walls, next) ? next : at);
    }
    return track;
}

// A space already filled gives 0, so burdenOf counts one that several atoms share only once.
int flood(Cells& filled, Spot spot) {
    if (!isOpen(filled, spot)) return 0;
    filled.set(spot.cell());
    int size = 1;
    for (const int step : {-1, 1}) {
        size += flood(filled, {spot.column + step, spot.row});
        size += flood(filled, {spot.column, spot.row + step});
    }
    return size;
}

/// How much is left to do: the room that the atoms have, and more so where it is in one piece.
double burdenOf(Cells walls, const std::vector<Track>& tracks, int time) {
    double burden = 0;
    for (const Track& track : tracks) {
        const double space = flood(walls, track[time]);
        // The square rewards splitting: one space of 500 weighs 500 + 500 = 1000, two of 250 weigh
        // 2 * (250 + 125) = 750.
        burden += space + space * space / 500;
    }
    return burden;
}

/// Whether an atom comes near this half of a wall, given from its root, before the half is solid.
bool isInDanger(const Track& half, const std::vector<Track>& tracks) {
    const int length = static_cast<int>(half.size());
    for (int step = 0; step < length; ++step) {
        // The wall gets to this cell after step key frames and can be broken until the half is
        // done: in a half of 5, step 2 is checked from time 5 to 9.
        for (int time = glideKeyFrames + step; time <= glideKeyFrames + length + 1; ++time) {
            for (const Track& track : tracks) {
                if (std::abs(track[time].column - half[step].column) <= 1 &&
                    std::abs(track[time].row - half[step].row) <= 1)
                    return true;
            }
        }
    }
    return false;
}

/// None if the wall is not safe. A slow wall counts as a little more burden.
std::optional<double> burdenAfter(Cut cut, const Cells& walls, const Cells& lava, const std::vector<Track>& tracks) {
    Cells built = walls;
    std::size_t reach = 0;
    for (const int way : {-1, 1}) {
        Track half;
        // The walk tests walls, not built, where the first half has already set the root that both
        // halves start from.
        for (Spot at = cut.at; isOpen(walls, at); (cut.orientation == Vertical ? at.row : at.column) += way) {
            half.push_back(at);
            built.set(at.cell());
        }
        if (isInDanger(half, tracks)) return std::nullopt;
        reach = std::max(reach, half.size());
    }
    if ((built & ~walls & lava).any()) return std::nullopt;
    return burdenOf(built, tracks, glideKeyFrames + 1) + 2.0 * static_cast<double>(reach);
}

/// The best wall that takes at least that share off the burden.
std::optional<Cut> bestCut(const Driver& play, double share) {
    Cells walls, lava;
    for (int cell = 0; cell < C::CELLS; ++cell) {
        walls[cell] = play.isBlack(spotOf(cell));
        lava[cell] =
            play.level().zones().hasAttribute(cell, C::HIGHLIGHT_ATTRIBUTE_DESTROY_WALLBUILDER_IF_WALLBUILDER_ENTER);
    }
    std::vector<Track> tracks;
    for (const auto& atom : play.level().playArea().balls()) tracks.push_back(foresee(*atom, walls));

    // With a burden of 1000 and a share of 0.2, only walls below 800 pass, and each one found
    // lowers the mark.
    double least = burdenOf(walls, tracks, 0) * (1 - share);
    std::optional<Cut> best;
    for (int cell = 0; cell < C::CELLS; ++cell) {
        if (walls[cell]) continue;
        for (const Orientation orientation : {Vertical, Horizontal}) {
            const Cut cut{spotOf(cell), orientation};
            const auto burden = burdenAfter(cut, walls, lava, tracks);
            if (burden && *burden < least) best = cut, least = *burden;
        }
    }
    return best;
}

}

bool Player::isPlaying() const {
    return play_.level().outcome() == C::OUTCOME_UNDECIDED;
}

void Player::frame() {
    play_.frames();
    afterEachFrame();
}

void Player::watch(int keyFrames) {
    const int last = play_.level().keyFrameNumber() + keyFrames;
    while (isPlaying() && play_.level().keyFrameNumber() < last) frame();
}

void Player::glideTo(Driver::Point target) {
    const int last = play_.level().keyFrameNumber() + glideKeyFrames;
    while (isPlaying() && play_.level().keyFrameNumber() < last) {
        pointer_ = {pointer_.x + (target.x - pointer_.x) * 0.16, pointer_.y + (target.y - pointer_.y) * 0.16};
        play_.moveTo(pointer_);
        frame();
    }
}

void Player::startWall() {
    play_.waitForInputGate();
    // The longer the wait, the less will do.
    for (double share = 0.2; isPlaying(); share -= 0.02, watch(1)) {
        // After about ten waits the share falls below 0 and even a wall that adds burden may pass,
        // but never one that burdenAfter rejects.
        if (const auto cut = bestCut(play_, share)) {
            glideTo(play_.centreOf(cut->at));
            if (isPlaying()) play_.deploy(cut->at, cut->orientation);
            return;
        }
    }
}

void Player::finishWall() {
    do watch(1);
    while (isPlaying() && !play_.level().playArea().noWallbuildersOut());
}

// The count is taken between walls, so the last one may go past it; C::CELLS in effect means
// playing until the level is decided.
void Player::clear(int cells) {
    while (isPlaying() && play_.game().numberOfBlackCells() < cells) {
        startWall();
        finishWall();
    }
}
