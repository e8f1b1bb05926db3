#pragma once

#include <QBackingStore>
#include <QTimer>
#include <QWindow>
#include <optional>
#include <vector>

#include "platform/Input.h"
#include "platform/Screen.h"

namespace platform {

/// The window that shows the stage and takes the player's input.
class StageWindow : public QWindow {
public:
    explicit StageWindow(Size stageSize);

    /// Paints what has changed into the frame that the window is shown next, and says whether anything had changed.
    bool prepare();
    /// Sends the window what was prepared since it was last sent anything.
    void present();

protected:
    bool event(QEvent* event) override;

private:
    struct KeyRelease {
        KeyEvent event;
        quint32 scanCode = 0;
        quint64 timestamp = 0;
    };

    /// What is sent to the window: what changed since the last frame, or all of it, as after it was uncovered.
    enum class Area { Changed, Whole };
    bool repaint(Area sent);
    void mouse(const QMouseEvent& event);
    void wheel(const QWheelEvent& event);
    void touch(const QTouchEvent& event);
    void key(QKeyEvent& event);
    void reportKeyRelease();
    Point toStage(QPointF point) const;

    QBackingStore store_{this};
    Screen screen_;
    /// The toolkit's image of the window as a bitmap over its own pixels, while it keeps them where they were.
    std::optional<Bitmap> image_;
    /// Areas of the toolkit's image of the window, in the window's own units, that the window has yet to be sent.
    std::vector<PixelRect> unsent_;
    KeyRelease lastRelease_;
    /// Runs while the last release is being held back.
    QTimer releaseWait_;
    int wheelRemainder_ = 0;
    bool isTyping_ = false;
};

}
