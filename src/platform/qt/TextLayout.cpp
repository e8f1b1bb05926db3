#include "platform/qt/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>
#include <unordered_map>
#include <vector>

#include <QGlyphRun>
#include <QGuiApplication>
#include <QHash>
#include <QLoggingCategory>
#include <QRawFont>
#include <QTextLayout>

#include "platform/qt/Canvas.h"
#include "platform/qt/PlainFaces.h"

namespace platform {

struct TextLayout::Span {
    int start, length;
    double size;
    Colour colour;
    bool underline;
};

namespace {

/// Text is laid out this much larger than it is, because the toolkit knows only whole sizes.
constexpr double magnified = 8;
constexpr double capHeight = 0.727;

QString family() {
    return QStringLiteral("Inter");
}

/// Fonts need an application object, also in a program that opens no window, and faces that swap no characters.
void needFonts() {
    [[maybe_unused]] static const bool ready = [] {
        if (!QGuiApplication::instance()) {
            static char name[] = "text", option[] = "-platform", offscreen[] = "offscreen";
            static char* arguments[] = {name, option, offscreen, nullptr};
            static int count = 3;
            QLoggingCategory::setFilterRules("*.warning=false");
            [[maybe_unused]] static const auto* const forTheWholeRun = new QGuiApplication(count, arguments);
        }
        dropSubstitutions(family(), allWeights);
        return true;
    }();
}

QFont fontFor(const TextStyle& style, double size) {
    QFont font(family());
    font.setPixelSize(std::max(1, qRound(size * magnified)));
    font.setWeight(QFont::Weight(style.weight));
    font.setHintingPreference(QFont::PreferNoHinting);
    if (style.letterSpacing != 0) font.setLetterSpacing(QFont::AbsoluteSpacing, style.letterSpacing * magnified);
    return font;
}

using GlyphOutlines = QHash<quint32, QPainterPath>;

GlyphOutlines& outlinesOf(const QRawFont& font) {
    // Never destroyed, because a font must not be released after the application object.
    static auto& fonts = *new QHash<QRawFont, GlyphOutlines>;
    return fonts[font];
}

/// The size of the largest letters in a line.
template <typename Spans>
double sizeOfLine(const QTextLine& line, const Spans& spans, double plainSize) {
    double size = 0;
    for (const auto& span : spans) {
        if (span.start < line.textStart() + line.textLength() && span.start + span.length > line.textStart()) {
            size = std::max(size, span.size);
        }
    }
    return size > 0 ? size : plainSize;
}

/// Breaks the lines again. The letters are shaped once for all the widths that are tried: the lines are only cleared
/// between them, within one layout, since a new layout would shape the whole text again.
template <typename Spans>
Size breakLines(QTextLayout& lines, const Spans& spans, const TextStyle& style, double width) {
    constexpr double endless = 1e6;
    Size size;
    lines.clearLayout();
    for (QTextLine line = lines.createLine(); line.isValid(); line = lines.createLine()) {
        line.setLineWidth(style.wrap && width > 0 ? std::min(width * magnified, endless) : endless);
        size.width = std::max(size.width, line.naturalTextWidth() / magnified);
        size.height += sizeOfLine(line, spans, style.size) * style.lineHeight;
    }
    return size;
}

/// How much of its size the text can keep in the box; 1 or more if it fits.
double room(Size text, Size box) {
    return std::min(box.width > 0 && text.width > 0 ? box.width / text.width : 1,
                    box.height > 0 && text.height > 0 ? box.height / text.height : 1);
}

/// What the lines broken only where the text breaks them foretell of its size in lines as wide as the box: each takes
/// as many lines as its width needs.
template <typename Spans>
Size foreseenSize(QTextLayout& lines, const Spans& spans, const TextStyle& style, double width) {
    constexpr double endless = 1e6;
    lines.clearLayout();
    for (QTextLine line = lines.createLine(); line.isValid(); line = lines.createLine()) line.setLineWidth(endless);
    Size size;
    for (int index = 0; index < lines.lineCount(); ++index) {
        const QTextLine line = lines.lineAt(index);
        const double natural = line.naturalTextWidth() / magnified;
        const double needed = width > 0 ? std::max(1.0, natural / width) : 1;
        size.width = std::max(size.width, width > 0 ? std::min(natural, width) : natural);
        size.height += sizeOfLine(line, spans, style.size) * style.lineHeight * needed;
    }
    return size;
}

/// Smaller letters also make longer lines, so wrapped text is tried at its size and then in steps of 4 percent, down to
/// 30 percent. A wider line never needs more lines, so the steps at which the text fits all follow those at which it
/// does not. At a smaller scale the lines are also longer and so fewer: the height goes about with the square of the
/// scale. So the search starts at the step that the square root of the foreseen room foretells, and widens its steps
/// away from there only as far as the first that fits needs, before halving: two or three layouts for most texts. The
/// lines are left laid out at the scale that is returned: the first that fits, or the smallest.
template <typename Spans>
std::pair<double, Size> largestWrappedFit(QTextLayout& lines, const Spans& spans, const TextStyle& style, Size box,
                                          Size foreseen) {
    std::vector<double> scales{1};
    for (double scale = 1; scale > 0.3;) scales.push_back(scale *= 0.96);
    const std::size_t last = scales.size() - 1;
    std::size_t laidOut = scales.size();
    Size size;
    const auto fits = [&](std::size_t step) {
        size = breakLines(lines, spans, style, box.width / scales[step]);
        laidOut = step;
        return room(size, box) >= scales[step];
    };
    const double foretold = std::sqrt(room(foreseen, box));
    std::size_t guess = 0;
    while (guess < last && scales[guess] > foretold) ++guess;
    // The first that fits lies in [low, high]; the smallest step stands in when none does.
    std::size_t low = 0, high = last;
    if (fits(guess)) {
        high = guess;
        for (std::size_t stride = 1; high > low;) {
            const std::size_t step = high > stride ? high - stride : 0;
            if (!fits(step)) {
                low = step + 1;
                break;
            }
            high = step;
            stride *= 2;
        }
    } else {
        low = std::min(guess + 1, last);
        for (std::size_t stride = 1; low < high;) {
            const std::size_t step = std::min(last, low - 1 + stride);
            if (step == last) break;
            if (fits(step)) {
                high = step;
                break;
            }
            low = step + 1;
            stride *= 2;
        }
    }
    while (low < high) {
        const std::size_t middle = (low + high) / 2;
        if (fits(middle))
            high = middle;
        else
            low = middle + 1;
    }
    if (laidOut != low) size = breakLines(lines, spans, style, box.width / scales[low]);
    return {scales[low], size};
}

/// Both kinds of alignment run from the start over the middle to the end.
template <typename Alignment>
double offset(Alignment alignment, double spare) {
    return spare * static_cast<int>(alignment) / 2;
}

}

TextLayout::TextLayout(const std::vector<TextRun>& runs, const TextStyle& style, Size box) {
    needFonts();
    QString text;
    std::vector<Span> spans;
    QList<QTextLayout::FormatRange> formats;
    for (const TextRun& run : runs) {
        const QString piece = QString::fromStdString(run.text).replace(u'\n', QChar::LineSeparator);
        const double size = std::max(1.0, run.size.value_or(style.size) + run.sizeChange);
        spans.push_back({int(text.size()), int(piece.size()), size, run.colour.value_or(style.colour), run.underline});
        if (runs.size() > 1 || size != style.size) {
            QTextCharFormat format;
            format.setFont(fontFor(style, size));
            formats.push_back({int(text.size()), int(piece.size()), format});
        }
        text += piece;
    }
    if (text.isEmpty()) return;

    QTextOption option;
    option.setUseDesignMetrics(true);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(Qt::LeftToRight);
    if (!style.wrap) option.setFlags(QTextOption::IncludeTrailingSpaces);
    QTextLayout lines(text, fontFor(style, style.size));
    lines.setTextOption(option);
    lines.setFormats(formats);
    lines.setCacheEnabled(true);
    lines.beginLayout();

    double scale = 1;
    Size size;
    if (style.shrinkToFit && style.wrap)
        std::tie(scale, size) =
            largestWrappedFit(lines, spans, style, box, foreseenSize(lines, spans, style, box.width));
    else
        size = breakLines(lines, spans, style, box.width);
    if (style.shrinkToFit) scale = std::min(scale, room(size, box));
    lines.endLayout();
    scale_ = scale;
    size = {size.width * scale, size.height * scale};
    bounds_ = {offset(style.align, box.width - size.width), offset(style.verticalAlign, box.height - size.height),
               size.width, size.height};
    placeMarks(lines, spans, style, box, scale);
}

void TextLayout::placeMarks(const QTextLayout& lines, const std::vector<Span>& spans, const TextStyle& style, Size box,
                            double scale) {
    const double unit = scale / magnified;
    double top = bounds_.y;
    // Most characters are a glyph each.
    marks_.reserve(lines.text().size());
    for (int index = 0; index < lines.lineCount(); ++index) {
        const QTextLine line = lines.lineAt(index);
        const double size = sizeOfLine(line, spans, style.size) * scale;
        // Capitals stand in the middle of their line, so that labels look centred.
        const double baseline = top + size * (style.lineHeight + capHeight) / 2;
        const double left = offset(style.align, box.width - line.naturalTextWidth() * unit);
        top += size * style.lineHeight;
        for (const Span& span : spans) {
            const int from = std::max(span.start, line.textStart());
            const int to = std::min(span.start + span.length, line.textStart() + line.textLength());
            if (from >= to) continue;
            for (const QGlyphRun& run : line.glyphRuns(from, to - from)) {
                const QRawFont font = run.rawFont();
                GlyphOutlines& outlines = outlinesOf(font);
                const auto glyphs = run.glyphIndexes();
                const auto places = run.positions();
                for (int i = 0; i < glyphs.size(); ++i) {
                    auto outline = outlines.constFind(glyphs[i]);
                    if (outline == outlines.cend()) outline = outlines.insert(glyphs[i], font.pathForGlyph(glyphs[i]));
                    const Point place{left + places[i].x() * unit, baseline + (places[i].y() - line.ascent()) * unit};
                    marks_.push_back({*outline, {unit, 0, 0, unit, place.x, place.y}, span.colour});
                }
            }
            if (span.underline) {
                QPainterPath rule;
                rule.addRect(line.cursorToX(from) * unit, size * 0.13,
                             (line.cursorToX(to) - line.cursorToX(from)) * unit, size * 0.075);
                marks_.push_back({rule, Matrix::translation(left, baseline), span.colour});
            }
        }
    }
}

std::shared_ptr<const TextLayout> laidOut(const std::vector<TextRun>& runs, const TextStyle& style, Size box) {
    struct Key {
        std::vector<TextRun> runs;
        TextStyle style;
        Size box;
        bool operator==(const Key&) const = default;
    };
    struct Hash {
        std::size_t operator()(const Key& key) const {
            std::size_t hash = std::hash<double>()(key.style.size) ^ std::hash<double>()(key.box.width) * 3 ^
                               std::hash<double>()(key.box.height) * 5;
            for (const TextRun& run : key.runs) hash = hash * 31 + std::hash<std::string>()(run.text);
            return hash;
        }
    };
    // A long text is seldom set twice, and would fill the memory.
    constexpr std::size_t longestKept = 200, mostKept = 1000;
    std::size_t length = 0;
    for (const TextRun& run : runs) length += run.text.size();
    if (length > longestKept) return std::make_shared<TextLayout>(runs, style, box);

    static std::unordered_map<Key, std::shared_ptr<const TextLayout>, Hash> kept;
    Key key{runs, style, box};
    if (const auto found = kept.find(key); found != kept.end()) return found->second;
    if (kept.size() >= mostKept) kept.clear();
    const auto layout = std::make_shared<const TextLayout>(runs, style, box);
    kept.emplace(std::move(key), layout);
    return layout;
}

void TextLayout::paint(Canvas& canvas) const {
    for (const Mark& mark : marks_) canvas.fill(mark.outline, mark.placement, mark.colour);
}

Path TextLayout::outline() const {
    if (outline_) return *outline_;
    Path& path = outline_.emplace();
    for (const Mark& mark : marks_) {
        const auto at = [&mark](int i) {
            return mark.placement.map({mark.outline.elementAt(i).x, mark.outline.elementAt(i).y});
        };
        if (mark.outline.isEmpty()) continue;
        for (int i = 0; i < mark.outline.elementCount(); ++i) {
            const QPainterPath::Element element = mark.outline.elementAt(i);
            if (element.isMoveTo()) (i > 0 ? path.close() : path).moveTo(at(i));
            if (element.isLineTo()) path.lineTo(at(i));
            if (element.isCurveTo()) path.cubicTo(at(i), at(i + 1), at(i + 2));
        }
        path.close();
    }
    return path;
}

}
