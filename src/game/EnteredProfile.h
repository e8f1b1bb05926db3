#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Signal.h"
#include "shared/Settings.h"
#include "stages/RoomsAndMissions.h"

namespace platform {
class Bitmap;
}

/// What play reads from, and keeps in, the entered profile. The profile is all of this and more; play sees only this.
class EnteredProfile {
public:
    using Picture = std::shared_ptr<const platform::Bitmap>;

    virtual const SettingsReader& settings() const = 0;
    virtual RoomsAndMissions::CampaignRecord& campaign() = 0;

    /// The room chosen in headquarters; empty for none.
    virtual std::string currentRoom() const = 0;
    /// The mods chosen for a game outside the rooms.
    virtual std::string chosenMods() const = 0;
    virtual void keepGameState(Value record) = 0;
    virtual void countGameStarted(const std::string& modStr) = 0;
    /// A level begins, so the record that it might break is read afresh.
    virtual void forgetOldLevelRecord() = 0;
    virtual void saveDirectionTogglerXY(double x, double y, int renderScale) = 0;

    /// The number of the picture for the next level's walls, which may pick one afresh.
    virtual int getWallGraphicsNumber() = 0;
    virtual void usedAWallGraphicsNumber(int number) = 0;
    virtual std::string calculateBlackWallColor() const = 0;
    virtual bool useDarkBorder(const std::string& colour) const = 0;
    virtual platform::Listener pickupBackgroundImage(int number, std::function<void(Picture)> onReady,
                                                     std::function<void()> onFail) = 0;

protected:
    ~EnteredProfile() = default;
};
