/*
 * Builds a picture as a list of steps together with two boxes, one for solid shapes and one for
 * everything that painting may touch. Every kind of step works out its boxes and goes through
 * `append`, which keeps list and boxes in agreement. Text becomes a filled path, and an added
 * drawing becomes a group with a shared, unchanging copy.
 */
#include "platform/Drawing.h"

namespace platform {

Drawing& Drawing::fill(Path path, Paint paint) {
    const Rect box = path.bounds();
    return append(Fill{std::move(path), std::move(paint)}, box, box);
}

Drawing& Drawing::stroke(Path path, Paint paint, double width, LineEnds ends) {
    if (path.segments().empty() || !(width > 0)) return *this;
    const Rect box = path.bounds();
    // Sharp corners reach beyond half the width: a width of 3 leaves a margin of 6, against 1.5
    // for round ones.
    const double sharpestCorner = ends == LineEnds::Round ? width / 2 : 2 * width;
    return append(Stroke{std::move(path), std::move(paint), width, ends}, box.grown(width / 2),
                  box.grown(sharpestCorner));
}

Drawing& Drawing::blurred(Path path, Colour colour, double blur) {
    if (path.segments().empty()) return *this;
    const Rect box = path.bounds().grown(blur * 1.25);
    return append(Blurred{std::move(path), colour, blur}, {}, box);
}

Drawing& Drawing::text(std::string_view text, const TextStyle& style, Point anchor) {
    Path outline = textPath(text, style, anchor);
    // Remembered even if the outline is empty, as when `append` then drops the fill.
    writings_.push_back({std::string(text), style, outline.bounds()});
    return fill(std::move(outline), style.colour);
}

Drawing& Drawing::add(Drawing other, const Matrix& matrix, double opacity) {
    // Both boxes are taken before `other` is moved from.
    const Rect solid = matrix.mapBounds(other.bounds_), painted = matrix.mapBounds(other.paintedBounds_);
    return append(Group{std::make_shared<Drawing>(std::move(other)), matrix, opacity, {}}, solid, painted);
}

Drawing& Drawing::addClipped(Drawing other, Path clip) {
    const Rect box = clip.bounds();
    const Rect solid = other.bounds_.intersected(box), painted = other.paintedBounds_.intersected(box);
    return append(Group{std::make_shared<Drawing>(std::move(other)), {}, 1, std::move(clip)}, solid, painted);
}

Drawing& Drawing::append(Step step, const Rect& solid, const Rect& painted) {
    // A step that can touch nothing is dropped, such as a group wholly outside its clip.
    if (painted.isEmpty()) return *this;
    steps_.push_back(std::move(step));
    bounds_ = bounds_.united(solid);
    paintedBounds_ = paintedBounds_.united(painted);
    return *this;
}

}
