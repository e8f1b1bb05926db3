/*
 * Feeds simulated mouse, finger and key input into the running program, finds nodes on the stage
 * by path or by text, and reads back texts and pictures. The simple inputs go straight to the
 * runtime's input object; the composite ones, such as click, drag and key, are built from them and
 * run frames in between so that the program can react. With the touch option set, the left button
 * becomes finger 0, whose state and position live in the shared Run. Lookups that need a result
 * throw with the texts now showing.
 */
#include <cctype>
#include <stdexcept>
#include <utility>

#include "platform/Screen.h"
#include "platform/Text.h"
#include "platform/Utf8.h"
#include "support/DriverRun.h"

using platform::MouseButton;
using platform::Node;
using platform::TouchEvent;

namespace {

/// Topmost first.
Node* findShowing(Node& node, const std::function<bool(Node&)>& matches) {
    // A hidden node hides its whole subtree, so a visible child of a hidden parent is not found
    // either.
    if (!node.visible) return nullptr;
    // Children are tried last to first, and before their parent, so where several nodes match, the
    // deepest one on top wins.
    for (auto child = node.children().rbegin(); child != node.children().rend(); ++child) {
        if (Node* found = findShowing(**child, matches)) return found;
    }
    return matches(node) ? &node : nullptr;
}

// Takes one path segment at a time, and a segment may match at any depth below the one before. For
// "menu/ok" it finds a node "menu" and then looks for "ok" within it; if that fails, the lambda
// returns false and the search goes on to the next "menu". The result of findShowing is dropped
// because it is the node of the first segment, while `found` holds that of the last.
Node* findByPath(Node& within, std::string_view path) {
    const std::size_t slash = path.find('/');
    Node* found = nullptr;
    findShowing(within, [&](Node& node) {
        if (node.name != path.substr(0, slash)) return false;
        found = slash == std::string_view::npos ? &node : findByPath(node, path.substr(slash + 1));
        return found != nullptr;
    });
    return found;
}

Node& required(Node* node, std::string_view description, const Driver& driver) {
    if (!node)
        throw std::runtime_error("\"" + std::string(description) + "\" is not showing, only:\n" + driver.texts());
    return *node;
}

void collectTexts(const Node& node, std::string& lines) {
    if (!node.visible) return;
    if (const auto* text = dynamic_cast<const platform::Text*>(&node); text && !text->runs().empty()) {
        lines += (lines.empty() ? "" : "\n") + text->text();
    }
    for (const Node* child : node.children()) collectTexts(*child, lines);
}

}

void Driver::moveTo(Point point) {
    // Remembered in touch mode too, because press and release take the finger's position from
    // here. While no finger is down, a move sends no event.
    run_->pointer = point;
    if (!options_.touch) return run_->runtime.inputs().movePointer(point);
    if (run_->fingerIsDown) touch(TouchEvent::Move, 0, point);
}

void Driver::press(MouseButton button) {
    if (!options_.touch || button != MouseButton::Left) return run_->runtime.inputs().press(button);
    // The exchange makes a second press without a release send nothing, so the program never gets
    // two Downs in a row for this finger.
    if (!std::exchange(run_->fingerIsDown, true)) touch(TouchEvent::Down, 0, run_->pointer);
}

void Driver::release(MouseButton button) {
    if (!options_.touch || button != MouseButton::Left) return run_->runtime.inputs().release(button);
    if (std::exchange(run_->fingerIsDown, false)) touch(TouchEvent::Up, 0, run_->pointer);
}

void Driver::wheel(int delta) {
    run_->runtime.inputs().turnWheel(delta);
}

void Driver::touch(TouchEvent::Phase phase, int id, Point point) {
    run_->runtime.inputs().touch({phase, id, point});
}

bool Driver::keyDown(platform::KeyEvent event) {
    // Must come before the key is delivered: the key may end a pause, and noteInputGate can only
    // see a pause that still lasts.
    noteInputGate();
    return run_->runtime.inputs().pressKey(std::move(event));
}

void Driver::keyUp(platform::KeyEvent event) {
    run_->runtime.inputs().releaseKey(std::move(event));
}

void Driver::click(Point point, MouseButton button) {
    moveTo(point);
    press(button);
    frames();
    release(button);
    frames();
}

void Driver::drag(Point from, Point to, int steps) {
    moveTo(from);
    press();
    frames();
    for (int step = 1; step <= steps; ++step) {
        // The factor 1.0 keeps the division from being done in integers. With 4 steps from x = 0
        // to x = 100 the pointer stops at 25, 50, 75 and 100, so the last step lands exactly on
        // `to`.
        moveTo(from + (to - from) * (1.0 * step / steps));
        frames();
    }
    release();
    frames();
}

void Driver::key(platform::KeyEvent event) {
    keyDown(event);
    frames();
    keyUp(event);
    frames();
}

void Driver::type(std::string_view text) {
    for (const char32_t character : platform::decodeUtf8(text)) {
        // The range check comes first because isalpha is undefined for values that do not fit an
        // unsigned char. An "a" is sent as key A with the text "a"; a digit or "é" is sent as
        // Other with its text.
        const bool isLetter = character < 128 && std::isalpha(int(character));
        key({isLetter ? platform::Key{std::toupper(int(character))} : platform::Key::Other,
             platform::encodeUtf8({&character, 1})});
    }
}

Node* Driver::find(std::string_view path) const {
    return findByPath(platform::stage(), path);
}

Driver::Point Driver::centreOf(std::string_view path) const {
    const Node& control = required(find(path), path, *this);
    return control.toStage(control.bounds().centre());
}

void Driver::click(std::string_view path, MouseButton button) {
    const Point point = centreOf(path);
    const Node* const hit = platform::stage().hitTest(point);
    // Something else may cover the control's centre, and a click would then silently go there. The
    // second find can be dereferenced because centreOf has already thrown if the path leads
    // nowhere.
    if (!hit || !find(path)->contains(*hit)) {
        throw std::runtime_error("\"" + std::string(path) + "\" does not take the pointer; there is \"" +
                                 (hit ? hit->name : "nothing") + "\"");
    }
    click(point, button);
}

void Driver::clickText(std::string_view text) {
    const auto readsSo = [text](Node& node) {
        const auto* const label = dynamic_cast<const platform::Text*>(&node);
        return label && label->text() == text;
    };
    const Node& label = required(findShowing(platform::stage(), readsSo), text, *this);
    // Aims at the painted text and not at the middle of the node's bounds. Unlike a click by path,
    // this does not check what lies on top.
    click(label.toStage(label.paintedBounds().centre()));
}

std::string Driver::texts(std::string_view path) const {
    std::string lines;
    collectTexts(path.empty() ? platform::stage() : required(find(path), path, *this), lines);
    return lines;
}

platform::Bitmap Driver::picture(int width, int height) const {
    platform::Bitmap window(width, height);
    // A new Screen for each picture keeps nothing from earlier ones, which is what lets
    // Monkey::look use the result as a reference.
    platform::Screen().refresh(window);
    return window;
}

void Driver::screenshot(const std::filesystem::path& file, int width, int height) const {
    if (!picture(width, height).save(file)) throw std::runtime_error("cannot write " + file.string());
}
