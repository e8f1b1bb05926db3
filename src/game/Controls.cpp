/*
 * Takes each player action past the gate and hands it to one of three receivers, according to the
 * steering mode. The gate starts shut with a time that the clock cannot pass, so shutGateFor()
 * must set a real one before a press or turn can open it. Turns go to the flag even while the gate
 * is shut.
 */
#include "game/Controls.h"

#include "game/Game.h"
#include "game/Level.h"
#include "game/Targeter.h"

void Controls::shutGateFor(platform::Millis duration) {
    targeterLiveAfter_ = platform::clockMs() + duration;
}

void Controls::action(C::Action kind, int column, int row) {
    if (game_.isOver()) return;
    const bool opensGate = kind == C::ACTION_DOWN || kind == C::ACTION_TURN;
    // Shut at 1000 for 500 ms, the gate still refuses a press at 1500; one at 1501 opens it and is
    // itself carried out. Moves and releases never open it, so the tail of a refused press does
    // nothing.
    if (opensGate && targeterLiveAfter_ && platform::clockMs() > *targeterLiveAfter_) targeterLiveAfter_.reset();

    Targeter& flag = game_.targeter();
    if (kind == C::ACTION_TURN) {
        flag.turnedByRightClickOrToggle = true;
        flag.rightClickTurn(column, row);
    } else if (!accepts()) {
        if (kind == C::ACTION_DOWN) flag.fail(column, row);
    } else if (game_.steering().wallcrawlerMode()) {
        steerWallcrawler(kind);
    } else if (game_.steering().drawingWallsMode()) {
        drawPath(kind, column, row);
    } else {
        workFlag(kind, column, row);
    }
}

// Also guarantees that there is a level, which drawPath() relies on when it dereferences
// currentLevel().
bool Controls::accepts() const {
    const Level* level = game_.currentLevel();
    return !targeterLiveAfter_ && level && (level->isPastOpeningKeyFrames() || level->isGameLogicFrozenDueToREAMod());
}

void Controls::steerWallcrawler(C::Action kind) {
    if (kind == C::ACTION_DOWN) game_.steering().press();
    if (kind == C::ACTION_UP) game_.steering().release();
}

void Controls::drawPath(C::Action kind, int column, int row) {
    DrawnPath& path = game_.currentLevel()->drawnPath();
    switch (kind) {
    case C::ACTION_DOWN: path.drawWall(column, row, DrawnPath::Pen::Down); break;
    case C::ACTION_MOVE: path.drawWall(column, row, DrawnPath::Pen::Moving); break;
    case C::ACTION_UP:
        // The point of release joins the path before it is completed, as it may differ from that
        // of the last move.
        path.drawWall(column, row, DrawnPath::Pen::Moving);
        path.drawWallComplete();
        break;
    case C::ACTION_ABORT: path.drawWallAbort(); break;
    default: break;
    }
}

void Controls::workFlag(C::Action kind, int column, int row) {
    Targeter& flag = game_.targeter();
    switch (kind) {
    case C::ACTION_DOWN: flag.deployNextUpdate(column, row); break;
    case C::ACTION_MOVE:
        flag.turnedByRightClickOrToggle = false;
        flag.turnTowardsNextUpdate(column, row);
        break;
    case C::ACTION_UP:
        // After a turn by right click, a release without a move in between keeps that direction
        // instead of turning the flag towards the pointer.
        if (!flag.turnedByRightClickOrToggle) flag.turnTowardsNextUpdate(column, row);
        flag.engageNextUpdate();
        break;
    case C::ACTION_ABORT: flag.abort(); break;
    case C::ACTION_HORIZONTAL_DIRECTION:
    case C::ACTION_VERTICAL_DIRECTION:
        flag.turnedByRightClickOrToggle = false;
        flag.setDirection(kind == C::ACTION_VERTICAL_DIRECTION, Targeter::TurnedBy::Key);
        break;
    default: break;
    }
}
