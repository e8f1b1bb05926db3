#pragma once

#include <functional>

#include "menus/widgets/Cover.h"
#include "menus/widgets/Decoration.h"
#include "platform/Device.h"
#include "platform/InputField.h"

/// Where the player types a name for the high scores.
class NameField : public platform::Node {
public:
    explicit NameField(const platform::Rect& area);

    /// Shows the name; with `focusSoon` the field takes the keyboard after a moment, without being pressed.
    void open(const std::string& storedName, bool focusSoon);
    /// Gives up the keyboard, and the wish for it.
    void close();
    /// The name, if it can be stored as it stands. If not, the field shows what could be, for the player to confirm.
    std::optional<std::string> confirmedName();

    /// A line break or a tab was typed or pasted.
    std::function<void()> submitted;

private:
    void takeLineBreaks();
    void focus();
    void borrowFullScreen();

    platform::Rect area_;
    Decoration& frame_;
    platform::InputField& thename_;
    Cover& thenamecover_;
    platform::Millis leaveFullScreenAfter_ = 0;
    platform::Listener focusing_, releases_, leavingFullScreen_;
};
