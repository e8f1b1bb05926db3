/*
 * Keeps a node's runs, style and box, and sets them as lines only when a measure or painting asks.
 * Setters that find a real change drop the layout through invalidate(), and layout() makes it
 * again from all three. The two free functions lay plain text out afresh on each call and keep
 * nothing.
 */
#include "platform/Text.h"

#include "platform/qt/TextLayout.h"

namespace platform {
namespace {

// Empty text gives no runs rather than one empty run, which is what paintedBounds() tests for.
std::vector<TextRun> plainRuns(std::string_view text) {
    if (text.empty()) return {};
    return {TextRun{std::string(text)}};
}

}

double textWidth(std::string_view text, const TextStyle& style) {
    return laidOut(plainRuns(text), style, {})->bounds().width;
}

Path textPath(std::string_view text, const TextStyle& style, Point anchor) {
    return laidOut(plainRuns(text), style, {})->outline().transformed(Matrix::translation(anchor.x, anchor.y));
}

Text::Text(const TextStyle& style, const Rect& box, std::string_view text)
    : style_(style), box_(box.size()), runs_(plainRuns(text)) {
    setPosition(box.topLeft());
    takesPointer = false;
}

Text::~Text() = default;

void Text::setText(std::string_view text) {
    setRuns(plainRuns(text));
}

void Text::setHtml(std::string_view html) {
    setRuns(parseHtml(html));
}

std::string Text::text() const {
    std::string all;
    for (const TextRun& run : runs_) all += run.text;
    return all;
}

void Text::setRuns(std::vector<TextRun> runs) {
    if (runs == runs_) return;
    runs_ = std::move(runs);
    invalidate();
}

void Text::setStyle(const TextStyle& style) {
    // The exchange stores the new style and hands back the old one to compare.
    if (std::exchange(style_, style) != style) invalidate();
}

void Text::setBox(Size box) {
    if (std::exchange(box_, box) != box) invalidate();
}

double Text::textWidth() const {
    return layout().bounds().width;
}

double Text::textHeight() const {
    return layout().bounds().height;
}

Rect Text::textBounds() const {
    return layout().bounds();
}

double Text::shrinkage() const {
    return layout().scale();
}

Rect Text::contentBounds() const {
    const Rect box{0, 0, box_.width, box_.height};
    return box.isEmpty() ? layout().bounds() : box;
}

// The margin follows the style's own size, 4.9 units at the default 14, even where the text was
// shrunk.
Rect Text::paintedBounds() const {
    // Accents and the tails of letters may reach beyond their line.
    return runs_.empty() ? Rect{} : layout().bounds().grown(style_.size * 0.35);
}

void Text::paint(Canvas& canvas) const {
    layout().paint(canvas);
}

const TextLayout& Text::layout() const {
    if (!layout_) layout_ = laidOut(runs_, style_, box_);
    return *layout_;
}

void Text::invalidate() {
    // Dropped first, so that a measure taken during contentChanged() is of the new content.
    layout_.reset();
    contentChanged();
}

}
