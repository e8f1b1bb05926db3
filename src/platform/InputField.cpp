/*
 * Keeps the text as one UTF-32 string, with the caret and the anchor as places between characters;
 * what lies between the two is the selection. Keys, typed text and presses of the pointer end in
 * moveCaret, which clamps the caret, restarts its blinking and redraws. Edits change the
 * characters first and then move the caret, since the redrawing reads both. A listener on the
 * frames blinks the caret while the field has the focus, and stops itself once the focus is gone.
 */
#include "platform/InputField.h"

#include <algorithm>
#include <cmath>

#include "platform/Inputs.h"
#include "platform/Runtime.h"
#include "platform/Utf8.h"

namespace platform {
namespace {

constexpr double caretWidth = 1.2;
constexpr Millis blinkTime = 530;

TextStyle oneLine(TextStyle style) {
    style.wrap = style.shrinkToFit = false;
    return style.aligned(VerticalAlign::Middle);
}

/// Line feeds, carriage returns and tabs are kept, for the program to act on.
bool isKept(char32_t character) {
    // Dropped are the control characters below U+0020 and from U+007F to U+009F, and the Unicode
    // separators for lines and paragraphs.
    const bool breaks = character == U'\n' || character == U'\r' || character == U'\t';
    return breaks ||
           (character >= 0x20 && (character < 0x7f || character >= 0xa0) && character != 0x2028 && character != 0x2029);
}

}

InputField::InputField(const TextStyle& style, const Rect& box, Colour selectionColour)
    : box_(box.size()), selectionColour_(selectionColour), label_(oneLine(style), {0, 0, 0, box.height}) {
    setPosition(box.topLeft());
    // The hit area lets the empty part of the box take presses too, and the mask cuts the line off
    // where it slides out of the box.
    hitArea = Rect{0, 0, box.width, box.height};
    mask = Path::rect(*hitArea);
    childrenTakePointer = false;
    addChild(line_);
    // The order of adding is the order of drawing: selection, text, caret.
    line_.addChild(selection_);
    line_.addChild(label_);
    line_.addChild(caretShape_);
    const double caretHeight = style.size * 1.2;
    caretShape_.setDrawing(
        Drawing().fill(Path::rect({0, (box.height - caretHeight) / 2, caretWidth, caretHeight}), style.colour));
    caretShape_.visible = false;
    on(Pointer::Down).always([this](PointerEvent& event) { press(event.stagePoint); });
    redraw();
}

InputField::~InputField() = default;

std::string InputField::text() const {
    return encodeUtf8(characters_);
}

// Neither applies maxChars nor emits changed.
void InputField::setText(std::string_view text) {
    characters_ = decodeUtf8(text);
    moveCaret(characters_.size(), Selection::Collapse);
}

void InputField::selectAll() {
    anchor_ = 0;
    moveCaret(characters_.size(), Selection::Extend);
}

void InputField::focus() {
    runtime().inputs().setFocus(this);
    blinking_ = onFrame([this] { blink(); });
    // Extending to where the caret already is keeps the selection and starts a fresh blink.
    moveCaret(caret_, Selection::Extend);
}

void InputField::dropFocus() {
    // The blinking also ends here when another field has taken the focus, which must then stay
    // with that field.
    if (hasFocus()) runtime().inputs().setFocus(nullptr);
    blinking_.stop();
    caretShape_.visible = selection_.visible = false;
}

bool InputField::hasFocus() const {
    return runtime().inputs().focus() == this;
}

void InputField::keyDown(const KeyEvent& event) {
    const auto [first, last] = std::minmax(anchor_, caret_);
    // Without Shift, an arrow key shrinks a selection to its end on that side: with 2 to 5
    // selected, Left goes to 2 and Right to 5.
    const bool collapses = first != last && !event.shift;
    const Selection selection = event.shift ? Selection::Extend : Selection::Collapse;
    switch (event.key) {
    // Places are unsigned, so the caret must not step below 0. A step past the end is clamped by
    // moveCaret.
    case Key::Left: return moveCaret(collapses ? first : caret_ - (caret_ > 0), selection);
    case Key::Right: return moveCaret(collapses ? last : caret_ + 1, selection);
    case Key::Home: return moveCaret(0, selection);
    case Key::End: return moveCaret(characters_.size(), selection);
    case Key::Backspace: return erase(Side::Before);
    case Key::Delete: return erase(Side::After);
    case Key::Enter: return;
    default: break;
    }
    if (event.ctrl && !event.alt) return command(event.key);
    // Some keyboards type with both held.
    if (event.ctrl == event.alt) type(event.text);
}

void InputField::command(Key letter) {
    // std::minmax returns references, so first and last follow the caret and the anchor. The text
    // must be copied before erase moves them.
    const auto [first, last] = std::minmax(anchor_, caret_);
    if (letter == Key{'A'}) selectAll();
    if (letter == Key{'V'}) type(device().clipboard());
    if ((letter == Key{'C'} || letter == Key{'X'}) && first != last) {
        device().setClipboard(encodeUtf8(characters_.substr(first, last - first)));
        if (letter == Key{'X'}) erase(Side::Before);
    }
}

void InputField::type(std::string_view text) {
    insert(decodeUtf8(text));
}

void InputField::insert(std::u32string typed) {
    std::erase_if(typed, [](char32_t character) { return !isKept(character); });
    // Input of which nothing is kept leaves the selection alone.
    if (typed.empty()) return;
    const std::size_t first = std::min(anchor_, caret_);
    characters_.erase(first, std::max(anchor_, caret_) - first);
    // The selection is gone by now, so its room counts as free. With maxChars 10 and 8 characters
    // left, 5 typed ones are cut to 2. The inner minimum keeps the subtraction from wrapping if
    // setText has put in more than maxChars.
    if (maxChars > 0) typed.resize(std::min(typed.size(), maxChars - std::min(maxChars, characters_.size())));
    characters_.insert(first, typed);
    moveCaret(first + typed.size(), Selection::Collapse);
    changed.emit();
}

void InputField::erase(Side side) {
    // With nothing selected, the anchor steps over one character: Backspace at 3 erases what lies
    // between 2 and 3. Where there is none to step over, nothing changes and changed is not
    // emitted.
    if (anchor_ == caret_)
        anchor_ = side == Side::After ? std::min(caret_ + 1, characters_.size()) : caret_ - (caret_ > 0);
    if (anchor_ == caret_) return;
    const std::size_t first = std::min(anchor_, caret_);
    characters_.erase(first, std::max(anchor_, caret_) - first);
    moveCaret(first, Selection::Collapse);
    changed.emit();
}

void InputField::moveCaret(std::size_t place, Selection selection) {
    caret_ = std::min(place, characters_.size());
    if (selection == Selection::Collapse) anchor_ = caret_;
    blinkStart_ = clockMs();
    redraw();
}

void InputField::press(Point stagePoint) {
    focus();
    moveCaret(placeAt(stagePoint), Selection::Collapse);
    // The anchor stays where the press put it while the caret follows the pointer, until the next
    // release.
    dragging_ = onPointerMove([this](PointerEvent& event) { moveCaret(placeAt(event.stagePoint), Selection::Extend); });
    release_ = onNextRelease([this](PointerEvent&) { dragging_.stop(); });
}

std::size_t InputField::placeAt(Point stagePoint) const {
    const double wanted = line_.fromStage(stagePoint).x;
    // A character's middle decides the side. With characters 10 wide, a press at 14 is past the
    // first middle, 5, but not the second, 15, and gives place 1.
    std::size_t place = 0;
    while (place < characters_.size() && (offsetOf(place) + offsetOf(place + 1)) / 2 < wanted) ++place;
    return place;
}

double InputField::offsetOf(std::size_t place) const {
    return textWidth(encodeUtf8(characters_.substr(0, place)), label_.style());
}

void InputField::blink() {
    if (!hasFocus()) return dropFocus();
    selection_.visible = true;
    // Shown in even spells, hidden in odd ones: 600 ms after the last move gives 1, hidden, and
    // 1100 ms gives 2, shown.
    caretShape_.visible = (clockMs() - blinkStart_) / blinkTime % 2 == 0;
}

void InputField::redraw() {
    label_.setText(text());
    const double width = label_.textWidth(), share = static_cast<int>(label_.style().align) / 2.0;
    label_.x = width * share;
    caretShape_.x = offsetOf(caret_);

    // A line that is too long slides, so that the caret stays in view.
    const double room = box_.width - caretWidth;
    const double inView = std::max(std::min<double>(line_.x, room - caretShape_.x), -caretShape_.x);
    // A line that fits gets its share of the spare room on its left: 40 wide in 100, with a share
    // of 0.5, it starts at 30.
    line_.x = width <= room ? (room - width) * share : std::clamp(inView, room - width, 0.0);

    const Rect caret = caretShape_.contentBounds();
    const double anchor = offsetOf(anchor_);
    // With the caret and the anchor at one place the width is 0.
    const Rect selected{std::min<double>(anchor, caretShape_.x), caret.y, std::abs(anchor - caretShape_.x),
                        caret.height};
    selection_.setDrawing(Drawing().fill(Path::rect(selected), selectionColour_));
}

}
