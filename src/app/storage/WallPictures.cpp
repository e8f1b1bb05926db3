/*
 * Chooses the numbered picture or the colour for a profile's black wall and remembers earlier
 * choices, so that repeats are rare. Two memories steer a pick: a text in the profile's memory
 * that lists pictures used for levels, and a ring of numbers picked since this object was made. A
 * pick goes straight to the shared BackgroundCache to load ahead of need; getWallGraphicsNumber
 * then hands out the cache's newest number and starts the next load. Colours take a separate path:
 * calculateBlackWallColor writes six digits, and useDarkBorder reads such digits back to judge
 * their brightness.
 */
#include "app/storage/WallPictures.h"

#include <algorithm>
#include <charconv>

#include "app/storage/Storage.h"
#include "platform/Runtime.h"
#include "shared/Readouts.h"

namespace {

using platform::decorRandom;
using Shares = std::array<double, 3>;

constexpr char historyName[] = "WWGGNN";
constexpr Setting<int> lastUsedPicture{"lastUsedWallGraphicsNumber", 1};
constexpr int historyEntryLength = 8;
constexpr int longestHistory = 150;
constexpr int mostDraws = 100;

// Must come out exactly historyEntryLength characters long, x included, because the history is
// trimmed in steps of that length.
std::string historyEntry(int number) {
    return C::bgNumberToStrFix(number) + "x";
}

bool isInHistory(int number, const std::string& history) {
    return history.find(historyEntry(number)) != history.npos;
}

/// Neither dark nor pale nor grey, so that atoms and pending walls stand out against it.
Shares safeRandomColour() {
    while (true) {
        const double choice = decorRandom();
        const int leading = choice < 0.333333 ? 0 : choice < 0.666666 ? 1 : 2;
        Shares shares{};
        shares[leading] = 0.5 + 0.25 * decorRandom();
        const bool heads = decorRandom() < 0.5;
        // The coin decides which of the other two channels may reach 0.75 while its partner stops
        // at 0.5.
        shares[leading == 0 ? 1 : 0] = 0.25 + (heads ? 0.25 : 0.5) * decorRandom();
        shares[leading == 2 ? 1 : 2] = 0.25 + (heads ? 0.5 : 0.25) * decorRandom();
        // 0.6, 0.3 and 0.3 make 1.2 and are drawn again; 0.6, 0.4 and 0.5 make 1.5 and pass.
        const double sum = shares[0] + shares[1] + shares[2];
        if (sum >= 1.3 && sum <= 1.7) return shares;
    }
}

// Shares must lie from 0 to 1, since they end up as indexes into the digits: 0.5 gives 127.5,
// rounded to 128, hence 80.
std::string hexOf(const Shares& shares) {
    constexpr char digits[] = "0123456789ABCDEF";
    std::string colour;
    for (const double share : shares) {
        const int channel = platform::roundHalfUp(255 * share);
        colour += {digits[channel / 16], digits[channel % 16]};
    }
    return colour;
}

// Text that does not start with a hexadecimal digit leaves rgb at 0 and so reads as black.
Shares sharesOf(const std::string& colour) {
    unsigned rgb = 0;
    std::from_chars(colour.data(), colour.data() + colour.size(), rgb, 16);
    return {(rgb >> 16 & 255) / 255.0, (rgb >> 8 & 255) / 255.0, (rgb & 255) / 255.0};
}

}

void WallPictures::preloadLastUsed() {
    memory_.storage.backgrounds().loadBg(memory_.get(lastUsedPicture));
}

void WallPictures::preloadNewPick() {
    memory_.storage.backgrounds().loadBg(getSemiRandomWallGraphicsNumber());
}

int WallPictures::getWallGraphicsNumber() {
    if (!memory_.get(setting::drawWallGraphics)) return 0;
    // Taken before the next load starts, so that load cannot change the number returned.
    const int number = memory_.storage.backgrounds().newestNumber();
    preloadNewPick();
    return number;
}

platform::Listener WallPictures::pickupBackgroundImage(int number, OnReady onReady, OnFail onFail) {
    const auto answer = [onReady = std::move(onReady), onFail = std::move(onFail)](BackgroundCache::Picture picture) {
        picture ? onReady(std::move(picture)) : onFail();
    };
    BackgroundCache& cache = memory_.storage.backgrounds();
    if (const auto ready = cache.findReady(number)) {
        answer(*ready);
        return {};
    }
    auto waiting = cache.loadBg(number).once(answer);
    preloadNewPick();
    return waiting;
}

void WallPictures::usedAWallGraphicsNumber(int number) {
    if (number <= 0) return;
    // With 100 pictures the limit is 75 entries, or 600 characters; from 200 pictures on it stays
    // at 150 entries.
    const int entries = platform::truncate(std::ceil(memory_.storage.backgrounds().numberOfImg() * 0.75));
    const std::size_t limit = std::min(entries, longestHistory) * historyEntryLength;
    std::string history = memory_.stored(historyName).text();
    // The oldest entries stand at the front. Trimming comes before the append, so the text may end
    // up one entry over the limit.
    if (history.size() > limit) history.erase(0, history.size() - limit);
    if (!isInHistory(number, history)) history += historyEntry(number);
    memory_.store(historyName, history);
    memory_.set(lastUsedPicture, number);
}

std::string WallPictures::calculateBlackWallColor() const {
    if (!memory_.get(setting::randomizeWallColor)) {
        return hexOf({memory_.get(setting::blackWallColorRedAmount), memory_.get(setting::blackWallColorGreenAmount),
                      memory_.get(setting::blackWallColorBlueAmount)});
    }
    if (memory_.get(setting::safeRandomWallColor)) return hexOf(safeRandomColour());
    return hexOf({decorRandom(), decorRandom(), decorRandom()});
}

bool WallPictures::useDarkBorder(const std::string& colour) const {
    if (memory_.get(setting::alwaysShowTheLighterBorder)) return false;
    // Green looks brighter than red, and blue darker.
    const Shares shares = sharesOf(colour);
    const double red = shares[0], green = shares[1] * 1.3, blue = shares[2] * 0.65;
    // Both tests are needed: 000080 has a blue of 0.33 but fails on the sum, while 202020 sums to
    // 0.37 but its strongest channel is only 0.16.
    return red + green + blue > 0.351 && std::max({red, green, blue}) > 0.201;
}

int WallPictures::getSemiRandomWallGraphicsNumber() {
    const int pictures = memory_.storage.backgrounds().numberOfImg();
    const std::string& history = memory_.stored(historyName).text();
    int number = 0;
    // If no draw is fresh, the last one stands, so a repeat is possible but the loop ends.
    for (int draw = 0; draw < mostDraws; ++draw) {
        number = platform::decorRandomBelow(pictures) + 1;
        if (!isInHistory(number, history) && !pickedLately(number)) break;
    }
    if (!pickedLately(number)) {
        if (sessionBgNumbersIndex_ == sessionBgNumbers_.size()) sessionBgNumbers_.emplace_back();
        sessionBgNumbers_[sessionBgNumbersIndex_++] = number;
        // With 100 pictures the ring wraps after 89 picks. With one picture the bound is -1, which
        // cmp_greater_equal compares by value instead of converting it to a huge unsigned number.
        if (std::cmp_greater_equal(sessionBgNumbersIndex_, platform::truncate(pictures * 0.9) - 1))
            sessionBgNumbersIndex_ = 0;
    }
    return number;
}

bool WallPictures::pickedLately(int number) const {
    return std::ranges::find(sessionBgNumbers_, number) != sessionBgNumbers_.end();
}
