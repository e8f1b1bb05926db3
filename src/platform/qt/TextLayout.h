#pragma once

#include <QPainterPath>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Html.h"
#include "platform/Path.h"
#include "platform/TextStyle.h"

class QTextLayout;

namespace platform {

class Canvas;

/// Text broken into lines and set as outlines, so that it takes the same room at every scale.
class TextLayout {
public:
    TextLayout(const std::vector<TextRun>& runs, const TextStyle& style, Size box);

    /// Around the lines, in the box's coordinates.
    Rect bounds() const { return bounds_; }
    /// What fitting the box made of the size: 1 when the text fits as it is.
    double scale() const { return scale_; }
    void paint(Canvas& canvas) const;
    Path outline() const;

private:
    struct Mark {
        QPainterPath outline;
        Matrix placement;
        Colour colour;
    };
    struct Span;

    void placeMarks(const QTextLayout& lines, const std::vector<Span>& spans, const TextStyle& style, Size box,
                    double scale);

    std::vector<Mark> marks_;
    /// Made when it is first asked for, since most texts are only painted.
    mutable std::optional<Path> outline_;
    Rect bounds_;
    double scale_ = 1;
};

/// The same as a new layout. A game sets the same few labels again for every level and screen, so the layouts of short
/// texts are kept for the run.
std::shared_ptr<const TextLayout> laidOut(const std::vector<TextRun>& runs, const TextStyle& style, Size box);

}
