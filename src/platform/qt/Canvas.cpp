/*
 * Turns a list of drawing steps into pixels of a bitmap. Fills and strokes both end as outlines in
 * one shared routine, where the toolkit rasterises a shape's coverage in white and the ink is then
 * laid over the target through it. Blurs, and groups that are faded or clipped, are first painted
 * on bitmaps of their own and then blended in. Successive fills share the coverage buffer, which
 * has to be clear between them, and a plain group swaps the current matrix while its steps are
 * drawn.
 */
#include "platform/qt/Canvas.h"

#include <cmath>

#include "platform/paint/Ink.h"
#include "platform/paint/Resampler.h"

namespace platform {
namespace {

constexpr auto pixelFormat = QImage::Format_ARGB32_Premultiplied;

QPointF toQt(Point point) {
    return {point.x, point.y};
}

// Both kinds of matrix take x to a * x + c * y + tx, so the members pass across in order.
QTransform toQt(const Matrix& m) {
    return {m.a, m.b, m.c, m.d, m.tx, m.ty};
}

QPainterPath toQt(const Path& path) {
    QPainterPath outline;
    // A path's default rule is odd-even, which would leave holes where parts of an outline
    // overlap.
    outline.setFillRule(Qt::WindingFill);
    for (const Path::Segment& s : path.segments()) {
        switch (s.kind) {
        case Path::Segment::Move: outline.moveTo(toQt(s.to)); break;
        case Path::Segment::Line: outline.lineTo(toQt(s.to)); break;
        case Path::Segment::Cubic: outline.cubicTo(toQt(s.control1), toQt(s.control2), toQt(s.to)); break;
        case Path::Segment::Close: outline.closeSubpath(); break;
        }
    }
    return outline;
}

// The image borrows the bitmap's memory, so it must not outlive the bitmap.
QImage editableView(Bitmap& bitmap) {
    return {reinterpret_cast<uchar*>(bitmap.edit(bitmap.rect())), bitmap.width(), bitmap.height(), pixelFormat};
}

}

QImage viewOf(const Bitmap& bitmap) {
    return {reinterpret_cast<const uchar*>(bitmap.row(0)), bitmap.width(), bitmap.height(), pixelFormat};
}

Canvas::Canvas(Bitmap& target, const PixelRect& area, const Matrix& matrix)
    : target_(target),
      area_(area),
      matrix_(matrix),
      coverage_(area.width, area.height),
      coverageView_(editableView(coverage_)),
      painter_(&coverageView_) {
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setCompositionMode(QPainter::CompositionMode_Source);
}

void Canvas::draw(const Drawing& drawing) {
    for (const Drawing::Step& step : drawing.steps()) std::visit([this](const auto& kind) { paint(kind); }, step);
}

void Canvas::fill(const QPainterPath& outline, const Matrix& placement, Colour colour) {
    fill(outline, placement.then(matrix_), Ink(colour, {}));
}

void Canvas::fill(const QPainterPath& outline, const Matrix& toPixels, const Ink& ink) {
    using namespace pixels;
    const QRectF box = outline.controlPointRect();
    const PixelRect part = visiblePart(toPixels.mapBounds({box.x(), box.y(), box.width(), box.height()}));
    if (part.isEmpty()) return;
    // The coverage buffer's first pixel is the area's corner: with the area at x = 100, bitmap
    // column 130 is covered in column 30.
    painter_.setTransform(toQt(toPixels.then(Matrix::translation(-area_.x, -area_.y))));
    // One brush for all, which the toolkit then need not take up again for every letter.
    static const QBrush coverBrush(Qt::white);
    painter_.fillPath(outline, coverBrush);

    Pixel* const first = target_.edit(part);
    Pixel* const firstCover = coverage_.edit({});
    for (int y = part.y; y < part.bottom(); ++y) {
        Pixel* const row = first + std::size_t(y) * target_.width() + part.x;
        Pixel* const covers = firstCover + std::size_t(y - area_.y) * area_.width + part.x - area_.x;
        forEachQuad(part.width, [&](int x, int count) {
            const Quad cover = load(covers + x, count) >> 24;
            // This leaves just the current group of up to four pixels, not the row.
            if (isZero(cover)) return;
            store(row + x, over(scaled(ink.at(part.x + x, y), cover), load(row + x, count)), count);
            // Wiped as it is used, so that the next fill starts clear. Coverage painted outside
            // `part` would stay behind and show in a later shape.
            store(covers + x, Quad{}, count);
        });
    }
}

void Canvas::paint(const Drawing::Fill& step) {
    if (visiblePart(matrix_.mapBounds(step.path.bounds())).isEmpty()) return;
    fill(toQt(step.path), matrix_, Ink(step.paint, matrix_));
}

void Canvas::paint(const Drawing::Stroke& step) {
    // Mitred corners and square ends reach further than half the width, so the box is grown
    // generously before anything is skipped.
    if (visiblePart(matrix_.mapBounds(step.path.bounds().grown(2 * step.width))).isEmpty()) return;
    // As a filled outline, because the toolkit's own hairlines are uneven.
    QPainterPathStroker stroker;
    stroker.setWidth(step.width);
    stroker.setCapStyle(step.ends == LineEnds::Round    ? Qt::RoundCap
                        : step.ends == LineEnds::Square ? Qt::SquareCap
                                                        : Qt::FlatCap);
    stroker.setJoinStyle(step.ends == LineEnds::Round ? Qt::RoundJoin : Qt::MiterJoin);
    // The stroker works in the drawing's units, before the matrix enlarges its errors: at a scale
    // of 10, 0.02 becomes a fifth of a pixel.
    stroker.setCurveThreshold(0.02);
    fill(stroker.createStroke(toQt(step.path)), matrix_, Ink(step.paint, matrix_));
}

void Canvas::paint(const Drawing::Blurred& step) {
    const PixelRect visible = visiblePart(matrix_.mapBounds(step.path.bounds().grown(step.blur)));
    if (visible.isEmpty()) return;
    // A wide blur has no detail, so it is made small and enlarged. The small pixels are counted from the drawing's
    // origin, so that neighbouring canvases agree at their border.
    const double reach = step.blur * std::sqrt(std::abs(matrix_.a * matrix_.d - matrix_.b * matrix_.c));
    // A reach of 20 pixels gives floor(3.33) = 3, so the blur spans 6.7 small pixels; below 12 it
    // stays at full size.
    const double coarseness = std::max(1.0, std::floor(reach / 6));
    // It just scales and shifts, even where the drawing is turned. With a coarseness of 1 the
    // rounded shift puts small pixels exactly on the bitmap's.
    const Matrix fromSmall =
        Matrix::scaling(coarseness).then(Matrix::translation(std::round(matrix_.tx), std::round(matrix_.ty)));
    const Matrix toSmall = fromSmall.inverted();
    // The margin takes in what blurs into view from outside, and the neighbours that enlarging
    // reads.
    const PixelRect area = PixelRect::around(toSmall.mapBounds(visible.toRect()).grown(reach / coarseness + 3));
    const Matrix toArea = Matrix::translation(-area.x, -area.y);

    Bitmap soft(area.width, area.height);
    Canvas(soft, soft.rect(), matrix_.then(toSmall).then(toArea)).paint(Drawing::Fill{step.path, step.colour});
    const double box = reach / coarseness * 2 / 3;
    soft.blur(soft.rect(), box, box);
    Bitmap enlarged(visible.width, visible.height);
    resample(soft, toArea.inverted().then(fromSmall), enlarged, visible.x, visible.y);
    target_.blend(enlarged, visible.x, visible.y);
}

void Canvas::paint(const Drawing::Group& step) {
    const Matrix outer = matrix_, inner = step.matrix.then(outer);
    if (step.opacity >= 1 && !step.clip) {
        matrix_ = inner;
        draw(*step.drawing);
        // The steps after this group still need the outer matrix.
        matrix_ = outer;
        return;
    }
    // The clip is in the coordinates around the group, so the group's own matrix moves its
    // contents but not the clip.
    const Rect painted = step.matrix.mapBounds(step.drawing->paintedBounds());
    const PixelRect area = visiblePart(outer.mapBounds(step.clip ? painted.intersected(step.clip->bounds()) : painted));
    if (area.isEmpty()) return;
    const Matrix toLayer = Matrix::translation(-area.x, -area.y);
    Bitmap layer(area.width, area.height);
    layer.draw(*step.drawing, inner.then(toLayer));
    if (step.clip) {
        // The toolkit's own clipping has jagged edges.
        Bitmap mask(area.width, area.height);
        mask.draw(Drawing().fill(*step.clip, rgb(0xffffff)), outer.then(toLayer));
        layer.keepThrough(mask);
    }
    // Fading the whole layer at once keeps overlaps even: two opaque shapes at 0.5 stay at 0.5
    // where they cross, not 0.75.
    target_.blend(layer, area.x, area.y, step.opacity);
}

PixelRect Canvas::visiblePart(const Rect& box) const {
    // An empty box is caught first, because the extra pixel of margin would make it cover
    // something.
    return box.isEmpty() ? PixelRect{} : PixelRect::around(box).grown(1).intersected(area_);
}

}
