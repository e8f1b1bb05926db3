/*
 * Leaves fading pictures in cells that the rules fill, wall in or clear. Each function asks the
 * player's setting first, then chooses its cells and a lifetime for each, and Trace adds the
 * pictures to the level's after-images. All pictures of a call are added together, so a fade seems
 * to travel only because their lifetimes differ.
 */
#include "rules/BoardEffects.h"

#include <algorithm>

#include "game/AfterImages.h"
#include "game/Animation.h"
#include "game/EnteredProfile.h"
#include "game/Host.h"
#include "game/Level.h"
#include "platform/Numbers.h"
#include "playfield/PlayArea.h"
#include "rules/Grid.h"

namespace {

constexpr double fillMs = 200;
constexpr int automaticWallMs = 400;
constexpr int completedWallMs = 150;
constexpr double destroyedWallMs = 800;

// Without an entered profile no effect is wanted.
bool isWanted(const Setting<bool>& effect) {
    const EnteredProfile* player = zvc->profile();
    return player && player->settings().get(effect);
}

/// Leaves one frame of the still sheet in any number of cells.
class Trace {
public:
    // The frame is set once here, so one Trace serves all the cells of an effect.
    Trace(const Level& level, int frame, C::GhostType kind)
        : level_(level), picture_(C::GFX_STILL, level.renderScale()), kind_(kind) {
        picture_.setBitmapIndex(frame);
    }

    void leaveIn(int cell, int lifetimeMs) const {
        const Cell& place = level_.playArea().grid.cell(cell);
        const int scale = level_.renderScale();
        level_.afterImages().addGhost(place.left(scale), place.top(scale), picture_.getBitmapData(), lifetimeMs, kind_,
                                      1);
    }

private:
    const Level& level_;
    Animation picture_;
    C::GhostType kind_;
};

/// Along the path on which the wall was laid; as the crow flies if the path does not hold all of it.
std::vector<double> distancesFromHit(const Grid& grid, std::span<const int> cells, std::span<const int> path,
                                     int hitCell) {
    const auto placeOnPath = [&](int cell) { return std::ranges::find(path, cell); };
    const auto isOnPath = [&](int cell) { return placeOnPath(cell) != path.end(); };
    // A single cell missing from the path switches all of them to straight distances, so that the
    // two measures never mix in one fade. With the path 40, 41, 42 and a hit in 42, cell 40 is 2
    // away.
    const bool alongPath = isOnPath(hitCell) && std::ranges::all_of(cells, isOnPath);

    std::vector<double> distances;
    for (const int cell : cells) {
        distances.push_back(alongPath ? static_cast<double>(std::abs(placeOnPath(cell) - placeOnPath(hitCell)))
                                      : grid.cell(cell).getDistance(grid.cell(hitCell)));
    }
    return distances;
}

}

void BoardEffects::fill(const Level& level, std::span<const int> cells) {
    if (cells.empty() || !isWanted(setting::doEffectOnWallFills)) return;

    const Trace floor(level, still::emptyCell, C::GHOST_TYPE_BLACK_WALL_FILL);
    const int count = static_cast<int>(cells.size());
    // The two loops meet without visiting a cell twice. Of five cells, half is 3: the first loop
    // gives cells 0 and 1 lifetimes of 67 and 133 ms, the second gives cells 4, 3 and 2 lifetimes
    // of 67, 133 and 200 ms. With six cells the second loop goes one rank further, to 267 ms.
    const int half = (count + 1) / 2;
    const auto lifetime = [half](int rank) { return platform::roundHalfUp(fillMs / half * rank); };
    for (int rank = 1; rank < half; ++rank) floor.leaveIn(cells[rank - 1], lifetime(rank));
    for (int rank = 1; rank <= count - half + 1; ++rank) floor.leaveIn(cells[count - rank], lifetime(rank));
}

void BoardEffects::automaticWall(const Level& level, int cell) {
    if (!isWanted(setting::doEffectOnAutoWalls)) return;

    // The random share keeps cells that are lost together from fading in step.
    const int lifetime = automaticWallMs + platform::roundHalfUp(automaticWallMs * platform::decorRandom());
    Trace(level, still::emptyCell, C::GHOST_TYPE_AUTO_BLACK_WALL).leaveIn(cell, lifetime);
}

void BoardEffects::wallbuilderSuccessFadeEffect(const Level& level, EndColour colour, bool shielded) {
    if (!isWanted(setting::doEffectOnSingleWallConstructions)) return;
    // The cells are found by their content, so this has to run while they still hold the pending
    // wall.
    const std::vector<int> cells = level.playArea().grid.cellsHolding(wallContent(colour));
    // A wall of a single cell leaves no trace.
    if (cells.size() < 2) return;

    const Trace wall(level, still::pendingWall(colour, shielded), C::GHOST_TYPE_SINGLE_BLACK_WALL_CONSTRUCTION);
    for (const int cell : cells) wall.leaveIn(cell, completedWallMs);
}

void BoardEffects::wallbuilderFailFadeEffect(const Level& level, std::span<const int> path, int extraCell, int hitCell,
                                             EndColour colour, bool shielded) {
    if (!isWanted(setting::doEffectOnPendingWalls)) return;
    const Grid& grid = level.playArea().grid;
    std::vector<int> cells = grid.cellsHolding(wallContent(colour));
    // Both searches rely on ascending cells, and inserting at the lower bound keeps that order. An
    // extra cell that is already among them is not added again, as it would get two pictures.
    if (extraCell != C::NO_CELL && !std::ranges::binary_search(cells, extraCell)) {
        cells.insert(std::ranges::lower_bound(cells, extraCell), extraCell);
    }
    // The maximum below needs at least one distance.
    if (cells.empty()) return;

    const std::vector<double> distances = distancesFromHit(grid, cells, path, hitCell);
    // Distances of 0 to 3 give 200 ms a cell and lifetimes of 200, 400, 600 and 800 ms. The added
    // 1 gives the hit cell a lifetime too and keeps the divisor above 0.
    const double msPerCell = destroyedWallMs / (1 + std::ranges::max(distances));
    const Trace wall(level, still::pendingWall(colour, shielded), C::GHOST_TYPE_PENDING_WALL_FAILURE);
    for (std::size_t i = 0; i < cells.size(); ++i)
        wall.leaveIn(cells[i], platform::truncate(msPerCell * (1 + distances[i])));
}
