/*
 * Plays the board through the driver: waits until the game accepts input, turns the cursor, places
 * walls and lets key frames pass. The gate time and the last seen level id are kept in the shared
 * Run. noteInputGate updates them whenever a key goes down or a deploy begins, and
 * waitForInputGate then waits for that time to pass.
 */
#include <algorithm>
#include <utility>

#include "game/Targeter.h"
#include "playfield/PlayArea.h"
#include "support/DriverRun.h"

namespace {

/// A little more than the game makes the player wait.
constexpr platform::Millis gateAfterLevelStart = 110, gateAfterPause = 890;

}

void Driver::noteInputGate() {
    const Game* const current = app().currentGame();
    if (!current || !current->currentLevel()) return;
    const platform::Millis now = device_->clockMs();
    // A new level id starts the short wait: first noted at 1000, the gate opens at 1110. Noting
    // the same level again leaves the time alone.
    if (std::exchange(run_->levelId, level().id()) != level().id()) run_->gateOpensAt = now + gateAfterLevelStart;
    // Comes second so that a pause overrides the level's start. Each note during a pause moves the
    // gate further on.
    if (current->gamePaused()) run_->gateOpensAt = now + gateAfterPause;
}

void Driver::waitForInputGate() {
    noteInputGate();
    waitUntil([this] { return device_->clockMs() > run_->gateOpensAt && level().isPastOpeningKeyFrames(); });
}

void Driver::keyFrames(int count) {
    const int last = level().keyFrameNumber() + count;
    // A decided outcome ends the wait too, as the level may not reach the wanted key frame after
    // that.
    waitUntil([&] { return level().keyFrameNumber() >= last || level().outcome() != C::OUTCOME_UNDECIDED; },
              60'000 + 250LL * count);
}

Driver::Point Driver::centreOf(Spot spot) const {
    return app().toStage({(spot.column + 0.5) * C::CELL_WIDTH, (spot.row + 0.5) * C::CELL_HEIGHT});
}

C::Content Driver::contentAt(Spot spot) const {
    return level().playArea().grid.getCellContent(spot.cell());
}

std::vector<Spot> Driver::atoms() const {
    std::vector<Spot> spots;
    for (const int cell : level().playArea().grid.cellsHolding(C::CONTENT_BALL)) {
        // Cells are numbered row by row, so the remainder is the column and the quotient the row.
        spots.push_back({cell % C::COLUMNS, cell / C::COLUMNS});
    }
    std::sort(spots.begin(), spots.end());
    return spots;
}

void Driver::deploy(Spot spot, Orientation orientation) {
    waitForInputGate();
    moveTo(centreOf(spot));
    // The arrow is sent only if the cursor lies the other way.
    if (game().targeter().isUpDown() != (orientation == Vertical)) {
        const platform::KeyEvent arrow{orientation == Vertical ? platform::Key::Up : platform::Key::Left};
        keyDown(arrow);
        keyUp(arrow);
    }
    press();
    release();
    frames();
}

void Driver::buildWall(Spot spot, Orientation orientation) {
    deploy(spot, orientation);
    do keyFrames();
    while (!level().playArea().noWallbuildersOut() && level().outcome() == C::OUTCOME_UNDECIDED);
}
