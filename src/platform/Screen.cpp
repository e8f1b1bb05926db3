/*
 * Fits the stage into a window and repaints what changed. The order is `resize`, `update`, `paint`
 * for each area given, then `donePainting`; `refresh` does all of it for a picture in memory.
 */
#include "platform/Screen.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/Runtime.h"

namespace platform {

void Screen::resize(int width, int height) {
    const PixelRect rect{0, 0, width, height};
    // Adds to the mark, so an unchanged size does not cancel an earlier `invalidate`.
    isStale_ |= rect != rect_;
    rect_ = rect;
}

Matrix Screen::fromStage() const {
    const Size size = stageSize();
    // The tighter side decides: a stage of 800 by 600 in 1920 by 1080 gets min(2.4, 1.8) = 1.8,
    // which leaves 240 pixels on the left and right.
    const double scale = std::min(rect_.width / size.width, rect_.height / size.height);
    return Matrix::scaling(scale).then(Matrix::translation(std::round((rect_.width - size.width * scale) / 2),
                                                           std::round((rect_.height - size.height * scale) / 2)));
}

std::vector<PixelRect> Screen::update() {
    std::vector<PixelRect> damage = compositor_.update(stage(), fromStage(), rect_);
    if (std::exchange(isStale_, false)) return {rect_};
    return damage;
}

void Screen::paint(const PixelRect& area, const Sink& sink) {
    // Piece by piece, so that all the layers of a piece meet in the processor's cache.
    for (int y = area.y; y < area.bottom(); y += piece_.height()) {
        for (int x = area.x; x < area.right(); x += piece_.width()) {
            const PixelRect part = piece_.rect().moved(x, y).intersected(area);
            compositor_.paintOver(rgb(0x000000), piece_, part, x, y);
            // The same bitmap serves every piece, so the sink must use the pixels before it
            // returns.
            sink(piece_, part);
        }
    }
}

void Screen::paint(const PixelRect& area, Bitmap& window) {
    // In the same pieces, but with no copy of each afterwards.
    for (int y = area.y; y < area.bottom(); y += piece_.height()) {
        for (int x = area.x; x < area.right(); x += piece_.width()) {
            compositor_.paintOver(rgb(0x000000), window, piece_.rect().moved(x, y).intersected(area), 0, 0);
        }
    }
}

std::vector<PixelRect> Screen::refresh(Bitmap& picture) {
    resize(picture.width(), picture.height());
    // The damage counts from the last update, so the picture must still hold what was painted
    // then, unless the whole window is stale.
    const std::vector<PixelRect> damage = update();
    for (const PixelRect& area : damage) paint(area, picture);
    donePainting();
    return damage;
}

}
