/*
 * Wraps an input field in a frame and a cover, and turns what is typed into a name that can be
 * stored. The field is either closed, with the cover taking the first press, or focused, with the
 * cover hidden; open() always passes through close() to start from the first state. On devices
 * other than a PC, focusing also borrows full screen, which is given back on a later release.
 */
#include "menus/results/NameField.h"

#include "art/Lettering.h"
#include "art/Panels.h"
#include "menus/results/PlayerName.h"
#include "platform/Runtime.h"
#include "platform/Utf8.h"
#include "shared/ControlSettings.h"

namespace {

constexpr platform::Millis focusDelay = 300;
constexpr platform::Millis shortestFullScreen = 2500;

}

// The text is inset by 12 on both sides, so an area 200 wide leaves 176 for the name. The cover is
// added last, to lie over the field.
NameField::NameField(const platform::Rect& area)
    : area_(area),
      frame_(add<Decoration>()),
      thename_(add<platform::InputField>(art::lettering::strong.sized(18).aligned(platform::VerticalAlign::Middle),
                                         platform::Rect{area.x + 12, area.y, area.width - 24, area.height})),
      thenamecover_(add<Cover>("thenamecover", area)) {
    thename_.name = "thename";
    thename_.changed.always([this] { takeLineBreaks(); });
    thenamecover_.onPress([this] { focus(); });
}

void NameField::open(const std::string& storedName, bool focusSoon) {
    close();
    // What the player confirms is what the field shows.
    thename_.setText(platform::plainLine(storedName));
    if (!focusSoon) return;
    // Keeps waiting if the field is not showing when the delay is over. focus() stops this
    // listener, so it takes effect once.
    focusing_ = platform::onFrame([this, due = platform::clockMs() + focusDelay] {
        if (platform::clockMs() > due && isShowing()) focus();
    });
}

// Full screen is not left here; that is up to the release that borrowFullScreen() listens for.
void NameField::close() {
    focusing_.stop();
    thename_.dropFocus();
    thenamecover_.visible = true;
    frame_.setDrawing(art::drawField(area_));
}

// Nothing is returned when cleaning changed the text, so the caller has to wait for another
// confirmation. An empty field counts as clean and comes back as an empty name.
std::optional<std::string> NameField::confirmedName() {
    const std::string clean = cleanPlayerName(thename_.text());
    if (clean == thename_.text()) return clean;
    thename_.setText(clean);
    return std::nullopt;
}

/// A line feed, a carriage return or a tab in the name is taken as OK: the first of each goes, and what is left is
/// cleaned as any name is.
void NameField::takeLineBreaks() {
    std::string name = thename_.text();
    bool found = false;
    for (const char lineBreak : {'\n', '\r', '\t'}) {
        if (const auto at = name.find(lineBreak); at != std::string::npos) {
            name.erase(at, 1);
            found = true;
        }
    }
    if (!found) return;
    // The text is put back before submitted() runs, so that a handler asking for confirmedName()
    // does not meet the line break. The handler must have been assigned, as calling an empty
    // std::function throws.
    thename_.setText(name);
    submitted();
}

void NameField::focus() {
    focusing_.stop();
    if (!C::isPC()) borrowFullScreen();
    thename_.focus();
    // With everything selected, typing replaces the stored name at once.
    thename_.selectAll();
    thenamecover_.visible = false;
    frame_.setDrawing(art::drawFocusedField(area_));
}

/// A touch device offers its keyboard only in full screen.
void NameField::borrowFullScreen() {
    // Set before the check, so focusing again in borrowed full screen extends the stay. Full
    // screen that was on already gets no listener and is left alone.
    leaveFullScreenAfter_ = platform::clockMs() + shortestFullScreen;
    if (platform::device().isFullScreen()) return;
    platform::device().setFullScreen(true);
    releases_ = platform::stage().on(platform::Pointer::Up).listen([this](platform::PointerEvent&) {
        // After focusing at 10000, a release at 12500 is still ignored and one at 12501 ends full
        // screen.
        if (platform::clockMs() <= leaveFullScreenAfter_) return;
        releases_.stop();
        leavingFullScreen_ = platform::onNextFrame([] { platform::device().setFullScreen(false); });
    });
}
