/*
 * Slides the offer aside on a click, and applies the recommended graphics and reloads the game
 * only once the slide has ended.
 */
#include "menus/settings/RecommendedOffer.h"

#include "app/storage/Profile.h"
#include "menus/Shell.h"

namespace {

constexpr platform::Millis slideDuration = 150;

}

RecommendedOffer::RecommendedOffer(Shell& app) : Node("userec"), app_(app) {
    mask = platform::Path::rect(RecommendedLayout::area.grown(4));
    layout_.buttonuserec.onClick([this] {
        // A further click during the slide is ignored, or the slide would start again.
        if (!slide_.isRunning()) slide_.start(0, slideDuration, [this](double share) { slideAway(share); });
    });
}

void RecommendedOffer::refresh() {
    // A finished slide leaves the slider a full width to the right.
    layout_.slider.x = 0;
    visible = app_.profile()->showUseRecommendedGfxButton();
}

void RecommendedOffer::slideAway(double share) {
    layout_.slider.x = share * RecommendedLayout::area.width;
    if (share < 1) return;
    visible = false;
    applyRecommended();
}

void RecommendedOffer::applyRecommended() {
    Profile* profile = app_.profile();
    if (!profile) return;
    profile->useRecommendedGraphics();
    app_.reloadCurrentGame();
}
