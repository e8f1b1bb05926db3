/*
 * Paints a level's floor, black walls and wall borders into bitmaps at the render scale and shows
 * them as the level's lowest child. Where the walls are to carry a picture, a hold begins in the
 * constructor: painting a wall then hides the level, and borders stay undrawn. The hold ends when
 * the picture arrives or a frame countdown runs out, and the whole board is then painted again
 * through the callback. Without a picture the walls take their plain colour.
 */
#include "game/LevelLayers.h"

#include <algorithm>
#include <cmath>

#include "art/Pieces.h"
#include "game/EnteredProfile.h"
#include "game/Host.h"
#include "game/Lasting.h"
#include "platform/Numbers.h"
#include "platform/Runtime.h"
#include "rules/Grid.h"

using platform::Bitmap;
using platform::Matrix;

namespace {

constexpr int longestHoldFrames = 120;
// About 0.84, so roughly a sixth of what lies beneath still shows through.
constexpr double revealOpacity = 213.0 / 255;

using Neighbours = std::array<bool, C::NEIGHBOURS>;

/// The frame for side 0 to 3 of a black cell, clockwise from north. A piece is cut where its edge does not go on into
/// the next cell.
std::optional<int> doBorderLogic(const Neighbours& black, int side) {
    // Neighbours are counted in eighths of a turn from the given side. Adding a full turn keeps
    // the index from going negative: for side 0, -2 becomes 6, which is west.
    const auto isBlack = [&](int eighths) { return black[(2 * side + eighths + C::NEIGHBOURS) % C::NEIGHBOURS]; };
    // For the north side, the edge goes on to the left when the west cell is black and the
    // north-west one is not, since both cells then have their edge on the same line.
    const bool goesLeft = isBlack(-2) && !isBlack(-1), goesRight = isBlack(2) && !isBlack(1);
    // A black cell on this side means no edge, but there may be an inner corner. Each side looks
    // after its left corner alone; the right one is the left corner of the next side.
    if (isBlack(0)) return goesLeft ? std::optional(art::firstInnerCorner + side) : std::nullopt;
    const C::CellBorderGfx north = goesLeft && goesRight ? C::CELLBORDERGFX_N_UNCUT
                                   : goesLeft            ? C::CELLBORDERGFX_N_CUT_RIGHT
                                   : goesRight           ? C::CELLBORDERGFX_N_CUT_LEFT
                                                         : C::CELLBORDERGFX_N_CUT;
    // The four sides of a shape are consecutive frames, clockwise from north.
    return north + side;
}

bool wantsDarkBorder(const WallLook& look, const EnteredProfile& player) {
    return look.laysPicture() ? !player.settings().get(setting::alwaysShowTheLighterBorder)
                              : player.useDarkBorder(look.wallColorHex);
}

/// A picture of other proportions than the chamber's is centred over a blurred, stretched copy of itself.
void layPicture(Bitmap& wall, const Bitmap& picture, int renderScale) {
    const double width = picture.width(), height = picture.height();
    const double across = wall.width() / width, down = wall.height() / height;
    wall.draw(picture, Matrix::scaling(across, down));
    // When the proportions differ by no more than 0.1, the stretched copy is good enough and stays
    // as the result.
    if (std::abs(1.0 * C::GAME_WIDTH / C::GAME_HEIGHT - width / height) <= 0.1) return;

    // The smaller factor keeps the whole picture inside the wall. On a wall of 400 by 300, a
    // picture of 800 by 300 gives 0.5 and 1, so it is drawn 400 by 150 with bands of 75 above and
    // below.
    const double fit = std::min(across, down);
    const double left = (wall.width() - width * fit) / 2, top = (wall.height() - height * fit) / 2;
    const double strong = 30 * renderScale, weak = 15 * renderScale;
    if (across < down) {
        // Rounded up, so that no partly covered row of pixels is left without blur.
        const int band = platform::truncate(std::ceil(top));
        for (const int y : {0, wall.height() - band}) wall.blur({0, y, wall.width(), band}, weak, strong);
    } else {
        const int band = platform::truncate(std::ceil(left));
        for (const int x : {0, wall.width() - band}) wall.blur({x, 0, band, wall.height()}, strong, weak);
    }
    wall.draw(picture, Matrix::scaling(fit).then(Matrix::translation(left, top)));
}

}

// A wall colour that cannot be read falls back to black, and without a profile there are no
// borders.
LevelLayers::LevelLayers(platform::Node& level, int renderScale, const WallLook& look, const EnteredProfile* player,
                         std::function<void()> redrawBoard)
    : cellAnimation(C::GFX_STILL, renderScale),
      level_(level),
      renderScale_(renderScale),
      redrawBoard_(std::move(redrawBoard)),
      wallColour_(platform::Colour::fromHex(look.wallColorHex).value_or(platform::rgb(0x000000))),
      background_(zvc->lasting().pictures.layer(renderScale)) {
    takesPointer = false;
    setScale(1.0 / renderScale);
    level.addChildAt(*this, 0);
    add<platform::Picture>(background_);
    paintFloor();
    if (player && player->settings().get(setting::showWallBorder))
        takeBorderLayer(wantsDarkBorder(look, *player) ? C::GFX_CELL_BORDERS : C::GFX_CELL_BORDERS_LIGHT);
    if (look.laysPicture()) {
        safetyCountdownTick_ = longestHoldFrames;
        hold_ = platform::onFrame([this] { safetyCountdown(); });
    }
}

void LevelLayers::paintFloor() {
    // One row of empty cells, laid down row after row: a cell at a time is many small copies.
    const int rowHeight = C::CELL_HEIGHT * renderScale_;
    cellAnimation.setBitmapIndex(still::emptyCell);
    platform::Bitmap row(background_->width(), rowHeight);
    for (int left = 0; left < row.width(); left += C::CELL_WIDTH * renderScale_)
        row.copy(*cellAnimation.getBitmapData(), left, 0);
    for (int top = 0; top < background_->height(); top += rowHeight) background_->copy(row, 0, top);
}

void LevelLayers::takeBorderLayer(C::Gfx sheet) {
    borderSheet_.emplace(sheet, renderScale_);
    borders_ = zvc->lasting().pictures.layer(renderScale_);
    // The layer comes from a lasting store, so it is emptied before this level draws on it.
    borders_->clear();
    add<platform::Picture>(borders_);
}

platform::PixelRect LevelLayers::cellAt(int left, int top) const {
    return {left, top, C::CELL_WIDTH * renderScale_, C::CELL_HEIGHT * renderScale_};
}

void LevelLayers::paintStillFrame(int frame, int left, int top) {
    cellAnimation.setBitmapIndex(frame);
    background_->copy(*cellAnimation.getBitmapData(), left, top);
}

void LevelLayers::paintWallOnBackground(Wall wall, int left, int top) {
    const bool translucent = wall == Wall::Translucent;
    const platform::PixelRect cell = cellAt(left, top);
    // Nothing is painted during the hold, since endHold has the whole board painted again.
    if (hold_)
        level_.visible = false;
    else if (wallPicture_ && translucent)
        background_->blend(*wallPicture_, cell, left, top, revealOpacity);
    else if (wallPicture_)
        background_->copy(*wallPicture_, cell, left, top);
    else if (translucent)
        background_->blend(Bitmap(cell.width, cell.height, wallColour_), left, top, revealOpacity);
    else
        background_->fill(cell, wallColour_);
}

void LevelLayers::drawBorders(const Grid& grid, std::bitset<C::CELLS>& asking) {
    // Leaves the requests standing, so cells that ask during the hold get their borders after it.
    if (hold_ || !borders_) return;
    for (const Cell& cell : grid.cells()) {
        if (!asking[cell.number]) continue;
        asking.reset(cell.number);
        const int left = cell.left(renderScale_), top = cell.top(renderScale_);
        // Cleared before the test for black, so that a cell which is no longer wall loses its old
        // border.
        borders_->clear(cellAt(left, top));
        if (!cell.isBlack()) continue;
        const Neighbours black = grid.getCellNeighbourDataOnIfTheyAreBlackOrNot(cell.number);
        for (int side = 0; side < 4; ++side) {
            const std::optional<int> frame = doBorderLogic(black, side);
            if (!frame) continue;
            borderSheet_->setBitmapIndex(*frame);
            borders_->blend(*borderSheet_->getBitmapData(), left, top);
        }
    }
}

void LevelLayers::paintMark(const platform::PixelRect& area, platform::Colour colour) {
    background_->fill(area, colour);
    if (borders_) borders_->clear(area);
}

void LevelLayers::backgroundLoaded(const Bitmap& picture) {
    // An empty picture counts as not found; its zero size would otherwise be divided by in
    // layPicture.
    if (picture.rect().isEmpty()) return bgNotFound();
    if (!wallPicture_) wallPicture_ = zvc->lasting().pictures.layer(renderScale_);
    // The wall colour goes under the picture and shows wherever the picture is transparent.
    wallPicture_->fill(wallColour_);
    layPicture(*wallPicture_, picture, renderScale_);
    endHold();
}

void LevelLayers::bgNotFound() {
    // Lets the next frame's countdown reach 0 and end the hold, without repainting the board
    // inside this call. The walls then use their colour, as wallPicture_ is still empty.
    safetyCountdownTick_ = 1;
}

void LevelLayers::safetyCountdown() {
    if (--safetyCountdownTick_ <= 0) endHold();
}

void LevelLayers::endHold() {
    // The hold must stop before the board is redrawn: while it runs, painting a wall would hide
    // the level again and drawBorders would return at once.
    hold_.stop();
    level_.visible = true;
    redrawBoard_();
}
