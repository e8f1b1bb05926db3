#pragma once

#include <array>
#include <bitset>
#include <optional>

#include "shared/Constants.h"

class Grid;
class LevelLayers;

/// Paints the cells of a board into the level's layers, each at the moment its looks change; atoms and ends are drawn
/// above that. It keeps what each cell shows, so the board itself holds nothing but what stands where.
class BoardView {
public:
    explicit BoardView(LevelLayers& layers) : layers_(layers) {}

    /// Paints the picture for that content, unless the cell shows it already.
    void show(const Grid& grid, int cell, C::Content content);
    /// Paints every cell afresh.
    void repaint(const Grid& grid);
    /// Lets the wall picture shine through the cells that are not black.
    void showRestOfBgGraphic(const Grid& grid);
    /// Of the cells around which black wall came or went.
    void drawBorders(const Grid& grid);

private:
    void setThatBordersAroundShouldBeRedrawn(int cell);

    LevelLayers& layers_;
    /// The frame of the still sheet that was last painted in each cell.
    std::array<std::optional<int>, C::CELLS> displayedIndex_{};
    std::bitset<C::CELLS> redrawBorders_;
};
