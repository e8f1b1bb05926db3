#pragma once

#include <string>
#include <vector>

#include "app/storage/BackgroundCache.h"

class ProfileMemory;

/// What a profile's black wall shows: a picture that it has not seen lately, or a colour.
class WallPictures {
public:
    using OnReady = std::function<void(BackgroundCache::Picture)>;
    using OnFail = std::function<void()>;

    explicit WallPictures(ProfileMemory& memory) : memory_(memory) {}

    void preloadLastUsed();
    void preloadNewPick();

    /// The picture for a new level, or 0 when pictures are off.
    int getWallGraphicsNumber();
    /// Answers at once if the picture is in the cache, else when it has loaded, unless the listener is gone by then.
    platform::Listener pickupBackgroundImage(int number, OnReady onReady, OnFail onFail);
    /// A level with that picture has started.
    void usedAWallGraphicsNumber(int number);

    /// Six hexadecimal digits in capitals; a new colour at each call if it is random.
    std::string calculateBlackWallColor() const;
    bool useDarkBorder(const std::string& colour) const;

private:
    int getSemiRandomWallGraphicsNumber();
    bool pickedLately(int number) const;

    ProfileMemory& memory_;
    /// A ring of the latest picks, a little shorter than the number of pictures.
    std::vector<int> sessionBgNumbers_;
    std::size_t sessionBgNumbersIndex_ = 0;
};
