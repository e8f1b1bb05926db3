#pragma once

#include <array>
#include <memory>
#include <optional>

#include "menus/widgets/Decoration.h"
#include "platform/Device.h"

/// What a scroll view moves: its `y` is the scroll position, 0 or less. It hears the pointer only through the view.
class ScrollContent : public platform::Node {
public:
    using Node::Node;

    virtual double currentHeight() const { return bounds().bottom(); }
    /// The view has moved the content, or is about to draw it.
    virtual void scrolled() {}
    /// A press and release without a drag, in the content's own coordinates. The point may lie outside the view.
    virtual void tapListener(platform::Point) {}
    virtual void rightClickListener(platform::Point) {}
};

/// A view onto tall content, which is dragged, flung or wheeled. It belongs on a white card.
class Scroller : public platform::Node {
public:
    Scroller(ScrollContent& content, const platform::Rect& view);

    /// In low resolution the view shows a picture of the content, which is cheaper to move on a slow device. Owners
    /// pass the profile's setting each time they show the view, once it is on the stage.
    void setLowRes(bool wanted);
    bool lowRes() const { return bitmap_ != nullptr; }

    /// Brings content that has moved itself, or changed its height, back within its limits.
    void correctContentPosition();
    /// Must follow every change of the content's look.
    void redrawContent();

private:
    double lowerLimit() const;
    void moveContent(double offset);
    /// The thumb, and the fades at the ends beyond which there is more.
    void placeThumb();

    void press(double pointerY);
    void startDrag(double pointerY);
    void sample(double pointerY);
    void release(platform::Point stagePoint);
    void fling(double pointerY);
    void tap(platform::Point stagePoint);
    void turnWheel(int delta);
    void startGlide();
    void glide();
    void settle(double limit, double outward, double elapsed);

    ScrollContent& content_;
    platform::Size size_;
    Node window_, holder_;
    platform::Picture picture_;
    Decoration thumb_, fadeAbove_, fadeBelow_;
    std::shared_ptr<platform::Bitmap> bitmap_;
    double previousYRedraw_ = 0;

    double pressedDownY_ = 0, contentStartY_ = 0;
    bool dragging_ = false;
    std::optional<platform::Millis> previousMoveTime_;

    /// Negative moves the content up.
    double speedPerMs_ = 0;
    std::array<double, 3> recentSpeeds_{};
    std::size_t recentSpeedIndex_ = 0;
    /// The share of its speed that a glide keeps from frame to frame.
    double stoppingPower_ = 0;
    bool scrollFromSpeed_ = false, tickingAfterRelease_ = false;
    platform::Listener following_, releasing_, gliding_;
};
