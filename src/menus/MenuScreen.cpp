#include "menus/MenuScreen.h"

#include "menus/Menu.h"
#include "menus/Shell.h"
#include "platform/Runtime.h"

MenuScreen::MenuScreen(Shell& app, std::string caption) : app_(app), caption_(std::move(caption)) {}

Menu& MenuScreen::window() const {
    // A window adds each of its screens as its child when it makes it.
    return static_cast<Menu&>(*parent());
}

void MenuScreen::setEnterAction(std::function<void()> action) {
    enterAction_ = std::move(action);
    // Whether it shows changes only with the display, in a frame or by input, each of which brings a frame.
    frames_ = platform::onFrame([this] { visibleChecker(); },
                                [this] { return isShowing() == wasVisible_ ? platform::never : 0; });
}

void MenuScreen::visibleChecker() {
    if (isShowing() == wasVisible_) return;
    wasVisible_ = !wasVisible_;
    enterClaim_ = wasVisible_ ? app_.claimEnterKey(enterAction_) : platform::Listener{};
}
