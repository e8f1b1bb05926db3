/*
 * Turns pointer positions into the flag's cell and orientation. `place` starts a clock that holds
 * back turning, then sliding, so that a fresh press does not upset the flag. After that
 * `turnTowards` asks which way the pointer wants the flag, turns it, slides it across that line
 * and lastly adds any nudge along it. The edge rules are asked before the plain comparison of
 * distances.
 */
#include "game/FlagAim.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "rules/Geometry.h"

using platform::Millis;

namespace {
// A press wobbles as it lands, so the flag holds still for a moment.
constexpr Millis followsAfter = 100;
constexpr Millis turnsAfter = 301;
constexpr Millis slidesAfter = 351;

constexpr Millis restsAfter = 150;
constexpr int swingCells = 2;

/// One axis of the board, and the flag's and the pointer's place on it.
struct Axis {
    int length;
    int flag;
    int pointer;

    bool isEdge(int place) const { return place <= 0 || place >= length - 1; }
    bool pointerIsWellOutside() const { return pointer < -1 || pointer > length; }
    int distance() const { return std::abs(std::clamp(pointer, 0, length - 1) - flag); }
};

/// A pointer that has reached the edge can go no further, so it asks for the axis with less movement than usual.
bool pointsPastEdge(const Axis& along, const Axis& across, bool mayTakeThisAxis) {
    // The first rule needs the pointer two cells or more off the board, and holds even after a
    // turn. The second takes the edge cell itself, but only while the flag is away from that edge
    // and the pointer is no farther off on the other axis.
    if (along.pointerIsWellOutside() && across.distance() <= 2) return true;
    return along.isEdge(along.pointer) && !along.isEdge(along.flag) && along.distance() >= across.distance() &&
           mayTakeThisAxis;
}
}

void Nudge::restart(Millis now) {
    lastMove_ = now;
    restedOn_.reset();
}

int Nudge::follow(int place, bool vertical, Millis now) {
    // The rest is measured between calls, so it is noticed only when the pointer next moves, and
    // that place becomes the one to swing from.
    const bool rested = now - lastMove_ > restsAfter;
    lastMove_ = now;
    if (rested) {
        restedOn_ = place;
        restedVertical_ = vertical;
        swing_ = firstSwing_ = 0;
        return 0;
    }
    if (!restedOn_ || restedVertical_ != vertical) return 0;

    if (firstSwing_ == 0) firstSwing_ = swing_;
    // Drops a swing to the other side, so quick repeated swings all nudge the same way.
    if (swing_ != firstSwing_) swing_ = 0;
    const int away = place - *restedOn_;
    if (swing_ == 0) {
        swing_ = away >= swingCells ? 1 : away <= -swingCells ? -1 : 0;
        return 0;
    }
    const bool cameBack = away * swing_ <= 0;
    // The flag goes the way the pointer came back: after a rest on 10, the places 12, 11, 10 give
    // 0, 0, -1.
    return cameBack ? -std::exchange(swing_, 0) : 0;
}

void FlagAim::moveTo(int column, int row) {
    column_ = C::nearestColumn(column);
    row_ = C::nearestRow(row);
}

void FlagAim::place(int column, int row, Millis now) {
    moveTo(column, row);
    deployedTime_ = now;
    turned_ = false;
    nudge_.restart(now);
}

bool FlagAim::turnTowards(int column, int row, const FlagSettings& settings, Millis now) {
    if (settings.lockToFinger) {
        if (age(now) <= followsAfter) return false;
        moveTo(column, row);
        return true;
    }

    bool done = age(now) > turnsAfter;
    if (const auto asked = done ? turnAskedBy(column, row, settings) : std::nullopt) {
        turn(*asked, settings);
        // At 320 ms the flag turns but the result is false, so that the caller tries again; a call
        // at 360 ms also slides it.
        done = age(now) > slidesAfter;
        // A slide moves the flag across its orientation; only a nudge moves it along.
        if (done && !settings.disableSidewaysMovement)
            moveTo(asked->vertical ? column : column_, asked->vertical ? row_ : row);
    }
    if (!settings.disableNudgeMovement) {
        // Followed even when it is too early to turn, as each call also updates the time from
        // which a rest is measured.
        const int nudge = nudge_.follow(upDownRef_ ? C::nearestRow(row) : C::nearestColumn(column), upDownRef_, now);
        moveTo(column_ + (upDownRef_ ? 0 : nudge), row_ + (upDownRef_ ? nudge : 0));
    }
    return done;
}

std::optional<FlagAim::Turn> FlagAim::turnAskedBy(int column, int row, const FlagSettings& settings) const {
    const Axis columns{C::COLUMNS, column_, column};
    const Axis rows{C::ROWS, row_, row};
    if (!settings.disableSidewaysMovement) {
        // Once the flag has turned since its placement, the edge cell can only confirm its
        // orientation, not change it.
        if (pointsPastEdge(rows, columns, !turned_ || upDownRef_)) return Turn{.vertical = true, .byEdge = true};
        if (pointsPastEdge(columns, rows, !turned_ || !upDownRef_)) return Turn{.vertical = false, .byEdge = true};
    }

    const int sideways = columns.distance(), upOrDown = rows.distance();
    const bool needsMore = settings.requireMoreFingerMovementToTurn || settings.useTheMinimumTurningDistance;
    if (needsMore && sideways <= 1 && upOrDown <= 1) return std::nullopt;
    // The greater distance wins, and a tie keeps the flag as it stands: 2 columns and 3 rows away
    // gives vertical, 3 and 3 no change.
    return Turn{.vertical = sideways == upOrDown ? upDown_ : upOrDown > sideways, .byEdge = false};
}

void FlagAim::turn(Turn asked, const FlagSettings& settings) {
    // An edge that asks for the present orientation does not count as a turn, whereas the distance
    // rule marks one even if nothing changes.
    if (asked.byEdge && asked.vertical == upDownRef_) return;
    upDownRef_ = asked.vertical;
    if (settings.normalTurningAllowed) upDown_ = asked.vertical;
    turned_ = true;
}
