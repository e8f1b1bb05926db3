#include "menus/settings/RecommendedOffer.h"

#include "app/ZorvaneMirrek.h"
#include "app/storage/Profile.h"

namespace {

constexpr platform::Millis slideDuration = 150;
constexpr double diamondFloor = 5;

constexpr const Setting<bool>* recommended[] = {
    &setting::drawWallGraphics,
    &setting::showWallBorder,
    &setting::randomizeWallColor,
    &setting::safeRandomWallColor,
    &setting::doFadeAtoms,
    &setting::doEffectOnAutoWalls,
    &setting::doEffectOnWallFills,
    &setting::doEffectOnSingleWallConstructions,
    &setting::doEffectOnPendingWalls,
};

}

RecommendedOffer::RecommendedOffer(ZorvaneMirrek& app) : Node("userec"), app_(app) {
    mask = platform::Path::rect(RecommendedLayout::area.grown(4));
    layout_.buttonuserec.onClick([this] {
        if (!slide_.isRunning()) slide_.start(0, slideDuration, [this](double share) { slideAway(share); });
    });
}

void RecommendedOffer::refresh() {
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
    for (const Setting<bool>* option : recommended) profile->set(*option, true);
    profile->set(setting::destructionStyle, C::DESTRUCTION_STYLE_SMOKE);
    profile->set(setting::bgType, diamondFloor);
    app_.reloadCurrentGame();
}
