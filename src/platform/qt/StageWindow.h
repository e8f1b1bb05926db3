#pragma once

#include <QBackingStore>
#include <QWindow>

#include "platform/Input.h"
#include "platform/Screen.h"

namespace platform {

/// The window that shows the stage and takes the player's input.
class StageWindow : public QWindow {
public:
    explicit StageWindow(Size stageSize);

    /// Paints what has changed, if anything.
    void present();

protected:
    bool event(QEvent* event) override;

private:
    void repaint(bool everything);
    void mouse(const QMouseEvent& event);
    void wheel(const QWheelEvent& event);
    void touch(const QTouchEvent& event);
    void key(QKeyEvent& event);
    Point toStage(QPointF point) const;

    QBackingStore store_{this};
    Screen screen_;
    int wheelRemainder_ = 0;
    bool isTyping_ = false;
};

}
