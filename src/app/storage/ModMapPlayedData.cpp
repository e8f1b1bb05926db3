/*
 * Keeps the play history in the memory as three arrays in which one index stands for one mod
 * string. Recording a start and listing the history both load the arrays into records first, and
 * recording then writes the whole list back. New entries go to the end, which keeps the list in
 * the order of first starts.
 */
#include "app/storage/ModMapPlayedData.h"

#include <algorithm>

#include "app/storage/Memory.h"
#include "platform/Runtime.h"

namespace {

constexpr char modStringsKey[] = "mmpdPlayedModStr";
constexpr char lastKey[] = "mmpdPlayedLast";
constexpr char timesKey[] = "mmpdPlayedTimes";

}

void ModMapPlayedData::justStartedPlaying(const std::string& modStr) {
    auto history = load();
    auto played = std::ranges::find(history, modStr, &Played::modStr);
    // A new entry begins with 0 plays, and the increment below makes that 1.
    if (played == history.end()) played = history.insert(played, {modStr, 0, 0});
    played->last = platform::wallClockMs();
    ++played->times;
    save(history);
}

std::vector<std::string> ModMapPlayedData::getSortedListOfPlayedModStrings(bool byLastPlayed) const {
    auto history = load();
    std::ranges::stable_sort(history, std::greater(), byLastPlayed ? &Played::last : &Played::times);
    std::vector<std::string> modStrings;
    for (const Played& played : history) modStrings.push_back(played.modStr);
    return modStrings;
}

/// The mod strings say how long the history is; one that lacks its figures counts as played once, long ago.
std::vector<ModMapPlayedData::Played> ModMapPlayedData::load() const {
    const Value::Array& modStrings = memory_.get(modStringsKey).array();
    const Value &last = memory_.get(lastKey), &times = memory_.get(timesKey);
    std::vector<Played> history;
    for (std::size_t i = 0; i < modStrings.size(); ++i) {
        // An entry that is not text is skipped while i still counts it, so later entries keep
        // their own figures; the next save drops it for good.
        if (modStrings[i].isText())
            history.push_back({modStrings[i].text(), last[i].time(), std::max(times[i].integer(), 1)});
    }
    return history;
}

void ModMapPlayedData::save(const std::vector<Played>& history) {
    Value::Array modStrings, last, times;
    for (const Played& played : history) {
        modStrings.emplace_back(played.modStr);
        last.emplace_back(played.last);
        times.emplace_back(played.times);
    }
    memory_.put(modStringsKey, std::move(modStrings));
    memory_.put(lastKey, std::move(last));
    memory_.put(timesKey, std::move(times));
}
