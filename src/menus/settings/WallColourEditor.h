#pragma once

#include "menus/layouts/OptionRowLayout.h"
#include "platform/Runtime.h"
#include "shared/Settings.h"

class Shell;

/// A piece of wall in the profile's colour, and a button for each channel: a tap adds a tenth, holding it hundredths.
class WallColourEditor : public platform::Node {
public:
    explicit WallColourEditor(Shell& app);

    void showColour();

private:
    void press(const Setting<double>& channel);
    void hold(const Setting<double>& channel);
    void release(const Setting<double>& channel);
    void increase(const Setting<double>& channel, double amount);

    Shell& app_;
    WallColourLayout layout_{*this};
    platform::Millis nextStepAfter_ = 0;
    bool gaveHeldStep_ = false;
    platform::Listener holding_;
};
