/*
 * Plays the atoms' share of a key frame. moveAtoms lets every atom choose a heading against the
 * board as it stands, failing ends whose walls are touched, and then moves the atoms in turn while
 * it builds the set of occupied cells anew. capture acts on special atoms that are alone in their
 * space. runSpecialAtoms counts down the freeze, notes a blue atom due to teleport and takes
 * captured atoms off the board.
 */
#include <utility>

#include "Forecast.h"

namespace solver {

namespace {
constexpr int keyFramesOfACapture = 10;
constexpr int stuckKeyFramesBeforeTeleport = 8;
}

// In a sensitive room the tip of a wall does not turn atoms; touch marks its end as hit instead.
bool Forecast::bouncesAtom(Spot spot) const {
    return black.has(spot) || occupied_.has(spot) || (!setup->sensitive && isEndAt(spot));
}

Forecast::Atom* Forecast::atomAt(Spot spot, const Atom& other) {
    if (!occupied_.has(spot)) return nullptr;
    for (Atom& atom : std::span(atoms_.data(), atomCount_))
        if (atom.spot == spot && &atom != &other) return &atom;
    return nullptr;
}

void Forecast::moveAtoms() {
    std::array<Atom*, std::tuple_size_v<decltype(atoms_)>> all;
    for (std::size_t index = 0; index < atomCount_; ++index) {
        std::size_t place = index;
        for (; place > 0 && all[place - 1]->timeStuck < atoms_[index].timeStuck; --place) all[place] = all[place - 1];
        all[place] = &atoms_[index];
    }
    const std::span mostStuckFirst(all.data(), atomCount_);

    // A failed end no longer blocks, so every atom must choose again. Each repeat follows the loss
    // of at least one end, so the loop stops.
    for (bool again = true; again;) {
        for (Atom* atom : mostStuckFirst) choose(*atom);
        again = false;
        for (End& end : ends_) {
            if (!end.out || !end.hit) continue;
            fail(end);
            again = true;
        }
    }
    // From here the set holds only atoms that have had their turn, which is how move sees a cell
    // already taken.
    occupied_ = {};
    for (Atom* atom : mostStuckFirst) move(*atom);
    for (Atom* atom : mostStuckFirst) bounces += std::exchange(atom->bounced, false);
}

void Forecast::choose(Atom& atom) {
    atom.pushed = atom.rolledBack = atom.bounced = false;
    atom.stuck = true;
    if (atom.captured || freezeTime > 0) return;

    const std::array<std::pair<int, int>, 4> headings{
        {{atom.across, atom.down}, {atom.across, -atom.down}, {-atom.across, atom.down}, {-atom.across, -atom.down}}};
    for (std::size_t tried = 0; tried < headings.size(); ++tried) {
        const auto [across, down] = headings[tried];
        const Spot target = atom.spot + across + down;
        // One blocked side makes the atom glance off: going right and down with only its right
        // blocked, it fails the first two headings and tries left and down. With no side or both
        // sides blocked, only the reverse is left to try.
        const int sides = bouncesAtom(atom.spot + across) + bouncesAtom(atom.spot + down);
        const bool clear = sides == 0 && !bouncesAtom(target);
        if (clear || (sides == 0 && tried == 0)) touch(atom, across, down);
        if (clear) {
            atom.nextAcross = across;
            atom.nextDown = down;
            atom.stuck = false;
            return;
        }
        atom.bounced |= isEndAt(target) || isEndAt(atom.spot + across) || isEndAt(atom.spot + down);
        if (tried > 0 || sides == 1) continue;

        // Head on: it turns straight back, and hands its heading to an atom in its way.
        if (Atom* ahead = atomAt(target, atom); ahead && !ahead->stuck) {
            // An atom later in the order starts from this heading; one that has already chosen
            // keeps its pushed mark and chooses again in move.
            ahead->across = across;
            ahead->down = down;
            ahead->pushed = true;
        }
        tried = 2;
    }
}

void Forecast::touch(const Atom& atom, int across, int down) {
    for (End& end : ends_) {
        if (!end.out) continue;
        for (const Spot spot : {atom.spot + across + down, atom.spot + down, atom.spot + across}) {
            if (!end.wall.has(spot) && !(setup->sensitive && end.spot == spot)) continue;
            end.hit = true;
            doomed |= atom.isWeak() || setup->shielded;
        }
    }
}

void Forecast::move(Atom& atom) {
    if (atom.pushed) choose(atom);
    const Spot target = atom.spot + atom.nextAcross + atom.nextDown;
    if (!atom.stuck && occupied_.has(target)) atom.stuck = true;

    if (atom.stuck) {
        atom.bounced = false;
        // An atom that moved in before this one proved stuck goes back to its previous cell, where
        // it may push out another in turn. rolledBack allows that once per atom, which ends the
        // recursion.
        if (Atom* intruder = atomAt(atom.spot, atom); intruder && !std::exchange(intruder->rolledBack, true)) {
            intruder->spot = intruder->previous;
            intruder->stuck = true;
            intruder->pushed = false;
            move(*intruder);
        }
        if (freezeTime == 0) {
            // From timeStuck 0, a heading of right and down becomes left-up, left-down, right-up
            // and then right-down again, so four stuck key frames go through all the diagonals.
            atom.down = -atom.down;
            if (atom.timeStuck % 2 == 0) atom.across = -atom.across;
        }
        atom.previous = atom.spot;
        ++atom.timeStuck;
    } else {
        for (End& end : ends_)
            if (end.out && (end.wall.has(target) || end.spot == target)) fail(end);
        occupied_.remove(atom.spot);
        atom.previous = std::exchange(atom.spot, target);
        atom.across = atom.nextAcross;
        atom.down = atom.nextDown;
        atom.timeStuck = 0;
    }
    occupied_.add(atom.spot);
}

void Forecast::capture() {
    for (Atom& atom : std::span(atoms_.data(), atomCount_)) {
        if (atom.captured || (!atom.isWeak() && atom.kind != C::GFX_BALL_GENERAL)) continue;
        const Area space = spaceOf(atom.spot);
        if ((space & occupied_).size() > 1) continue;

        if (atom.kind == C::GFX_BALL_GENERAL) {
            // It would pull the others in.
            doomed |= space.size() > 1 && !isLevelWon();
            continue;
        }
        atom.captured = 1;
        // With a startTime of 2000 and 1510 left, a bonus atom pays 15,000, or 30,000 during a
        // freeze.
        const int worth = freezeTime > 0 ? 2 : 1;
        if (atom.kind == C::GFX_BALL_MEDKIT) lives += worth;
        if (atom.kind == C::GFX_BALL_BONUS)
            score += worth * std::max(10'000, 20'000 * (time - keyFramesOfACapture) / setup->startTime);
        if (atom.kind == C::GFX_BALL_FREEZE) {
            freezeTime = 144;
            freezeDeployments = 4;
        }
    }
}

void Forecast::runSpecialAtoms() {
    // The count rests at 4 while an end is out, so time thaws only once the walls are in.
    if (freezeTime > 0) freezeTime = std::max(freezeTime - 1, 4);
    const bool thaw = freezeTime > 0 && !endsOut() && (freezeTime == 4 || freezeDeployments <= 0);
    if (thaw) freezeTime = 0;

    // Runs backwards so that closing the gap after a removal skips no atom.
    for (std::size_t index = atomCount_; index-- > 0;) {
        Atom& atom = atoms_[index];
        if (atom.isBlue() && atom.timeStuck >= stuckKeyFramesBeforeTeleport) {
            const auto hugs = [&](int step) { return occupied_.has(atom.spot + step); };
            if (setup->stuckTeleports || (setup->hugTeleports && std::ranges::any_of(axisSteps, hugs)))
                teleporting = atom.spot;
        }
        // A freeze atom stays until the thaw; the others count up from 1 and leave on the tenth
        // call.
        if (!atom.captured || !(atom.kind == C::GFX_BALL_FREEZE ? thaw : ++atom.captured > keyFramesOfACapture))
            continue;
        occupied_.remove(atom.spot);
        std::copy(atoms_.begin() + index + 1, atoms_.end(), atoms_.begin() + index);
        --atomCount_;
        fill();
    }
}

}
