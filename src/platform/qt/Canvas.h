#pragma once

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include "platform/Bitmap.h"
#include "platform/Drawing.h"

namespace platform {

/// Paints vector things into an area of a bitmap.
class Canvas {
public:
    /// The area must lie within the bitmap. The matrix maps to the bitmap's pixels.
    Canvas(Bitmap& target, const PixelRect& area, const Matrix& matrix);

    void draw(const Drawing& drawing);
    void draw(const Bitmap& bitmap);
    /// The outline is given in units of its own, which `placement` maps to the canvas's.
    void fill(const QPainterPath& outline, const Matrix& placement, Colour colour);

private:
    void paint(const Drawing::Fill& step);
    void paint(const Drawing::Stroke& step);
    void paint(const Drawing::Blurred& step);
    void paint(const Drawing::Group& step);
    /// The pixels of the canvas that a box may touch.
    PixelRect visiblePart(const Rect& box) const;
    QPainter& painterWith(const Matrix& matrix);

    QImage image_;
    QPainter painter_;
    Matrix matrix_;
};

/// The bitmap's pixels, not a copy of them.
QImage viewOf(const Bitmap& bitmap);

}
