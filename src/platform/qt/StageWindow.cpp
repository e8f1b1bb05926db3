/*
 * Paints the stage into the window's backing store and turns the toolkit's events into calls on
 * the runtime's inputs. A frame takes two steps: prepare() paints what changed and notes it in
 * unsent_, and present() sends those areas to the window. An expose event does both at once for
 * the whole window. Sizes and positions come in the window's own units, while screen_ counts in
 * pixels, so both painting and input convert by the device pixel ratio. Key releases are held back
 * briefly, to tell repeats from real ones.
 */
#include "platform/qt/StageWindow.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <cmath>
#include <cstring>
#include <optional>

#include "platform/Inputs.h"
#include "platform/Runtime.h"
#include "platform/paint/Damage.h"
#include "platform/qt/Canvas.h"

namespace platform {
namespace {

// Each real release is reported up to this much late, so a longer wait would be felt in play.
constexpr int releaseWaitMs = 25;

constexpr std::pair<int, Key> namedKeys[] = {
    {Qt::Key_Backspace, Key::Backspace},
    {Qt::Key_Tab, Key::Tab},
    {Qt::Key_Backtab, Key::Tab},
    {Qt::Key_Return, Key::Enter},
    {Qt::Key_Enter, Key::Enter},
    {Qt::Key_Shift, Key::Shift},
    {Qt::Key_Pause, Key::Pause},
    {Qt::Key_Escape, Key::Escape},
    {Qt::Key_Space, Key::Space},
    {Qt::Key_End, Key::End},
    {Qt::Key_Home, Key::Home},
    {Qt::Key_Left, Key::Left},
    {Qt::Key_Up, Key::Up},
    {Qt::Key_Right, Key::Right},
    {Qt::Key_Down, Key::Down},
    {Qt::Key_Delete, Key::Delete},
    {Qt::Key_Meta, Key::System},
    {Qt::Key_Super_L, Key::System},
    {Qt::Key_Super_R, Key::System},
    {Qt::Key_F3, Key::F3},
    {Qt::Key_F5, Key::F5},
    {Qt::Key_F11, Key::F11},
    {Qt::Key_Back, Key::Back},
    {Qt::Key_Menu, Key::Menu},
};

// The toolkit's codes for letters are those of the capitals, with or without Shift, and are taken
// over as they are. A key that is not listed, such as a digit, becomes Other and is told apart by
// the event's text.
Key keyOf(const QKeyEvent& event) {
    if (event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z) return Key{event.key()};
    if (event.key() == Qt::Key_Plus && event.modifiers().testFlag(Qt::KeypadModifier)) return Key::NumpadPlus;
    for (const auto& [code, key] : namedKeys) {
        if (code == event.key()) return key;
    }
    return Key::Other;
}

/// In quarters of the stage's size, so that the cells of the chamber fall on whole pixels.
QSize comfortableSize(Size stage, QSize available) {
    // The margins leave room for the window's frame and the desktop's bars.
    const double fit = std::min(available.width() * 0.94 / stage.width, available.height() * 0.92 / stage.height);
    // A stage of 896 by 480 on 1920 by 1040 free units could grow 1.99 times, which is rounded
    // down to 1.75 and gives 1568 by 840. Half size is the least, even where that does not fit.
    const double scale = std::max(0.5, std::floor(fit * 4) / 4);
    return {qRound(stage.width * scale), qRound(stage.height * scale)};
}

}

StageWindow::StageWindow(Size stageSize) {
    setTitle(QCoreApplication::applicationName());
    setMinimumSize({qRound(stageSize.width / 4), qRound(stageSize.height / 4)});
    resize(comfortableSize(stageSize, screen()->availableSize()));
    releaseWait_.setInterval(releaseWaitMs);
    // The timer would repeat, but reportKeyRelease() stops it.
    releaseWait_.callOnTimeout([this] { reportKeyRelease(); });
}

bool StageWindow::prepare() {
    if (std::exchange(isTyping_, runtime().inputs().focus() != nullptr) != isTyping_) {
        // This makes the toolkit ask again whether text is wanted, and event() answers with
        // isTyping_.
        QGuiApplication::inputMethod()->update(Qt::ImEnabled);
    }
    return repaint(Area::Changed);
}

namespace {

// The region takes the rectangles as they are, without sorting or merging. They must not overlap,
// must run from top to bottom and then left to right, and those that share a top must share a
// height.
QRegion regionOf(const std::vector<PixelRect>& banded) {
    std::vector<QRect> rects;
    for (const PixelRect& area : banded) rects.emplace_back(area.x, area.y, area.width, area.height);
    QRegion region;
    region.setRects(rects.data(), int(rects.size()));
    return region;
}

}

bool StageWindow::repaint(Area sent) {
    const bool everything = sent == Area::Whole;
    // Nothing is lost by leaving here: the window gets an expose event when it is seen again, and
    // that paints everything.
    if (!isExposed()) return false;
    const double ratio = devicePixelRatio();
    const QSize pixels = size() * ratio;
    if (store_.size() != size() || everything) store_.resize(size());
    screen_.resize(pixels.width(), pixels.height());
    if (everything) screen_.invalidate();
    const std::vector<PixelRect> damage = screen_.update();
    if (damage.empty()) return false;

    // The toolkit may clear all that it was told of, so all of that is painted, each pixel once. It is laid into the
    // window's image now and sent when the frame is shown.
    std::vector<PixelRect> logical;
    // The toolkit is told of areas in its own units, which need not meet the pixels. At a ratio of
    // 1.5, pixel 3 starts at unit 2, but pixel 4 starts at 2.67. So the areas are turned into
    // units here and back into pixels for painting.
    for (const PixelRect& area : damage)
        logical.push_back(PixelRect::around(Matrix::scaling(1 / ratio).mapBounds(area.toRect())));
    // Areas that were apart in pixels can share a unit after the conversion.
    logical = disjoint(logical);
    store_.beginPaint(regionOf(inBands(logical)));
    // The device is valid only between beginPaint() and endPaint(), and may be another one in the
    // next frame.
    QPaintDevice* const device = store_.paintDevice();
    QImage* const image = device->devType() == QInternal::Image ? static_cast<QImage*>(device) : nullptr;
    const bool isPlain =
        image && (image->format() == QImage::Format_RGB32 || image->format() == QImage::Format_ARGB32_Premultiplied);
    std::optional<QPainter> painter;
    if (!isPlain) {
        painter.emplace(device);
        // The painter counts in the window's units. This undoes that, so one step is one pixel
        // below: at a ratio of 2, a unit covers two pixels and is halved.
        painter->scale(1 / ratio, 1 / ratio);
        painter->setCompositionMode(QPainter::CompositionMode_Source);
    }
    // Opaque pixels are laid straight into the window's own image where it keeps them as the screen does, and
    // painted there in place where its rows follow one another with no gap.
    uchar* const bits = isPlain ? image->bits() : nullptr;
    // The image's size is the toolkit's choice and may differ from the screen's, so painting is
    // clipped to both. Nothing may be written past the image's end.
    const PixelRect imageRect = isPlain ? PixelRect{0, 0, image->width(), image->height()} : screen_.rect();
    const bool inPlace = isPlain && image->bytesPerLine() == qsizetype(image->width()) * 4;
    auto* const first = reinterpret_cast<std::uint32_t*>(bits);
    if (!inPlace) {
        // The bitmap only borrows the toolkit's pixels, so it must not be kept once they are no
        // longer painted in place.
        image_.reset();
    } else if (!image_ || image_->row(0) != first || image_->rect() != imageRect) {
        image_ = Bitmap::over(first, imageRect.width, imageRect.height);
    }
    for (const PixelRect& area : logical) {
        const PixelRect inPixels =
            PixelRect::around(Matrix::scaling(ratio).mapBounds(area.toRect())).intersected(screen_.rect());
        if (inPlace) {
            screen_.paint(inPixels.intersected(imageRect), *image_);
            continue;
        }
        screen_.paint(inPixels.intersected(imageRect), [&](const Bitmap& piece, const PixelRect& part) {
            if (!isPlain) {
                // The image borrows the piece's pixels without copying them. The piece may be
                // wider than the part, so the distance between rows comes from the piece.
                const QImage opaque(reinterpret_cast<const uchar*>(piece.row(0)), part.width, part.height,
                                    qsizetype(piece.width()) * 4, QImage::Format_RGB32);
                painter->drawImage(part.x, part.y, opaque);
                return;
            }
            // The rows of the two images are of different lengths, so each is copied by itself.
            // With 3600 bytes to a row, a part at x 10 and y 2 starts at byte 2 * 3600 + 10 * 4 =
            // 7240.
            for (int y = 0; y < part.height; ++y) {
                std::memcpy(bits + qsizetype(part.y + y) * image->bytesPerLine() + qsizetype(part.x) * 4, piece.row(y),
                            std::size_t(part.width) * 4);
            }
        });
    }
    screen_.donePainting();
    // The painter has to let go of the device before endPaint().
    painter.reset();
    store_.endPaint();
    // Mostly the last frame was sent, and what this one painted is apart already.
    if (unsent_.empty()) {
        unsent_ = std::move(logical);
    } else {
        // Frames can be prepared without being sent. Their areas add up, and where they overlap
        // the shared part is sent once.
        unsent_.insert(unsent_.end(), logical.begin(), logical.end());
        unsent_ = disjoint(unsent_);
    }
    // An uncovered window has to be filled now, without waiting for the next frame.
    if (everything) present();
    return true;
}

void StageWindow::present() {
    if (unsent_.empty() || !isExposed()) return;
    // A few regions whose rectangles lie one below another, since a region cut into bands by every edge costs the
    // window system a request for each piece.
    for (const std::vector<PixelRect>& run : inRuns(unsent_)) store_.flush(regionOf(run));
    // Cleared only after sending: a window that is not exposed returns above and keeps its areas.
    unsent_.clear();
}

bool StageWindow::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::Expose: repaint(Area::Whole); break;
    case QEvent::Close:
        // The window stays open, and whoever listens to closing decides what happens.
        event->ignore();
        runtime().closing.emit();
        break;
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: mouse(*static_cast<QMouseEvent*>(event)); break;
    case QEvent::Leave: runtime().inputs().leave(); break;
    case QEvent::Wheel: wheel(*static_cast<QWheelEvent*>(event)); break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: touch(*static_cast<QTouchEvent*>(event)); break;
    // No end follows a cancelled touch, so whatever is held would otherwise stay held.
    case QEvent::TouchCancel: runtime().inputs().releaseEverything(); break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: key(*static_cast<QKeyEvent*>(event)); break;
    case QEvent::InputMethodQuery:
        static_cast<QInputMethodQueryEvent*>(event)->setValue(Qt::ImEnabled, isTyping_);
        break;
    case QEvent::InputMethod:
        // Only finished text is passed on, not what is still being composed.
        runtime().inputs().type(static_cast<QInputMethodEvent*>(event)->commitString().toStdString());
        break;
    default: return QWindow::event(event);
    }
    return true;
}

void StageWindow::mouse(const QMouseEvent& event) {
    Inputs& inputs = runtime().inputs();
    // The pointer moves first, so that a press or release counts at its own place. A plain move
    // carries no button and passes through the loop without a match.
    inputs.movePointer(toStage(event.position()));
    constexpr std::pair<Qt::MouseButton, MouseButton> buttons[] = {{Qt::LeftButton, MouseButton::Left},
                                                                   {Qt::RightButton, MouseButton::Right},
                                                                   {Qt::MiddleButton, MouseButton::Middle}};
    for (const auto& [code, button] : buttons) {
        if (code != event.button()) continue;
        event.type() == QEvent::MouseButtonPress ? inputs.press(button) : inputs.release(button);
    }
}

void StageWindow::wheel(const QWheelEvent& event) {
    // A touchpad reports fractions of a notch.
    constexpr int notch = QWheelEvent::DefaultDeltasPerStep;
    // Three turns of 50 add up to 150, which makes one notch of 120 and leaves 30 for the next
    // event. Turning back works alike, since division rounds towards zero and the remainder keeps
    // its sign: -130 gives -1 and leaves -10.
    wheelRemainder_ += event.angleDelta().y();
    const int notches = wheelRemainder_ / notch;
    wheelRemainder_ %= notch;
    runtime().inputs().movePointer(toStage(event.position()));
    for (int i = 0; i < std::abs(notches); ++i) runtime().inputs().turnWheel(notches > 0 ? 1 : -1);
}

void StageWindow::touch(const QTouchEvent& event) {
    // Touchpads can send touches too, but they already move the pointer.
    if (event.deviceType() != QInputDevice::DeviceType::TouchScreen) return;
    for (const QEventPoint& point : event.points()) {
        // An event lists all the fingers that are down, including those that have not moved.
        if (point.state() == QEventPoint::Stationary) continue;
        const auto phase = point.state() == QEventPoint::Pressed    ? TouchEvent::Down
                           : point.state() == QEventPoint::Released ? TouchEvent::Up
                                                                    : TouchEvent::Move;
        runtime().inputs().touch({phase, point.id(), toStage(point.position())});
    }
}

void StageWindow::key(QKeyEvent& event) {
    // The modifiers may not include the key that is just being pressed, so Ctrl and Alt are also
    // recognised by their own codes.
    KeyEvent translated{.key = keyOf(event),
                        .text = event.text().toStdString(),
                        .ctrl = event.modifiers().testFlag(Qt::ControlModifier) || event.key() == Qt::Key_Control,
                        .alt = event.modifiers().testFlag(Qt::AltModifier) || event.key() == Qt::Key_Alt,
                        .shift = event.modifiers().testFlag(Qt::ShiftModifier),
                        .repeat = event.isAutoRepeat()};
    // X11 repeats a key as a release and a press with one time stamp. On a busy machine the toolkit sees the release
    // alone and takes both for real, so a release waits a moment for its press.
    const bool pressed = event.type() == QEvent::KeyPress;
    // Zero means that there is no time stamp, and two events without one would look like a pair.
    const bool isStamped = event.timestamp() != 0;
    if (pressed && isStamped && lastRelease_.scanCode == event.nativeScanCode() &&
        lastRelease_.timestamp == event.timestamp()) {
        // The held release is dropped along with its timer, so the inputs see one long press with
        // repeats.
        translated.repeat = true;
        releaseWait_.stop();
    }
    // Any other key event first lets out the release that is held, so that the inputs get them in
    // the order they happened. After a repeat the timer is stopped and this does nothing.
    reportKeyRelease();
    if (pressed) {
        event.setAccepted(!runtime().inputs().pressKey(translated));
    } else {
        lastRelease_ = {translated, event.nativeScanCode(), event.timestamp()};
        releaseWait_.start();
    }
}

void StageWindow::reportKeyRelease() {
    // The running timer is the mark of a held release, so each one is reported once, whether by
    // the timer or by the next key.
    if (!releaseWait_.isActive()) return;
    releaseWait_.stop();
    runtime().inputs().releaseKey(lastRelease_.event);
}

Point StageWindow::toStage(QPointF point) const {
    return screen_.toStage({point.x() * devicePixelRatio(), point.y() * devicePixelRatio()});
}

}
