#pragma once

#include "menus/Tween.h"
#include "menus/layouts/SettingsLayout.h"

class Shell;

/// Offers the richer graphics in one click, to a profile that has not yet chosen its own.
class RecommendedOffer : public platform::Node {
public:
    explicit RecommendedOffer(Shell& app);

    void refresh();

private:
    void slideAway(double share);
    void applyRecommended();

    Shell& app_;
    RecommendedLayout layout_{*this};
    Tween slide_;
};
