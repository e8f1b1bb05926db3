#include "platform/qt/Canvas.h"

#include <cmath>

namespace platform {
namespace {

constexpr auto pixelFormat = QImage::Format_ARGB32_Premultiplied;

QPointF toQt(Point point) {
    return {point.x, point.y};
}

QColor toQt(Colour colour) {
    return {colour.r, colour.g, colour.b, colour.a};
}

QPainterPath toQt(const Path& path) {
    QPainterPath outline;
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

QBrush withStops(QGradient&& gradient, const std::vector<GradientStop>& stops) {
    for (const GradientStop& stop : stops) gradient.setColorAt(std::clamp(stop.at, 0.0, 1.0), toQt(stop.colour));
    return gradient;
}

QBrush toQt(const Paint& paint) {
    if (const auto* linear = std::get_if<LinearGradient>(&paint)) {
        return withStops(QLinearGradient(toQt(linear->from), toQt(linear->to)), linear->stops);
    }
    if (const auto* radial = std::get_if<RadialGradient>(&paint)) {
        const Point focus = radial->focus.value_or(radial->centre);
        return withStops(QRadialGradient(toQt(radial->centre), radial->radius, toQt(focus)), radial->stops);
    }
    return toQt(std::get<Colour>(paint));
}

}

QImage viewOf(const Bitmap& bitmap) {
    return {reinterpret_cast<const uchar*>(bitmap.row(0)), bitmap.width(), bitmap.height(), pixelFormat};
}

Canvas::Canvas(Bitmap& target, const PixelRect& area, const Matrix& matrix)
    : image_(reinterpret_cast<uchar*>(target.edit(area) + std::size_t(area.y) * target.width() + area.x), area.width,
             area.height, qsizetype(target.width()) * 4, pixelFormat),
      painter_(&image_),
      matrix_(matrix.then(Matrix::translation(-area.x, -area.y))) {
    painter_.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
}

void Canvas::draw(const Drawing& drawing) {
    for (const Drawing::Step& step : drawing.steps()) std::visit([this](const auto& kind) { paint(kind); }, step);
}

void Canvas::draw(const Bitmap& bitmap) {
    painterWith(matrix_).drawImage(0, 0, viewOf(bitmap));
}

void Canvas::fill(const QPainterPath& outline, const Matrix& placement, Colour colour) {
    const QRectF box = outline.controlPointRect();
    if (visiblePart(placement.mapBounds({box.x(), box.y(), box.width(), box.height()})).isEmpty()) return;
    painterWith(placement.then(matrix_)).fillPath(outline, toQt(colour));
}

void Canvas::paint(const Drawing::Fill& step) {
    if (visiblePart(step.path.bounds()).isEmpty()) return;
    painterWith(matrix_).fillPath(toQt(step.path), toQt(step.paint));
}

void Canvas::paint(const Drawing::Stroke& step) {
    if (visiblePart(step.path.bounds().grown(2 * step.width)).isEmpty()) return;
    // As a filled outline, because the toolkit's own hairlines are uneven.
    QPainterPathStroker stroker;
    stroker.setWidth(step.width);
    stroker.setCapStyle(step.ends == LineEnds::Round    ? Qt::RoundCap
                        : step.ends == LineEnds::Square ? Qt::SquareCap
                                                        : Qt::FlatCap);
    stroker.setJoinStyle(step.ends == LineEnds::Round ? Qt::RoundJoin : Qt::MiterJoin);
    stroker.setCurveThreshold(0.02);
    painterWith(matrix_).fillPath(stroker.createStroke(toQt(step.path)), toQt(step.paint));
}

void Canvas::paint(const Drawing::Blurred& step) {
    const PixelRect visible = visiblePart(step.path.bounds().grown(step.blur));
    if (visible.isEmpty()) return;
    // A wide blur has no detail, so it is made small and enlarged. The small pixels are counted from the drawing's
    // origin, so that neighbouring canvases agree at their border.
    const double reach = step.blur * std::sqrt(std::abs(matrix_.a * matrix_.d - matrix_.b * matrix_.c));
    const double coarseness = std::max(1.0, std::floor(reach / 6));
    const Matrix fromSmall =
        Matrix::scaling(coarseness).then(Matrix::translation(std::round(matrix_.tx), std::round(matrix_.ty)));
    const Matrix toSmall = fromSmall.inverted();
    const PixelRect area = PixelRect::around(toSmall.mapBounds(visible.toRect()).grown(reach / coarseness + 3));
    const Matrix toArea = Matrix::translation(-area.x, -area.y);

    Bitmap soft(area.width, area.height);
    Canvas(soft, soft.rect(), matrix_.then(toSmall).then(toArea)).paint(Drawing::Fill{step.path, step.colour});
    const double box = reach / coarseness * 2 / 3;
    soft.blur(soft.rect(), box, box);
    painterWith(toArea.inverted().then(fromSmall)).drawImage(0, 0, viewOf(soft));
}

void Canvas::paint(const Drawing::Group& step) {
    const Matrix outer = matrix_, inner = step.matrix.then(outer);
    if (step.opacity >= 1 && !step.clip) {
        matrix_ = inner;
        draw(*step.drawing);
        matrix_ = outer;
        return;
    }
    const Rect painted = step.matrix.mapBounds(step.drawing->paintedBounds());
    const PixelRect area = visiblePart(step.clip ? painted.intersected(step.clip->bounds()) : painted);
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
    painter_.setOpacity(step.opacity);
    painterWith({}).drawImage(area.x, area.y, viewOf(layer));
    painter_.setOpacity(1);
}

PixelRect Canvas::visiblePart(const Rect& box) const {
    if (box.isEmpty()) return {};
    return PixelRect::around(matrix_.mapBounds(box)).grown(1).intersected({0, 0, image_.width(), image_.height()});
}

QPainter& Canvas::painterWith(const Matrix& m) {
    painter_.setTransform({m.a, m.b, m.c, m.d, m.tx, m.ty});
    return painter_;
}

}
