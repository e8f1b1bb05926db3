/*
 * Loads numbered background pictures and keeps the newest few at hand. A request puts its entry at
 * the front of the deque at once; the load's callback later fills that entry, tells the signal's
 * listeners and marks it ready. Lookups skip what is not ready, and both the request and the
 * callback trim the deque.
 */
#include "app/storage/BackgroundCache.h"

#include <algorithm>

#include "platform/Loading.h"
#include "platform/Runtime.h"
#include "shared/Readouts.h"

std::filesystem::path backgroundPictureFile(int number) {
    return platform::folders().application / "bg" / ("img" + C::bgNumberToStrFix(number) + ".jpg");
}

namespace {

constexpr std::size_t slots = 3;

}

platform::Signal<BackgroundCache::Picture>& BackgroundCache::loadBg(int number) {
    // The entry lives on the heap, so the reference in the callback and the signal returned below
    // stay valid while the deque shifts its pointers.
    LoadedBG& entry = *loadedBgs_.emplace_front(std::make_unique<LoadedBG>());
    entry.wallGraphicsNumber = number;
    const auto file = backgroundPictureFile(number);
    entry.loading = platform::loadPicture(file, [this, &entry](Picture picture) {
        entry.picture = picture;
        entry.ended.emit(picture);
        entry.ready = true;
        releaseOldest();
    });
    releaseOldest();
    return entry.ended;
}

std::optional<BackgroundCache::Picture> BackgroundCache::findReady(int number) const {
    for (const auto& entry : loadedBgs_) {
        if (entry->ready && entry->wallGraphicsNumber == number) return entry->picture;
    }
    return std::nullopt;
}

int BackgroundCache::newestNumber() const {
    return loadedBgs_.empty() ? 0 : loadedBgs_.front()->wallGraphicsNumber;
}

void BackgroundCache::releaseOldest() {
    if (loadedBgs_.size() <= slots) return;
    const auto isReady = [](const auto& entry) { return entry->ready; };
    // With five entries and the fourth still loading, just the fifth goes now; the fourth goes
    // when its own callback trims again.
    loadedBgs_.erase(std::remove_if(loadedBgs_.begin() + slots, loadedBgs_.end(), isReady), loadedBgs_.end());
}
