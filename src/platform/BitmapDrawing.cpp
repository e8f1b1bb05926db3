/*
 * Paints pictures, drawings and node trees through a matrix that maps them into this bitmap's
 * coordinates, each by way of a short-lived helper and clipped to the bitmap.
 */
#include "platform/Bitmap.h"
#include "platform/paint/Compositor.h"
#include "platform/paint/Resampler.h"
#include "platform/qt/Canvas.h"

namespace platform {

void Bitmap::draw(const Bitmap& source, const Matrix& matrix) {
    if (!paintsPictures()) return;
    const PixelRect area = PixelRect::around(matrix.mapBounds(source.rect().toRect())).intersected(rect());
    if (area.isEmpty()) return;
    // In bands, so that a picture the size of the board needs no second bitmap of that size.
    constexpr int bandHeight = 64;
    // An area 150 high gives bands of 64, 64 and 22. Each band starts transparent, so blending it
    // leaves what lies around the mapped picture as it was.
    for (int y = area.y; y < area.bottom(); y += bandHeight) {
        Bitmap band(area.width, std::min(bandHeight, area.bottom() - y));
        resample(source, matrix, band, area.x, y);
        blend(band, area.x, y);
    }
}

void Bitmap::draw(const Drawing& drawing, const Matrix& matrix) {
    if (!paintsPictures()) return;
    const PixelRect area = PixelRect::around(matrix.mapBounds(drawing.paintedBounds())).grown(1).intersected(rect());
    if (!area.isEmpty()) Canvas(*this, area, matrix).draw(drawing);
}

void Bitmap::draw(const Node& node, const Matrix& matrix) {
    if (!paintsPictures()) return;
    Compositor compositor(Compositor::Once::Painted);
    compositor.update(node, matrix, rect());
    compositor.paint(*this, rect(), 0, 0);
}

}
