#pragma once

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include "platform/Bitmap.h"
#include "platform/Drawing.h"

namespace platform {

class Ink;

/// Paints vector things into an area of a bitmap.
class Canvas {
public:
    /// The area must lie within the bitmap. The matrix maps to the bitmap's pixels.
    Canvas(Bitmap& target, const PixelRect& area, const Matrix& matrix);

    void draw(const Drawing& drawing);
    /// The outline is given in units of its own, which `placement` maps to the canvas's.
    void fill(const QPainterPath& outline, const Matrix& placement, Colour colour);

private:
    void paint(const Drawing::Fill& step);
    void paint(const Drawing::Stroke& step);
    void paint(const Drawing::Blurred& step);
    void paint(const Drawing::Group& step);
    void fill(const QPainterPath& outline, const Matrix& toPixels, const Ink& ink);
    /// The pixels of the area that a box of pixels may touch.
    PixelRect visiblePart(const Rect& box) const;

    Bitmap& target_;
    PixelRect area_;
    Matrix matrix_;
    /// The toolkit only works out how much of each pixel a shape covers. It would hand anything but an opaque colour to
    /// other threads, and waking them costs many times more than the small shapes of a game.
    Bitmap coverage_;
    QImage coverageView_;
    QPainter painter_;
};

/// The bitmap's pixels, not a copy of them.
QImage viewOf(const Bitmap& bitmap);

}
