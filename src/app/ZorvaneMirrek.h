#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Loader.h"
#include "app/ScreenDimming.h"
#include "app/storage/Profile.h"
#include "game/Host.h"
#include "menus/WindowHost.h"
#include "platform/Node.h"
#include "platform/Runtime.h"

class AudioMaster;
class FpsMeter;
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

/// The application object: owns the storage, the audio master, the entered profile, the games and the menus. Play
/// sees it as a `Host`, the windows as a `WindowHost` and their screens as a `Shell`; only its loader sees its
/// `Loader::Steps`.
class ZorvaneMirrek final : public platform::Node, public Host, public WindowHost, private Loader::Steps {
public:
    ZorvaneMirrek();
    ~ZorvaneMirrek() override;

    Profile* profile() const override { return profile_.get(); }
    Game* currentGame() const override { return currentGame_.get(); }
    Game* dummyGame() const { return dummyGame_.get(); }
    Lasting& lasting() override { return *lasting_; }
    Stroke& stroke() override { return stroke_; }
    PointerRouting& pointer() { return *pointer_; }
    bool isLoading() const;
    /// The storage and the audio master exist from the first step of loading.
    bool hasStorageAndSound() const { return storage_ != nullptr; }
    Storage& storage() const override { return *storage_; }
    AudioMaster& audioMaster() const override { return *audioMaster_; }
    /// The windows and the cursor exist from the fifth step.
    Menu& window(C::MenuType type) const override;
    const TheMouseCursor& cursor() const { return *cursor_; }
    bool isShowingScreen(C::MenuSlot screen) const;
    /// While a name is typed, the keys are letters and not commands.
    bool currentlyEnteringName() const;
    C::Purpose deviceBtnPurpose() const { return deviceBtnPurpose_; }

    void raise(C::AudioEvent event) override;
    void withdraw(C::AudioEvent event) override;
    bool isRaised(C::AudioEvent event) const override;
    bool isAbleToPlay(C::AudioEvent event) const override;
    bool isCurrentlyPlaying(C::AudioEvent event) const override;
    bool insanityPrevention() const override;

    /// Enters a profile and resumes its saved game. A profile entered by itself at the start shows no first advice.
    enum class Entry { Chosen, Automatic };
    void setup(int profileId, Entry entry);
    void enterProfile(int profileId) override { setup(profileId, Entry::Chosen); }
    void profileSelection() override;
    void startNewGame() override;
    /// Goes on with the profile's saved game. Without a usable one it forgets the record and shows the main menu.
    void resumeSavedGame();
    void reloadCurrentGame() override;
    void redrawBackground();
    void finalSaveBeforeExit();
    void pauseGameDueToExit();

    void showScreen(C::MenuSlot screen) override;
    void showStatic(bool on) override;
    void hideStatic();
    bool noMenuIsVisible() const override;
    /// The mod map or the sound picker lies over everything.
    bool anOverlayIsShowing() const;
    /// A game runs and is not over, and no name entry, main window, high scores or mod map stands in the way of a
    /// pause.
    bool isOkToTogglePause() const;
    void resumeFromPause() override;
    void windowShowing() override;
    void windowHidden() override;
    /// The callback gets the picked mod string, or none when nothing changed.
    void viewModMap(const std::string& modString, std::function<void(std::optional<std::string>)> picked) override;
    void viewSFXPicker(C::AudioEvent event) override;
    bool isExplanationScreenShowing() const { return stuffYouShouldKnow_ != nullptr; }
    bool hideExplanationScreenIfShowing();

    platform::Listener claimEnterKey(std::function<void()> action) override;
    bool reactToEnterKey();

    /// The game window is see-through for as long as the key is held.
    void tabKeyDown();
    void tabKeyUp();

    void reflectProfileConfig(C::ConfigSection section) override;
    void toggleSpeed() override;
    void toggleMuteFromMKey();
    /// A choice of full screen or window, made by key while no profile is entered; the next profile keeps it.
    void forceFullscreen(bool on);
    /// Lays the game area out on the stage; the stretches are in thousandths.
    void updatePosition(int horizontalStretch, int verticalStretch);
    void centreInView(platform::Node& window, platform::Size size) const override;

private:
    void makeAudioMaster() override;
    Storage& makeStorage() override;
    void makeWindows() override;
    void makeDummyGame(ProfileMemory& settings) override;
    void makeSureMenusAreOnTop() override;

    Menu& windowOf(C::MenuSlot screen) const;
    void playGame(const SavedGame* saved);
    void fadeInDummyGame();
    void applyGeneralSettings();
    void applyControlSettings();
    void applyGraphicsSettings();

    std::unique_ptr<Storage> storage_;
    std::unique_ptr<AudioMaster> audioMaster_;
    std::unique_ptr<Menu> gameMenu_, mainMenu_, highScoresMenu_;
    std::unique_ptr<TheMouseCursor> cursor_;
    /// Made when first shown.
    std::unique_ptr<ModMap> modMap_;
    std::unique_ptr<SFXPicker> sfxPicker_;
    std::unique_ptr<FpsMeter> fpsMeter_;
    ScreenDimming dimming_{*this};
    C::Purpose deviceBtnPurpose_ = C::PURPOSE_NOTHING;
    std::optional<bool> forcedFullscreenSetting_;

    std::unique_ptr<Lasting> lasting_;
    Stroke stroke_;
    std::unique_ptr<Profile> profile_;
    std::unique_ptr<Game> currentGame_, dummyGame_;
    std::unique_ptr<PointerRouting> pointer_;
    std::unique_ptr<Loader> loader_;
    std::unique_ptr<Node> stuffYouShouldKnow_;
    std::unique_ptr<art::Static> brus_;
    struct EnterClaim : platform::Listener::Link {
        std::function<void()> action;
    };
    /// Every claim whose listener is kept, oldest first. The latest holds Enter; when it lets go, the one beneath it
    /// holds Enter again, for the screen that made it still shows.
    std::vector<std::shared_ptr<EnterClaim>> enterClaims_;
    platform::Listener dummyGameFadeIn_;
};
