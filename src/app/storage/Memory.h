#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/Signal.h"
#include "shared/Value.h"

namespace platform {
class Files;
}

/// All that is kept between runs, by key. A change is written on the fifth frame after the last one, beside the frames.
class Memory {
public:
    static constexpr int CURRENT_VERSION_MARK = 1;

    /// Reads the device's files and writes them again at once.
    Memory();
    explicit Memory(const platform::Files& files);
    /// Finishes the writes that have come due, but starts no other.
    ~Memory();

    /// None for a key that was never stored.
    const Value& get(const std::string& key) const;
    void put(const std::string& key, Value value);

    /// While writing is held, changes wait for its release. Holds do not nest.
    void holdWrites() { doFlush_ = false; }
    /// Writes what waited, if anything did.
    void releaseWrites();
    /// Returns when the data is on disk.
    void flushDataToDiskImmediately();

private:
    struct Store;

    void keep(const std::string& key, Value value);
    void scheduleFlush();
    void flushTick();

    std::unique_ptr<Store> store_;
    bool doFlush_ = true;
    int flushCountdown_ = 0;
    platform::Listener countingDown_;
};
