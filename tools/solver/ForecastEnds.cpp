/*
 * Sends out walls and plays their ends. deploy places the ends, and each moveEnds then has build
 * take them a cell further, hold them up, or let them complete, fail or crash. The cells behind an
 * end stay in its own wall until complete joins them to black, fills the spaces that hold neither
 * an end nor an atom, and looks for captures. An end that completes, fails or crashes gets spot 0,
 * which isEndAt and fill rely on.
 */
#include <cstdlib>
#include <utility>

#include "Forecast.h"

namespace solver {

namespace {

constexpr int pointsPerCell = 7;
constexpr int smallestSpace = 14;
/// The real ends give up a little later; no plan needs to wait that long.
constexpr int patience = 30;

// The two cells must share a row or a column.
int stepTowards(Spot from, Spot to) {
    if (rowOf(from) == rowOf(to)) return to > from ? east : west;
    return to > from ? south : north;
}

}

bool Forecast::isEndAt(Spot spot) const {
    return std::ranges::any_of(ends_, [spot](const End& end) { return end.spot == spot; });
}

bool Forecast::isFree(Spot spot) const {
    return !black.has(spot) && !occupied_.has(spot) && !isEndAt(spot) &&
           std::ranges::none_of(ends_, [spot](const End& end) { return end.out && end.wall.has(spot); });
}

bool Forecast::canDeploy() const {
    if (won || (freezeTime > 0 && freezeDeployments <= 0)) return false;
    if (!endsOut()) return true;
    if (setup->drawing || setup->crawling || setup->oneEnd) return false;
    // With a single pair, one end back in is enough: place skips the end that is still out, and
    // only the other half sets off.
    if (!setup->twoPairs) return !ends_[0].out || !ends_[1].out;
    return !loneEnd_ && (ends_[0].out || ends_[1].out) != (ends_[2].out || ends_[3].out);
}

void Forecast::deploy(const Move& move) {
    const Spot flag = move.corners[0];
    int placed = 0;
    if (setup->drawing) {
        deployAlongPath(move);
        placed = ends_[0].out + ends_[1].out;
    } else if (setup->crawling || setup->oneEnd) {
        placed = place(ends_[0], flag, move.step);
    } else {
        const int pair = setup->twoPairs && (ends_[0].out || ends_[1].out) ? 2 : 0;
        const int onward = std::abs(move.step);
        placed = place(ends_[pair], flag, -onward) + place(ends_[pair + 1], flag + onward, onward);
        loneEnd_ = placed == 1 || black.has(flag - onward) || black.has(flag + onward) || black.has(flag + 2 * onward);
    }
    doomed |= placed == 0;
    ++deployments;
    if (freezeTime > 0) --freezeDeployments;
}

void Forecast::deployAlongPath(const Move& move) {
    const int last = move.cornerCount - 1;
    int length = 1;
    for (int corner = 0; corner < last; ++corner) {
        const Spot from = move.corners[corner], to = move.corners[corner + 1];
        length += (to - from) / stepTowards(from, to);
    }
    for (const int half : {0, 1}) {
        End& end = ends_[half];
        if (!place(end, move.corners[half * last], 0)) continue;
        // The two ends share the cells of the path: legs of 4 and 2 make a length of 7, so the
        // first end has 3 steps left after its starting cell and the second has 2, which covers 4
        // + 3 cells.
        end.stepsLeft = (length + 1 - half) / 2 - 1;
        end.corners = move.corners;
        if (half == 1) std::reverse(end.corners.begin(), end.corners.begin() + move.cornerCount);
    }
}

bool Forecast::place(End& end, Spot spot, int step) {
    if (end.out || !isFree(spot)) return false;
    end = {.out = true, .step = step};
    enter(end, spot);
    return true;
}

void Forecast::enter(End& end, Spot spot) {
    end.spot = spot;
    doomed |= setup->deadly.has(spot);
    if (setup->lava.has(spot)) doomed |= !setup->shielded || std::exchange(end.shieldSpent, true);
}

void Forecast::moveEnds() {
    for (End& end : ends_)
        if (end.out && !end.crashing) build(end);
}

void Forecast::build(End& end) {
    // An empty stepsLeft is neither above 0 nor equal to it, so an end without a path never turns
    // here and completes only against black.
    if (end.stepsLeft > 0 && end.spot == end.corners[end.corner])
        end.step = stepTowards(end.spot, end.corners[++end.corner]);
    const Spot next = end.spot + end.step;
    const bool waited = std::exchange(end.waited, false);

    if (end.stepsLeft == 0 || black.has(next)) {
        complete(end);
    } else if (isFree(next)) {
        end.wall.add(end.spot);
        if (end.stepsLeft) --*end.stepsLeft;
        enter(end, next);
    } else if (!occupied_.has(next) || (setup->brakes && !waited)) {
        // Another end or its wall can hold this one up until patience runs out. An atom does so
        // only with brakes, and for one key frame at a time; if one is still in the way at the
        // next, the end fails or crashes.
        end.waited = occupied_.has(next);
        doomed |= ++end.heldUp > patience;
        enter(end, end.spot);
    } else if (setup->crawling) {
        fail(end);
    } else {
        doomed |= std::ranges::any_of(atoms(), [next](const Atom& atom) { return atom.spot == next && atom.isWeak(); });
        // Without a tip the wall still stands and blocks, until failOneCrashedEnd takes a life for
        // it.
        end.wall.add(std::exchange(end.spot, 0));
        end.crashing = true;
    }
}

void Forecast::complete(End& end) {
    end.wall.add(end.spot);
    black = black | end.wall;
    end.out = false;
    spirit = std::exchange(end.spot, 0);

    // fill has yet to count the wall, so adding its cells here leaves only the enclosed ones to
    // earn a freeze atom: 28 when none has been used, 40 after one.
    const int before = blackCells + end.wall.size();
    fill();
    capture();
    const bool earnsFreezeAtom = setup->freezing && blackCells - before >= 28 + 12 * freezeAtomsUsed_;
    freezeAtomDue |= earnsFreezeAtom && !find(C::GFX_BALL_FREEZE);
}

void Forecast::fail(End& end) {
    end.out = false;
    spirit = std::exchange(end.spot, 0);
    lives = std::max(lives - 1, 0);
    ++livesLost;
}

void Forecast::failOneCrashedEnd() {
    // Stops at the first, so two crashed ends cost their lives in separate calls.
    for (End& end : ends_)
        if (end.out && end.crashing) return fail(end);
}

void Forecast::fill() {
    Area open;
    for (const End& end : ends_)
        if (end.spot && !open.has(end.spot)) open = open | spaceOf(end.spot);
    for (const Atom& atom : atoms()) {
        if (open.has(atom.spot)) continue;
        const Area space = spaceOf(atom.spot);
        // Under minimumArea, 2 atoms in a space of 15 cells leave 13 free, which is too few: only
        // the atoms' own cells stay open, and the other 13 turn black for 91 points.
        const bool tooSmall = setup->minimumArea && (space - occupied_).size() < smallestSpace;
        open = open | (tooSmall ? space & occupied_ : space);
    }
    black = ~open;
    const int before = std::exchange(blackCells, C::CELLS - open.size());
    score += (blackCells - before) * pointsPerCell;
}

}
