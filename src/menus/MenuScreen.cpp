#include "menus/MenuScreen.h"

#include "menus/Shell.h"
#include "platform/Runtime.h"

MenuScreen::MenuScreen(Shell& app, std::string caption) : app_(app), caption_(std::move(caption)) {}

void MenuScreen::setEnterAction(std::function<void()> action) {
    enterAction_ = std::move(action);
    frames_ = platform::onFrame([this] { visibleChecker(); });
}

void MenuScreen::visibleChecker() {
    if (isShowing() == wasVisible_) return;
    wasVisible_ = !wasVisible_;
    if (wasVisible_)
        app_.setEnterListener(this, enterAction_);
    else
        app_.removeEnterListener(this);
}
