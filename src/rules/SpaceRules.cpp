#include "rules/SpaceRules.h"

#include <algorithm>
#include <bitset>

#include "game/Game.h"
#include "game/Host.h"
#include "game/Level.h"
#include "game/LevelLayers.h"
#include "playfield/Ball.h"
#include "playfield/PlayArea.h"
#include "rules/BoardEffects.h"
#include "rules/Grid.h"
#include "rules/Rulebook.h"

namespace {

/// In cells that no atom stands in.
constexpr int minimumArea = 14;
constexpr int freezeTime = 150;
constexpr int deploymentsPerFreeze = 4;
constexpr platform::Millis generalsPause = 300;

std::vector<int> emptyCellsAround(const Grid& grid, int cell) {
    std::vector<int> empty;
    for (const int other : grid.spaces.around(cell)) {
        if (grid.isEmpty(other)) empty.push_back(other);
    }
    return empty;
}

/// The atom in the cell, if it is of one of these kinds, still free, and alone in its space.
Ball* loneAtomIn(const Grid& grid, int cell, std::initializer_list<C::Gfx> kinds) {
    Ball* atom = grid.getInhabitantIfBallDirect(cell);
    if (!atom || std::ranges::find(kinds, atom->gfxAppearance) == kinds.end()) return nullptr;
    return !atom->isCaptured() && grid.spaces.isAlone(cell) ? atom : nullptr;
}

}

void SpaceRules::makeCellsNotInTheSameSpaceAsABallOrWallbuilderBlack() {
    const std::vector<int> deserted = grid_.spaces.desertedCells();
    if (deserted.empty()) return;

    for (const int cell : deserted) grid_.placeContentInCell(C::CONTENT_BLACK_WALL, cell);
    if (grid_.level.started()) zvc->raise(C::AUDIO_EVENT_AREA_BUILT);
    BoardEffects::fill(grid_, deserted);
}

void SpaceRules::checkForMinimumAreasAndTurnThemBlack() {
    if (!grid_.game.rulebook().enforceMinimumArea()) return;

    // Walling in one space changes no other, so a space that passes need not be measured again for its other atoms.
    std::bitset<C::CELLS> passed;
    for (int cell = 0; cell < C::CELLS; ++cell) {
        if (!grid_.holdsAtom(cell) || passed[cell]) continue;
        if (isTooSmall(cell)) {
            wallIn(cell);
            checkIfCapturableBallsWereCaptured();
        } else {
            for (const int other : grid_.spaces.around(cell)) passed.set(other);
        }
    }
}

bool SpaceRules::isTooSmall(int cell) {
    if (grid_.spaces.thereIsConstructionInSameAreaAs(cell)) {
        actLikeTeleportOccurred_ = true;
        return false;
    }
    return grid_.spaces.getNumberOfCellsInArea(cell, 1) < minimumArea;
}

void SpaceRules::wallIn(int cell) {
    Level& level = grid_.level;
    for (const int empty : emptyCellsAround(grid_, cell)) {
        BoardEffects::automaticWall(grid_, empty);
        grid_.placeContentInCell(C::CONTENT_BLACK_WALL, empty);
        if (level.started()) level.playAutoFillSoundUnlessWon = true;
        level.delayVictoryOneKeyFrame = true;
    }
}

void SpaceRules::checkIfCapturableBallsWereCaptured() {
    const Rulebook& rulebook = grid_.game.rulebook();
    // The freeze comes first, so that an atom caught by the same wall counts as caught while time stands still.
    if (rulebook.canGetFreezeBalls()) {
        for (int cell = 0; cell < C::CELLS; ++cell) {
            if (Ball* atom = loneAtomIn(grid_, cell, {C::GFX_BALL_FREEZE})) captureFreezeAtom(*atom, cell);
        }
    }
    if (rulebook.useMedkitBall() || rulebook.useBonusBall() || rulebook.useGeneralBall()) {
        for (int cell = 0; cell < C::CELLS; ++cell) {
            Ball* atom = loneAtomIn(grid_, cell, {C::GFX_BALL_MEDKIT, C::GFX_BALL_BONUS, C::GFX_BALL_GENERAL});
            if (!atom) continue;
            if (atom->gfxAppearance == C::GFX_BALL_GENERAL)
                pullAtomsToGeneral(cell);
            else
                atom->setAsCaptured(grid_.game.freeze().isOn());
        }
    }
}

void SpaceRules::captureFreezeAtom(Ball& atom, int cell) {
    for (const int other : grid_.spaces.around(cell)) grid_.cells[other].frozen = true;
    atom.setAsCaptured(true);
    if (Freeze& freeze = grid_.game.freeze(); freeze.timeLeft() == 0) freeze.start(freezeTime, deploymentsPerFreeze);
}

void SpaceRules::pullAtomsToGeneral(int cell) {
    if (grid_.game.freeze().isOn() || platform::clockMs() <= generalMayTeleportAgainAfterThisTime_) return;
    std::vector<int> room = emptyCellsAround(grid_, cell);
    if (room.empty()) return;

    generalMayTeleportAgainAfterThisTime_ = platform::clockMs() + generalsPause;
    grid_.level.playArea().specialAtoms.teleportNonGeneralBallsIntoSomeOfTheseCells(std::move(room));
}

void SpaceRules::doLogicInCaseOneOrMoreCellsWasTurnedBlackOrFromBlackToSomethingElse(bool skipAdrenaline) {
    checkIfCapturableBallsWereCaptured();

    if (grid_.teleportOccurred || actLikeTeleportOccurred_) {
        actLikeTeleportOccurred_ = false;
        makeCellsNotInTheSameSpaceAsABallOrWallbuilderBlack();
        checkForMinimumAreasAndTurnThemBlack();
        grid_.blackStateChange = true;
        grid_.teleportOccurred = false;
    }

    if (grid_.blackStateChange) {
        Level& level = grid_.level;
        grid_.gottaCheckIfBallsAreInsideASmallSpace = true;
        if (level.layers().drawsBorders()) level.layers().drawBorders(grid_.cells);
        level.reportBlackCells(grid_.countNumberOfBlackCells());
        if (!skipAdrenaline) level.adrenalineLogic();
        grid_.blackStateChange = false;
    }
}
