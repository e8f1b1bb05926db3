/*
 * Maps setting names to keys in the shared memory, so that profiles keep separate values while
 * global settings have one for all. Reads and writes both build their key in one reused buffer,
 * and numeric settings pass through a step that adjusts the value before storing it and acts on it
 * afterwards.
 */
#include "app/storage/ProfileMemory.h"

#include <algorithm>

#include "app/storage/Storage.h"
#include "shared/ControlSettings.h"

namespace {

/// A share that is stepped past 1 starts again at 0.
double wrappedAround(double share) {
    // Rounding absorbs floating-point error, so steps to 1.01 or 1.1 restart at exactly 0. Other
    // values keep their excess: 1.25 gives 0.25, while 1 stays 1.
    const int percent = platform::roundHalfUp(share * 100);
    if (percent == 101 || percent == 110) return 0;
    return share > 1 ? share - (std::ceil(share) - 1) : share;
}

}

ProfileMemory::ProfileMemory(Storage& owner, int profileId)
    : SettingsReader(C::isPC()), storage(owner), id(profileId), prefix_(prefixOf(profileId)) {}

void ProfileMemory::buildAtRenderScale(const std::function<void(int)>& build) {
    const int scale = get(setting::gameRenderScale);
    // At the smallest scale there is nothing to fall back to, and the memory file need not be written twice.
    if (scale == 1) return build(scale);
    set(setting::gameRenderScale, 1);
    // While this runs the stored scale reads 1, so build must rely on its argument. If it throws,
    // 1 stays stored.
    build(scale);
    set(setting::gameRenderScale, scale);
}

const Value& ProfileMemory::stored(std::string_view name, bool global) const {
    return storage.memory().get(keyOf(name, global));
}

void ProfileMemory::store(std::string_view name, Value value, bool global) {
    storage.memory().put(keyOf(name, global), std::move(value));
}

void ProfileMemory::setNumber(const Setting<double>& setting, double value) {
    if (setting.onSet == OnSet::WrapAround) value = wrappedAround(value);
    if (setting.onSet == OnSet::WriteAtOnce) value = std::max(value, setting.least);
    store(setting.key, value, setting.global);
    // The flush has to follow the store, or the file would be written without the new value.
    if (setting.onSet == OnSet::WriteAtOnce) storage.memory().flushDataToDiskImmediately();
    if (setting.onSet == OnSet::RedrawBackground) storage.floorChosen();
}

// The result refers to the shared buffer and holds only until the next call. For profile 3, "name"
// becomes "P3name", or plain "name" if global.
const std::string& ProfileMemory::keyOf(std::string_view name, bool global) const {
    key_.clear();
    if (!global) key_ += prefix_;
    return key_ += name;
}
