#pragma once

#include <string>
#include <string_view>

#include "platform/Text.h"

namespace platform {

/// One line of text that the player edits, with caret, selection, paste and accented input. It draws no frame.
/// Enter types nothing: like every key it goes to the program's key handlers. A tab, or a line break that is pasted or
/// comes from an on-screen keyboard, enters the text like any other character.
class InputField : public Node {
public:
    InputField(const TextStyle& style, const Rect& box, Colour selectionColour = rgb(0x3399ff, 0.35));
    ~InputField() override;

    /// In characters; 0 is no limit.
    std::size_t maxChars = 0;
    /// The player changed the text.
    Signal<> changed;

    std::string text() const;
    /// The caret goes to the end.
    void setText(std::string_view text);
    void selectAll();

    /// The field keeps the focus until it is hidden or another one takes it.
    void focus();
    void dropFocus();
    bool hasFocus() const;

    /// How the runtime hands it the keyboard.
    void keyDown(const KeyEvent& event);
    void type(std::string_view text);

private:
    void command(Key letter);
    void insert(std::u32string typed);
    /// With nothing selected, the character before the caret or the one after it goes.
    enum class Side { Before, After };
    void erase(Side side);
    /// Whether the selection keeps its other end, or shrinks to the caret.
    enum class Selection { Collapse, Extend };
    void moveCaret(std::size_t place, Selection selection);
    void press(Point stagePoint);
    std::size_t placeAt(Point stagePoint) const;
    double offsetOf(std::size_t place) const;
    void blink();
    void redraw();

    Size box_;
    Colour selectionColour_;
    std::u32string characters_;
    std::size_t caret_ = 0, anchor_ = 0;
    long long blinkStart_ = 0;
    Node line_;
    Shape selection_, caretShape_;
    Text label_;
    Listener blinking_, dragging_, release_;
};

}
