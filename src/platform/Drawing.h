#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/Colour.h"
#include "platform/Path.h"
#include "platform/TextStyle.h"

namespace platform {

struct GradientStop {
    double at;
    Colour colour;
};

struct LinearGradient {
    Point from, to;
    std::vector<GradientStop> stops;
};

struct RadialGradient {
    Point centre;
    double radius;
    std::vector<GradientStop> stops;
    /// Where the first stop lies, if not at the centre.
    std::optional<Point> focus;
};

using Paint = std::variant<Colour, LinearGradient, RadialGradient>;

enum class LineEnds { Round, Square, Flat };

/// A vector picture: a list of things to paint in order, sharp at any scale.
class Drawing {
public:
    struct Fill {
        Path path;
        Paint paint;
    };
    struct Stroke {
        Path path;
        Paint paint;
        double width;
        LineEnds ends;
    };
    struct Blurred {
        Path path;
        Colour colour;
        double blur;
    };
    struct Group {
        std::shared_ptr<const Drawing> drawing;
        Matrix matrix;
        double opacity;
        std::optional<Path> clip;
    };
    using Step = std::variant<Fill, Stroke, Blurred, Group>;
    /// A line of text, remembered after it became a path.
    struct Writing {
        std::string text;
        TextStyle style;
        Rect box;
    };

    Drawing& fill(Path path, Paint paint);
    /// Round ends come with round corners, the others with sharp ones.
    Drawing& stroke(Path path, Paint paint, double width, LineEnds ends = LineEnds::Round);
    /// A soft copy of the shape that fades out within `blur` of its edge: a shadow or a halo. It does not count
    /// toward `bounds`.
    Drawing& blurred(Path path, Colour colour, double blur);
    /// One line of plain text; the anchor is the point that the style's two alignments refer to.
    Drawing& text(std::string_view text, const TextStyle& style, Point anchor);
    Drawing& add(Drawing other, const Matrix& matrix = {}, double opacity = 1);
    Drawing& addClipped(Drawing other, Path clip);

    Rect bounds() const { return bounds_; }
    /// All that painting may touch.
    Rect paintedBounds() const { return paintedBounds_; }
    const std::vector<Step>& steps() const { return steps_; }
    /// The texts written by this drawing itself; those of the drawings added to it are in their groups.
    const std::vector<Writing>& writings() const { return writings_; }

private:
    Drawing& append(Step step, const Rect& solid, const Rect& painted);

    std::vector<Step> steps_;
    std::vector<Writing> writings_;
    Rect bounds_, paintedBounds_;
};

/// The outline of one line of plain text, to fill, stroke or blur; anchored like `Drawing::text`.
Path textPath(std::string_view text, const TextStyle& style, Point anchor);

}
