/*
 * Turns one high-score entry into the texts of a card that closes when its cover is pressed.
 * seed() first forces the entry's numbers into possible ranges, then formats them with the helpers
 * above it. The level count is settled first because the lives, the area and the fast share are
 * computed from it.
 */
#include "menus/results/Focuser.h"

#include <algorithm>

#include "app/storage/HighScores.h"
#include "platform/Numbers.h"
#include "platform/Utf8.h"
#include "shared/Constants.h"
#include "shared/Readouts.h"

namespace {

using platform::numberText;

constexpr int lastLevel = HighScoreEntry::theEnd - 1;

struct TimeUnit {
    double seconds;
    const char* word;
};

// The units must run from longest to shortest, as ageText() takes the first one that fits.
constexpr TimeUnit timeUnits[] = {{31'536'000, "years"}, {86'400, "days"}, {3600, "hrs"}, {60, "min"}, {1, "sec"}};

// Negative ages count as 0, and the division drops part seconds. The search compares at least 1
// second, so the last unit matches if no other does and the result can be dereferenced. An age of
// 5,400,000 ms is 5400 s and reads 1.5 hrs ago.
std::string ageText(std::int64_t ageMs) {
    const double seconds = std::max<std::int64_t>(ageMs, 0) / 1000;
    const TimeUnit& unit =
        *std::ranges::find_if(timeUnits, [&](const TimeUnit& each) { return std::max(seconds, 1.0) >= each.seconds; });
    return numberText(platform::roundHalfUp(seconds / unit.seconds * 10) / 10.0) + " " + unit.word + " ago";
}

std::string twoDigits(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

// Hours appear only from 3600 seconds on: 3725 gives 01:02:05, while 125 gives 02:05.
std::string durationText(int seconds) {
    const std::string hours = seconds < 3600 ? "" : twoDigits(seconds / 3600) + ":";
    return hours + twoDigits(seconds / 60 % 60) + ":" + twoDigits(seconds % 60);
}

// NaN fails the comparison and so becomes 0 too.
double asShare(double number) {
    return number > 0 ? std::min(number, 1.0) : 0;
}

}

Focuser::Focuser() : Card("focuser") {
    closeOnPressOf(layout_.cover);
}

void Focuser::seed(const HighScoreEntry& entry, const std::string& seal, std::int64_t ageMs) {
    // At least 1, because the shares below are divided by it. Where the lives had are missing, 3
    // levels count as 2 + 3 + 4 = 9 lives.
    const int levels = std::clamp(entry.madeItToLevel, 1, lastLevel);
    // Older entries lack the lives had; a level gave one more than its number then.
    const int livesHad = entry.livesHad > 0 ? entry.livesHad : levels * (levels + 3) / 2;
    const double area = asShare(1.0 * entry.blacks / (levels * C::CELLS));

    layout_.mastertxt.setText(C::numberToText(entry.score) + " - " + oneLineName(entry) + " < " + seal + " >");
    layout_.blackstxt.setText(std::to_string(std::max(entry.blacks, 0)));
    layout_.leveltxt.setText(entry.madeItToLevel > lastLevel ? "To the end!" : "To level " + std::to_string(levels));
    layout_.livestxt.setText(std::to_string(std::max(entry.livesTaken, 0)) + "/" + std::to_string(livesHad));
    // The percentage is cut after eight decimals, not rounded, so a share a little below 1 does
    // not read as 100%.
    layout_.fasttxt.setText(numberText(std::floor(asShare(entry.fastShares / levels) * 1e10) / 1e8) + "%");
    layout_.areatxt.setText(numberText(platform::roundHalfUp(area * 100'000) / 1000.0) + "%");
    layout_.gametxt.setText(std::to_string(std::max(entry.gameNumber, 0)));
    // The stored time is in tenths of a second, hence the division by 10.
    layout_.timetxt.setText(durationText(std::max(entry.timeUsed, 0) / 10));
    layout_.playedtxt.setText(ageText(ageMs));
}

std::string oneLineName(const HighScoreEntry& entry) {
    return platform::plainLine(entry.name);
}
