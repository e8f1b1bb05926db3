/*
 * Lists the texts that can be seen on the stage, with their size, weight and contrast.
 * surveyTexts() takes one picture and then walks the node tree, carrying matrix, opacity and clip
 * down from parent to child. Texts in nodes and writings inside drawings both end in note(), which
 * drops what is off the stage, faded out or covered and measures the rest against the picture.
 * Tree and picture must show the same moment, or the colours looked for will not be found.
 */
#include "support/TextSurvey.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <ostream>

#include "platform/Bitmap.h"
#include "platform/Screen.h"
#include "platform/Text.h"
#include "support/Driver.h"

using platform::Colour;
using platform::Drawing;
using platform::Matrix;
using platform::Node;
using platform::Point;
using platform::Rect;

namespace {

/// Pictures are taken at twice the stage, so that small letters still have pixels between them.
constexpr int sampling = 2;

// Relative luminance, from 0 for black to 1 for white. Alpha plays no part, so a translucent
// colour has to be mixed with its background first.
double luminance(Colour colour) {
    const auto linear = [](std::uint8_t channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.r) + 0.7152 * linear(colour.g) + 0.0722 * linear(colour.b);
}

// The order of the two does not matter. Black on white gives 1.05 / 0.05 = 21, equal colours give
// 1, and the added 0.05 keeps black from dividing by zero.
double contrastOf(Colour one, Colour other) {
    const double a = luminance(one) + 0.05, b = luminance(other) + 0.05;
    return std::max(a, b) / std::min(a, b);
}

/// The colour that most of the pixels just around the letters have: what they stand on.
Colour backgroundAround(const platform::Bitmap& picture, const Rect& letters, double margin) {
    const Rect area = letters.grown(margin);
    // From stage units to pixels, rounded outward and cut to the picture, so that pixel() is not
    // asked for a place outside it.
    const int left = std::max(0, int(area.x * sampling)), top = std::max(0, int(area.y * sampling));
    const int right = std::min(picture.width(), int(std::ceil(area.right() * sampling)));
    const int bottom = std::min(picture.height(), int(std::ceil(area.bottom() * sampling)));
    struct Bin {
        int count = 0;
        double r = 0, g = 0, b = 0;
    };
    std::map<int, Bin> bins;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            // The middle of the pixel, back in stage units: pixel 7 lies at 3.75. The letters' own
            // box is left out, so that their ink does not count as background.
            if (letters.contains({(x + 0.5) / sampling, (y + 0.5) / sampling})) continue;
            const Colour pixel = picture.pixel(x, y);
            // The top four bits of each channel make the key, so 12 34 56 in hex falls into bin
            // 135. Close shades, as in a gradient, are counted together, and the sums give their
            // average later.
            Bin& bin = bins[(pixel.r >> 4) << 8 | (pixel.g >> 4) << 4 | pixel.b >> 4];
            ++bin.count, bin.r += pixel.r, bin.g += pixel.g, bin.b += pixel.b;
        }
    }
    // Nothing was left to count, as when the letters fill the whole picture; without this, the
    // search below would read past the end of an empty map.
    if (bins.empty()) return platform::rgb(0xffffff);
    const Bin& most = std::max_element(bins.begin(), bins.end(), [](const auto& one, const auto& other) {
                          return one.second.count < other.second.count;
                      })->second;
    const auto channel = [&](double sum) { return std::uint8_t(std::lround(sum / most.count)); };
    return {channel(most.r), channel(most.g), channel(most.b), 255};
}

/// Whether any pixel within the letters has their colour: otherwise something covers them.
bool isUncovered(const platform::Bitmap& picture, const Rect& letters, Colour ink) {
    const int left = std::max(0, int(letters.x * sampling)), top = std::max(0, int(letters.y * sampling));
    const int right = std::min(picture.width(), int(std::ceil(letters.right() * sampling)));
    const int bottom = std::min(picture.height(), int(std::ceil(letters.bottom() * sampling)));
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const Colour pixel = picture.pixel(x, y);
            // A channel may be off by up to 24, which allows for softened edges: ink of 200
            // accepts 176 to 224. One such pixel is enough.
            if (std::max({std::abs(pixel.r - ink.r), std::abs(pixel.g - ink.g), std::abs(pixel.b - ink.b)}) <= 24)
                return true;
        }
    }
    return false;
}

// Holds the picture and the app by reference, so both must outlive the walk; found grows in the
// order in which the tree is visited.
struct Surveyor {
    const platform::Bitmap& picture;
    const Node& app;
    Rect stage;
    std::vector<ShownText> found{};

    /// Game pixels per unit of the node's own, upward.
    double scaleOf(const Matrix& toStage) const {
        // Two points one unit apart go to the stage and back into the app's units. Taking their
        // distance cancels any shift and leaves the scale alone.
        const Point top = app.fromStage(toStage.map({0, 0})), bottom = app.fromStage(toStage.map({0, 1}));
        return std::hypot(bottom.x - top.x, bottom.y - top.y);
    }

    /// Whether something that takes the pointer lies over the middle of the letters: a window, an overlay, a card.
    static bool isCovered(const Node& owner, const Rect& letters) {
        const Node* const top = platform::stage().hitTest(letters.centre());
        // A hit on something that contains the owner is no cover, since the text lies inside it.
        if (!top || top->contains(owner)) return false;
        std::vector<const Node*> above{top}, below{&owner};
        while (above.back()->parent()) above.push_back(above.back()->parent());
        while (below.back()->parent()) below.push_back(below.back()->parent());
        // Down from the stage to where the two lines part: the later child is painted over the earlier.
        auto one = above.rbegin(), other = below.rbegin();
        while (one + 1 != above.rend() && other + 1 != below.rend() && *(one + 1) == *(other + 1)) ++one, ++other;
        const auto& children = (*one)->children();
        const auto placeOf = [&](const Node* child) { return std::find(children.begin(), children.end(), child); };
        // If the owner's line ends at the shared node, the hit is one of its own descendants and
        // covers nothing.
        return other + 1 != below.rend() && placeOf(*(one + 1)) > placeOf(*(other + 1));
    }

    void note(const Node& owner, std::string text, const std::string& path, double size, bool bold, Colour colour,
              bool marked, const Rect& onStage, double opacity) {
        const Rect seen = onStage.intersected(stage);
        if (seen.isEmpty() || opacity < 0.05 || isCovered(owner, seen)) return;
        // The margin is 0.3 of the letter size, turned from game pixels into stage units: size 20
        // is 6 game pixels, or 12 units where the app is shown at double size.
        const Colour under = backgroundAround(picture, seen, std::max(2.0, size * 0.3 / scaleOf(Matrix{})));
        // The colour that the letters should have in the picture once their opacity lets the
        // background through; both the search for ink and the contrast use it.
        const Colour ink = under.mixed(colour, colour.a / 255.0 * opacity);
        if (!isUncovered(picture, seen, ink)) return;
        found.push_back({std::move(text), path, size, bold, contrastOf(ink, under), marked});
    }

    void visit(const Node& node, const Matrix& parent, double opacity, const Rect& clip, const std::string& path) {
        // A hidden node hides its children too, so the whole branch is left out.
        if (!node.visible) return;
        const Matrix toStage = node.matrix().then(parent);
        const double alpha = opacity * node.alpha;
        Rect within = clip;
        // A mask cuts by its bounding box, whatever its shape.
        if (node.mask) within = within.intersected(toStage.mapBounds(node.mask->bounds()));
        const std::string here = node.name.empty() ? path : path + "/" + node.name;

        if (const auto* text = dynamic_cast<const platform::Text*>(&node)) {
            const Rect box = toStage.mapBounds(text->textBounds());
            // Text whose middle is clipped away counts as not shown, even if an edge of it still
            // peeks out.
            if (within.contains(box.centre())) {
                const double scale = scaleOf(toStage) * text->shrinkage();
                const bool bold = text->style().weight >= platform::Weight::Bold;
                for (const platform::TextRun& run : text->runs()) {
                    if (run.text.find_first_not_of(" \n\u00a0") == std::string::npos) continue;
                    // A run without a size of its own takes the style's: 20 with a change of -4 at
                    // scale 0.5 is noted as 8.
                    const double size = (run.size.value_or(text->style().size) + run.sizeChange) * scale;
                    // A run with its own colour is noted as marked. The runs of a text share its
                    // whole box, so background and cover are judged for all of it.
                    note(node, run.text, here, size, bold, run.colour.value_or(text->style().colour),
                         run.colour.has_value(), box.intersected(within), alpha);
                }
            }
        }
        if (const auto* shape = dynamic_cast<const platform::Shape*>(&node))
            visitDrawing(node, shape->drawing(), toStage, alpha, within, here);
        for (const Node* child : node.children()) visit(*child, toStage, alpha, within, here);
    }

    // Nested groups pass their matrix, opacity and clip down just as nodes do, but the owner stays
    // the same, because the cover test needs a node of the tree.
    void visitDrawing(const Node& owner, const Drawing& drawing, const Matrix& toStage, double opacity,
                      const Rect& clip, const std::string& path) {
        for (const Drawing::Writing& writing : drawing.writings()) {
            const Rect box = toStage.mapBounds(writing.box);
            if (!clip.contains(box.centre())) continue;
            note(owner, writing.text, path, writing.style.size * scaleOf(toStage),
                 writing.style.weight >= platform::Weight::Bold, writing.style.colour, false, box.intersected(clip),
                 opacity);
        }
        for (const Drawing::Step& step : drawing.steps()) {
            if (const auto* group = std::get_if<Drawing::Group>(&step)) {
                const Matrix inner = group->matrix.then(toStage);
                const Rect within = group->clip ? clip.intersected(toStage.mapBounds(group->clip->bounds())) : clip;
                visitDrawing(owner, *group->drawing, inner, opacity * group->opacity, within, path);
            }
        }
    }
};

}

std::vector<ShownText> surveyTexts(const Driver& play) {
    const platform::Size stage = play.device().stageSize();
    const platform::Bitmap picture = play.picture(int(stage.width) * sampling, int(stage.height) * sampling);
    const Rect whole{0, 0, stage.width, stage.height};
    Surveyor surveyor{picture, play.app(), whole};
    // The walk starts at the stage, not at the app, so that whatever else hangs on the stage is
    // surveyed too.
    surveyor.visit(platform::stage(), {}, 1, whole, "");
    return surveyor.found;
}

// Prints, for example, "Play" at /menu: 14.0 px bold, 4.50:1.
std::ostream& operator<<(std::ostream& out, const ShownText& text) {
    char figures[48];
    std::snprintf(figures, sizeof figures, "%.1f px%s, %.2f:1", text.size, text.bold ? " bold" : "", text.contrast);
    return out << '"' << text.text << "\" at " << text.path << ": " << figures;
}
