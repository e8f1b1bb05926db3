#pragma once

#include <functional>

#include "art/Buttons.h"
#include "menus/widgets/Cover.h"

/// Anything that answers the pointer by its look: at rest, under the pointer, or pressed.
class Control : public platform::Node {
public:
    /// Replaces the handler given before.
    void onClick(std::function<void()> handler) { click_ = std::move(handler); }
    /// For a control that is held down: `release` follows wherever the pointer is by then.
    void onHold(std::function<void()> press, std::function<void()> release);

    art::ControlState state() const;
    platform::Size size() const { return cover_.area().size(); }
    /// In the parent's coordinates.
    platform::Rect area() const { return cover_.area().moved(x, y); }

protected:
    Control(std::string controlName, const platform::Rect& area);

    virtual void redraw() = 0;

    Cover cover_;

private:
    void press();
    void release();
    void setUnderPointer(bool under);

    std::function<void()> click_, press_, release_;
    bool underPointer_ = false, held_ = false;
    platform::Listener releasing_;
};
