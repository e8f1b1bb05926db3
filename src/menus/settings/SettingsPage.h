#pragma once

#include "platform/Node.h"

/// What the settings screen shows between its heading and its footer.
class SettingsPage : public platform::Node {
public:
    /// Shows what the entered profile has stored, and applies nothing.
    virtual void open() = 0;
};
