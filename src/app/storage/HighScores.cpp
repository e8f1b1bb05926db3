/*
 * Keeps score tables in the memory, one key per row, sorted from the highest score down.
 * Construction reads the rows and leaves out those past their table's age limit; an insertion
 * stamps the entry, places it in the tables and writes them all back. Loading and inserting share
 * one placing step, so order and row limit hold either way.
 */
#include "app/storage/HighScores.h"

#include <algorithm>
#include <optional>

#include "app/storage/Memory.h"
#include "platform/Runtime.h"
#include "shared/Constants.h"

namespace {

constexpr platform::Millis day = 24 * 60 * 60 * 1000;

struct TableKind {
    const char* word;
    std::optional<platform::Millis> ageLimit;
};

// Indexed by Period, so the order must match that enum. The words are part of the stored keys:
// with one changed, rows saved under the old word would no longer be found.
constexpr TableKind tableKinds[] = {{"HOF", std::nullopt}, {"Daily", day}, {"Weekly", 7 * day}, {"Monthly", 30 * day}};

/// Slots that a short entry lacks read as 0.
HighScoreEntry fromValue(const Value& slots) {
    return {.score = slots[C::HIGHSCORE_SCORE].integer(),
            .name = slots[C::HIGHSCORE_NAME].text(),
            .madeItToLevel = slots[C::HIGHSCORE_MADE_IT_TO_LEVEL].integer(),
            .livesTaken = slots[C::HIGHSCORE_LIVES_TAKEN].integer(),
            .timeUsed = slots[C::HIGHSCORE_TIME_USED].integer(),
            .blacks = slots[C::HIGHSCORE_BLACKS].integer(),
            .fastShares = slots[C::HIGHSCORE_FASTP].number(),
            .timeStamp = slots[C::HIGHSCORE_TIMESTAMP].time(),
            .gameNumber = slots[C::HIGHSCORE_GAMENO].integer(),
            .profileId = slots[C::HIGHSCORE_PROFILEID].integer(),
            .livesHad = slots[C::HIGHSCORE_LIVES_HAD].integer()};
}

// The order here has to agree with the slot constants by which fromValue reads.
Value toValue(const HighScoreEntry& entry) {
    return Value::Array{entry.score,      entry.name,      entry.madeItToLevel, entry.livesTaken,
                        entry.timeUsed,   entry.blacks,    entry.fastShares,    entry.timeStamp,
                        entry.gameNumber, entry.profileId, entry.livesHad};
}

/// Below all entries that are as good or better.
std::size_t rowFor(int score, const HighScores::Table& table) {
    // Counting gives the position because the table is sorted: in 90, 70, 70, 50 a new 70 gets row
    // 3, after its equals.
    return std::ranges::count_if(table, [&](const HighScoreEntry& entry) { return entry.score >= score; });
}

void place(const HighScoreEntry& entry, HighScores::Table& table) {
    // A row with nothing stored reads as score 0 and is turned away here, so tables hold filled
    // rows only.
    if (entry.score <= 0) return;
    table.insert(table.begin() + rowFor(entry.score, table), entry);
    if (table.size() > HighScores::rows) table.pop_back();
}

}

HighScores::HighScores(Memory& memory, std::string modString) : modStr(std::move(modString)), memory_(memory) {
    // Must come before the loading, which measures ages against this time.
    setNow();
    for (const Period period : periods) tables_[period] = load(period);
}

bool HighScores::fits(int score) const {
    // One table with room is enough. In a full table a score equal to the last row's does not fit,
    // for it would rank below it.
    return score > 0 && std::ranges::any_of(tables_, [&](const Table& each) { return rowFor(score, each) < rows; });
}

void HighScores::insert(HighScoreEntry entry) {
    setNow();
    entry.timeStamp = now_;
    for (Table& each : tables_) place(entry, each);
    save();
}

void HighScores::setNow() {
    now_ = platform::wallClockMs();
}

HighScores::Table HighScores::load(Period period) const {
    const auto ageLimit = tableKinds[period].ageLimit;
    Table loaded;
    for (std::size_t row = 0; row < rows; ++row) {
        const HighScoreEntry entry = fromValue(memory_.get(keyOf(period, row)));
        if (!ageLimit || getAge(entry.timeStamp) < *ageLimit) place(entry, loaded);
    }
    return loaded;
}

void HighScores::save() {
    // Up to 60 rows are put one by one; holding the writes makes them wait for a single release.
    memory_.holdWrites();
    for (const Period period : periods) {
        for (std::size_t row = 0; row < rows; ++row) {
            const std::string key = keyOf(period, row);
            if (row < tables_[period].size()) {
                memory_.put(key, toValue(tables_[period][row]));
            } else if (!memory_.get(key).isNone()) {
                // Its entry has moved up past expired ones, and would be loaded twice.
                memory_.put(key, {});
            }
        }
    }
    memory_.releaseWrites();
}

std::string HighScores::keyOf(Period period, std::size_t row) const {
    return std::string("highScore") + tableKinds[period].word + modStr + std::to_string(row);
}

HighScores& HighScoreBook::getInstanceOf(const std::string& modStr) {
    // Builds the tables at the first request only. Map nodes stay where they are, so references
    // handed out earlier survive later insertions.
    return storedInstances_.try_emplace(modStr, memory_, modStr).first->second;
}
