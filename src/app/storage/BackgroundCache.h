#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "platform/Signal.h"

std::filesystem::path backgroundPictureFile(int number);

namespace platform {
class Bitmap;
}

/// The three background pictures that were asked for last, loaded or still loading.
class BackgroundCache {
public:
    /// Null for a picture that is missing, damaged or absurdly large.
    using Picture = std::shared_ptr<const platform::Bitmap>;

    /// Pictures are numbered from 1 to this.
    int numberOfImg() const { return NUMBER_OF_IMG; }
    /// The start has counted the pictures in their folder.
    void picturesCounted(int count) { NUMBER_OF_IMG = count; }

    /// Starts loading, and pushes the oldest picture out. The signal tells when the load has ended.
    platform::Signal<Picture>& loadBg(int number);
    /// None unless a load of that number has ended.
    std::optional<Picture> findReady(int number) const;
    /// 0 while nothing has been asked for.
    int newestNumber() const;

private:
    int NUMBER_OF_IMG = 1;

    struct LoadedBG {
        int wallGraphicsNumber = 0;
        bool ready = false;
        Picture picture;
        platform::Signal<Picture> ended;
        platform::Listener loading;
    };

    void releaseOldest();

    /// The newest first. One that is pushed out while it loads stays until then, for a level may wait for it.
    std::deque<std::unique_ptr<LoadedBG>> loadedBgs_;
};
