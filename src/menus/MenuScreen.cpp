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
    enterClaim_ = wasVisible_ ? app_.claimEnterKey(enterAction_) : platform::Listener{};
}
