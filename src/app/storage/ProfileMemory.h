#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "shared/Settings.h"
#include "shared/Value.h"

class Storage;

/// One profile's share of the memory. Nothing is cached, so a change reaches every reader at once.
class ProfileMemory : public SettingsReader {
public:
    /// A, B and C come first.
    static constexpr int guestId = 3;
    static constexpr int profiles = 4;

    ProfileMemory(Storage& owner, int profileId);

    /// What all keys of that profile begin with.
    static std::string prefixOf(int profileId) { return "P" + std::to_string(profileId); }

    template <typename T>
    void set(const Setting<T>& setting, std::type_identity_t<T> value) {
        if constexpr (std::is_same_v<T, bool>) {
            store(setting.key, value, setting.global);
        } else {
            setNumber({.key = setting.key, .least = setting.least, .onSet = setting.onSet, .global = setting.global},
                      value);
        }
    }

    /// Runs `build` with the render scale. Should its pictures be more than the device can bear, the next start finds
    /// the smallest scale stored.
    void buildAtRenderScale(const std::function<void(int)>& build);

    const Value& stored(std::string_view name, bool global = false) const override;
    void store(std::string_view name, Value value, bool global = false);

    Storage& storage;
    const int id;

private:
    void setNumber(const Setting<double>& setting, double value);
    const std::string& keyOf(std::string_view name, bool global) const;

    std::string prefix_;
    /// Reused, so that reading a setting allocates nothing.
    mutable std::string key_;
};
