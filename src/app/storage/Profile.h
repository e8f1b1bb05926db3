#pragma once

#include <string>
#include <string_view>

#include "app/storage/LevelRecords.h"
#include "app/storage/ModChoice.h"
#include "app/storage/PersonalBests.h"
#include "app/storage/ProfileMemory.h"
#include "app/storage/ProfileProgress.h"
#include "app/storage/WallPictures.h"
#include "game/EnteredProfile.h"
#include "platform/Runtime.h"

namespace platform {
class Node;
}

/// A player's settings (`get`, `set`), name and achievements. Two objects of one id share all that is stored.
class Profile final : public ProfileMemory, public EnteredProfile {
public:
    /// What a profile is opened for: to be entered, or only to start loading its last wall picture.
    enum class Use { Enter, PreloadPicture };
    Profile(Storage& owner, int profileId, Use use = Use::Enter);
    Profile(const Profile&) = delete;
    Profile& operator=(const Profile&) = delete;

    ProfileProgress progress{*this};
    ModChoice mods{*this};
    LevelRecords records{*this};

    /// Read only: a finished game is booked through `bookFinishedGame`.
    const PersonalBests& bests() const { return bests_; }
    /// Level 51 means that all levels were completed.
    void bookFinishedGame(int score, int level, const std::string& modStr) {
        bests_.saveAsMyPersonalBestEtcIfTrue(score, level, modStr);
    }
    /// The high-score screen has shown a broken best.
    void brokenRecordShown() { bests_.brokenRecordShown(); }
    /// A game starts: broken bests that were shown are no longer new.
    void forgetShownRecords() { bests_.forgetShownRecords(); }

    std::string getName() const;
    void setName(const std::string& name, bool onlyIfChanged);
    /// Guests change, so the guest is asked for a name after every entry.
    bool haveNotYetConfirmedGuestName() const { return id == guestId && !haveSetName_; }
    /// "GUEST", or the profile's letter with the start of its name. Plain text: escape it for HTML.
    std::string seal() const;

    bool showUseRecommendedGfxButton() const;
    void useRecommendedGraphics();
    /// True the first time that it is asked, then false for ever.
    bool shouldShowStuffYouShouldKnow();
    /// By the clock of the run.
    platform::Millis enteredAt() const { return enteredAt_; }

    void haveNowSeenConfigMenu() { stopGlowing(setting::glowingConfigButton); }
    void haveNowSeenModMapMenu() { stopGlowing(setting::glowingModMapButton); }
    void haveNowSeenHQMenu() { stopGlowing(setting::glowingHQButton); }

    void positionDirectionToggler(platform::Node& button, int renderScale) const;
    void saveDirectionTogglerXY(double x, double y, int renderScale) override;

    const SettingsReader& settings() const override { return *this; }
    RoomsAndMissions::CampaignRecord& campaign() override { return progress; }
    std::string currentRoom() const override { return progress.getCurrentRoom(); }
    std::string chosenMods() const override { return mods.getModString(); }
    void keepGameState(Value record) override { progress.setGameState(std::move(record)); }
    void countGameStarted(const std::string& modStr) override { progress.increaseTotalGamesPlayed(modStr); }
    void forgetOldLevelRecord() override { records.clearTheOldRecordTemp(); }
    int getWallGraphicsNumber() override { return pictures_.getWallGraphicsNumber(); }
    void usedAWallGraphicsNumber(int number) override { pictures_.usedAWallGraphicsNumber(number); }
    std::string calculateBlackWallColor() const override { return pictures_.calculateBlackWallColor(); }
    bool useDarkBorder(const std::string& colour) const override { return pictures_.useDarkBorder(colour); }
    platform::Listener pickupBackgroundImage(int number, std::function<void(Picture)> onReady,
                                             std::function<void()> onFail) override {
        return pictures_.pickupBackgroundImage(number, std::move(onReady), std::move(onFail));
    }

    /// The sound choices of the event with that storage key: "/d/" (its defaults), "" or names joined by "/".
    std::string getAudioMasterEventFileNames(std::string_view event) const;
    void setAudioMasterEventFileNames(std::string_view event, const std::string& fileNames);
    double getAudioMasterEventVolumeMod(std::string_view event) const;
    void setAudioMasterEventVolumeMod(std::string_view event, double factor);
    int getAudioMasterEventMultiSoundMode(std::string_view event) const;
    void setAudioMasterEventMultiSoundMode(std::string_view event, int mode);

private:
    void stopGlowing(const Setting<bool>& glowing);

    PersonalBests bests_{*this};
    WallPictures pictures_{*this};
    bool haveSetName_ = false;
    platform::Millis enteredAt_ = platform::clockMs();
};
