/*
 * Stores a profile's best values for each level and mod string, and reads other profiles' records
 * beside them. An existing record is copied to a separate key when it is first asked for, and
 * later requests get that copy even if a better record has been stored since. The copy has to be
 * cleared before the next level asks.
 */
#include "app/storage/LevelRecords.h"

#include "app/storage/Storage.h"

namespace {

constexpr char heldOldRecord[] = "oldRecord";
constexpr std::size_t slotsPerCategory = C::LEVELRECORD_BONUS - C::LEVELRECORD_SCORE;

std::string recordName(int level, const std::string& modStr) {
    return "record" + std::to_string(level) + modStr;
}

/// Slots that a short record lacks read as 0.
std::optional<LevelRecord> fromValue(const Value& slots, std::string label) {
    if (!slots.isArray()) return std::nullopt;
    LevelRecord record{.label = std::move(label)};
    for (const auto category : LevelRecord::categories) {
        const std::size_t first = C::LEVELRECORD_SCORE + category * slotsPerCategory;
        const double fastShare = slots[first + 1].number();
        record.best[category] = {slots[first].integer(), std::isfinite(fastShare) ? fastShare : 0,
                                 slots[first + 2].integer()};
    }
    return record;
}

Value toValue(const LevelRecord& record) {
    // The label takes slot 0 even when empty, and each category three more, so Lives lies in slots
    // 7 to 9.
    Value::Array slots{record.label.empty() ? Value() : Value(record.label)};
    for (const auto& best : record.best) slots.insert(slots.end(), {best.value, best.fastShare, best.gameNumber});
    return slots;
}

}

LevelRecord LevelRecords::makeNewRecord(int level, const std::optional<LevelRecord>& old, const LevelRecord& played,
                                        const std::string& modStr) {
    LevelRecord record = old.value_or(LevelRecord{});
    bool improved = false;
    for (const auto category : LevelRecord::categories) {
        // An equal value leaves the old one with its game number. A category without a record
        // stands at -1, so even a played 0 improves on it.
        if (played.best[category].value <= record.best[category].value) continue;
        record.best[category] = played.best[category];
        improved = true;
    }
    if (improved) memory_.store(recordName(level, modStr), toValue(record));
    return record;
}

std::optional<LevelRecord> LevelRecords::getMyOldRecord(int level, const std::string& modStr) {
    if (auto held = fromValue(memory_.stored(heldOldRecord), ownLabel)) return held;
    auto record = fromValue(memory_.stored(recordName(level, modStr)), ownLabel);
    memory_.store(heldOldRecord, record ? toValue(*record) : Value());
    return record;
}

void LevelRecords::clearTheOldRecordTemp() {
    // The key names neither level nor mods, so a copy left here would be taken for the next
    // level's old record.
    memory_.store(heldOldRecord, {});
}

std::optional<LevelRecord> LevelRecords::getOtherProfileRecord(int level, int n, const std::string& modStr) const {
    const auto id = getOtherProfileIdNumber(n);
    if (!id) return std::nullopt;
    const ProfileMemory other(memory_.storage, *id);
    return fromValue(other.stored(recordName(level, modStr)), memory_.storage.getSealOfProfileId(*id));
}

std::optional<int> LevelRecords::getOtherProfileIdNumber(int n) const {
    if (n < 1 || n > otherProfiles) return std::nullopt;
    // Skips this profile's own id: for id 1, the others 1, 2 and 3 are profiles 0, 2 and 3.
    return n <= memory_.id ? n - 1 : n;
}
