/*
 * Carries the entered profile's settings over to the parts that act on them.
 * reflectProfileConfig() picks the blocks by section, and the blocks read the profile afresh, so a
 * changed setting must be stored before its section is reflected. The toggles below change a
 * setting themselves and tell just the parts concerned. Except for toggleSpeed(),
 * toggleMuteFromMKey() and forceFullscreen(), the methods need an entered profile.
 */
#include "app/FpsMeter.h"
#include "app/PointerRouting.h"
#include "app/TheMouseCursor.h"
#include "app/ZorvaneMirrek.h"
#include "app/storage/Profile.h"
#include "audio/AudioMaster.h"
#include "game/DirectionToggler.h"
#include "game/Game.h"
#include "game/Lasting.h"
#include "game/Targeter.h"
#include "menus/Menu.h"
#include "menus/MenuScreenMain.h"
#include "menus/settings/MenuScreenConfig.h"
#include "platform/Numbers.h"
#include "shared/ControlSettings.h"

namespace {

void configureButton(DirectionToggler& button, const DirectionButtonSettings& settings, Profile& profile,
                     int renderScale) {
    button.configure(settings);
    if (settings.shown) {
        profile.positionDirectionToggler(button, renderScale);
    } else {
        // Hiding the button overwrites its saved place with the default one.
        profile.saveDirectionTogglerXY(C::DIRECTION_TOGGLER_DEFAULT_X, C::DIRECTION_TOGGLER_DEFAULT_Y, 1);
    }
}

}

void ZorvaneMirrek::reflectProfileConfig(C::ConfigSection section) {
    // The combined section takes in the four blocks below, but not the audio events, which have to
    // be asked for by name.
    const auto applies = [section](C::ConfigSection block) {
        return section == block || section == C::CONFIG_SECTION_ALL_EXCEPT_AUDIO_EVENTS;
    };
    if (applies(C::CONFIG_SECTION_GENERAL)) applyGeneralSettings();
    if (applies(C::CONFIG_SECTION_CONTROLS)) applyControlSettings();
    if (applies(C::CONFIG_SECTION_GRAPHICS)) applyGraphicsSettings();
    if (applies(C::CONFIG_SECTION_AUDIO_BASIC)) {
        audioMaster_->activate(profile_->get(setting::muteAudio), profile_->get(setting::sfxVolume),
                               profile_->get(setting::musicVolume), profile_->get(setting::audioInsanityPrevention));
    }
    if (section == C::CONFIG_SECTION_AUDIO_EVENTS) audioMaster_->loadAndReflect(*profile_);
}

void ZorvaneMirrek::applyGeneralSettings() {
    if (profile_->get(setting::showDebugFPS)) {
        if (!fpsMeter_) fpsMeter_ = std::make_unique<FpsMeter>();
        fpsMeter_->doEnable(profile_->get(setting::showDebugFPSPlus));
    } else if (fpsMeter_) {
        fpsMeter_->doDisable();
    }
    platform::device().keepScreenAwake(!profile_->get(setting::allowScreenDimmingOnMenus));
    // A choice made by key before the profile was entered is written into it once and then
    // dropped, so later calls follow the profile. This has to come before the setting is read
    // below.
    if (const auto forced = std::exchange(forcedFullscreenSetting_, std::nullopt)) {
        profile_->set(setting::showInFullscreen, *forced);
    }
    platform::device().setFullScreen(profile_->get(setting::showInFullscreen));
}

void ZorvaneMirrek::applyControlSettings() {
    const Profile& player = *profile_;
    // These need a game to act on; playGame() reflects the settings again once the new game
    // exists.
    if (currentGame_) {
        const ControlSettings controls = ControlSettings::of(player);
        configureButton(currentGame_->dirToggler(), controls.button, *profile_, currentGame_->renderScale());
        currentGame_->targeter().configure(controls.flag);
        pointer_->tune(controls.pointer);
        cursor_->setEnabled(player.get(setting::mouseCursorMode));
    }
    deviceBtnPurpose_ = player.get(setting::physicalBtnPurpose);
    if (platform::device().supportsTouch()) pointer_->listenToTouches();
}

void ZorvaneMirrek::applyGraphicsSettings() {
    const Profile& player = *profile_;
    updatePosition(player.get(setting::displayHorizontalStretch), player.get(setting::displayVerticalStretch));
    lasting_->drawPendingWall = player.get(setting::showProperWallbuildingVisuals);
    platform::setFrameRate(player.get(setting::targetFPS));

    const C::MouseStyle style = player.get(setting::mouseCursorStyle);
    cursor_->pixly = style == C::MOUSE_STYLE_PIXLY_COLORED || style == C::MOUSE_STYLE_PIXLY_BLACK;
    cursor_->blackOutline = style == C::MOUSE_STYLE_SHARP_BLACK || style == C::MOUSE_STYLE_PIXLY_BLACK;
    cursor_->rotateAnimation = player.get(setting::rotateAnimationForMouseCursor);
    cursor_->setShadowed(player.get(setting::shadowBehindMouseCursor));
    // Rounded to hundredths: 1.234 becomes 1.23, and 0.004 becomes 0.
    cursor_->setScale(platform::roundHalfUp(player.get(setting::mouseCursorScale) * 100) / 100.0);
    // A cursor of no size gets alpha 0, which its update() takes as a sign to do no more work.
    cursor_->alpha = cursor_->scaleX == 0 ? 0 : 1;
}

void ZorvaneMirrek::forceFullscreen(bool on) {
    forcedFullscreenSetting_ = on;
    platform::device().setFullScreen(on);
}

void ZorvaneMirrek::toggleSpeed() {
    if (!profile_) {
        // Before a profile is entered, the change holds for the dummy game alone and is not
        // stored.
        if (dummyGame_) dummyGame_->setCurrentSpeed(!dummyGame_->isCurrentSpeedFast());
        return;
    }
    profile_->set(setting::speed, !profile_->get(setting::speed));
    // The new speed is stored first, because the games take it from the player's settings.
    for (Game* game : {currentGame(), dummyGame()}) {
        if (game) game->takeThePlayersSpeed();
    }
    mainMenu_->accessMenuScreenMain().reflectSpeed();
}

void ZorvaneMirrek::toggleMuteFromMKey() {
    if (!profile_) return;
    const bool mute = !profile_->get(setting::muteAudio);
    profile_->set(setting::muteAudio, mute);
    // Sets just the mute, without reflecting the volumes again.
    audioMaster_->setMute(mute);
    mainMenu_->accessMenuScreenConfig().reflectMuteButton();
}
