#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/storage/Profile.h"
#include "game/Host.h"
#include "menus/ScreenDimming.h"
#include "platform/Node.h"
#include "platform/Runtime.h"

class AudioMaster;
class FpsMeter;
class Loader;
class Menu;
class ModMap;
class PointerRouting;
class ProfileMemory;
class SFXPicker;
class Storage;
class TheMouseCursor;
struct SavedGame;

namespace art {
class Static;
}

/// The application object: owns the storage, the audio master, the entered profile, the games and the menus.
class ZorvaneMirrek final : public platform::Node, public Host {
public:
    ZorvaneMirrek();
    ~ZorvaneMirrek() override;

    /// These two exist from the first step of loading.
    std::unique_ptr<Storage> storage;
    std::unique_ptr<AudioMaster> audioMaster;
    /// The windows and the cursor exist from the fifth step.
    std::unique_ptr<Menu> gameMenu, mainMenu, highScoresMenu;
    std::unique_ptr<TheMouseCursor> cursor;
    /// Made when first shown.
    std::unique_ptr<ModMap> modMap;
    std::unique_ptr<SFXPicker> sfxPicker;
    std::unique_ptr<FpsMeter> fpsMeter;

    ScreenDimming dimming{*this};
    platform::Millis timeProfileWasLastSet = 0;
    bool currentlyEnteringName = false;
    C::Purpose deviceBtnPurpose = C::PURPOSE_NOTHING;
    /// A choice of full screen or window, made by key while no profile was entered.
    std::optional<bool> forcedFullscreenSetting;

    Profile* profile() const override { return profile_.get(); }
    Game* currentGame() const override { return currentGame_.get(); }
    Game* dummyGame() const { return dummyGame_.get(); }
    Lasting& lasting() override { return *lasting_; }
    Stroke& stroke() override { return stroke_; }
    PointerRouting& pointer() { return *pointer_; }
    bool isLoading() const;

    void raise(C::AudioEvent event) override;
    void withdraw(C::AudioEvent event) override;
    bool isRaised(C::AudioEvent event) const override;
    bool isAbleToPlay(C::AudioEvent event) const override;
    bool isCurrentlyPlaying(C::AudioEvent event) const override;
    bool insanityPrevention() const override;

    /// Enters a profile and resumes its saved game.
    void setup(int profileId, bool autoEnter);
    /// Leaves the profile.
    void profileSelection();
    void startNewGame();
    /// Goes on with the profile's saved game. Without a usable one it forgets the record and shows the main menu.
    void resumeSavedGame();
    void reloadCurrentGame();
    void redrawBackground();
    void finalSaveBeforeExit();
    void pauseGameDueToExit();

    void showScreen(C::MenuSlot screen) override;
    void showStatic(bool on) override;
    bool noMenuIsVisible() const;
    bool isOkToTogglePause() const;
    void anyMenuJustStartedBeingShowed();
    /// The callback gets the picked mod string, or none when nothing changed.
    void viewModMap(const std::string& modString, std::function<void(std::optional<std::string>)> picked);
    void viewSFXPicker(C::AudioEvent event);
    bool isExplanationScreenShowing() const { return stuffYouShouldKnow_ != nullptr; }
    bool hideExplanationScreenIfShowing();

    /// One action at a time; the owner says whose it is.
    void setEnterListener(const void* owner, std::function<void()> action);
    void removeEnterListener(const void* owner);
    bool reactToEnterKey();

    /// Makes the game window see-through for as long as the key is held.
    void tabKey(bool down);

    void reflectProfileConfig(C::ConfigSection section);
    void toggleSpeed();
    void toggleMuteFromMKey();
    /// Lays the game area out on the stage; the stretches are in thousandths.
    void updatePosition(int horizontalStretch, int verticalStretch);
    /// Centres a window on the game area, shrunk as far as a stretch would push its buttons off the stage.
    void centreInView(platform::Node& window, platform::Size size) const;

private:
    friend class Loader;

    void makeWindows();
    Menu& windowOf(C::MenuSlot screen) const;
    void playGame(const SavedGame* saved);
    void makeDummyGame(ProfileMemory& settings);
    void fadeInDummyGame();
    void makeSureMenusAreOnTop();
    void applyGeneralSettings();
    void applyControlSettings();
    void applyGraphicsSettings();

    std::unique_ptr<Lasting> lasting_;
    Stroke stroke_;
    std::unique_ptr<Profile> profile_;
    std::unique_ptr<Game> currentGame_, dummyGame_;
    std::unique_ptr<PointerRouting> pointer_;
    std::unique_ptr<Loader> loader_;
    std::unique_ptr<Node> stuffYouShouldKnow_;
    std::unique_ptr<art::Static> brus_;
    const void* enterOwner_ = nullptr;
    std::function<void()> enterListener_;
    platform::Listener dummyGameFadeIn_;
};
