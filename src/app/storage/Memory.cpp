#include "app/storage/Memory.h"

#include <unordered_map>
#include <vector>

#include "app/storage/MemoryFiles.h"
#include "platform/Runtime.h"

namespace {

constexpr int framesBeforeAWrite = 5;

/// Each record is encoded when it is put and never changed, so a write costs its frame only a copy of this list.
using EncodedRecords = std::vector<std::shared_ptr<const std::string>>;

std::string joined(const EncodedRecords& records) {
    std::size_t size = 0;
    for (const auto& record : records) size += record->size();
    std::string bytes;
    bytes.reserve(size);
    for (const auto& record : records) bytes += *record;
    return bytes;
}

}

struct Memory::Store {
    struct Entry {
        Value value;
        std::size_t place;
    };

    std::unordered_map<std::string, Entry> entries;
    EncodedRecords records;
    MemoryFiles files;
    /// Last, because its writes use the files until it is gone.
    platform::WriteQueue writes;

    explicit Store(const platform::Files& access) : files(access) {}
};

Memory::Memory() : Memory(platform::Files(platform::folders().durable)) {}

Memory::Memory(const platform::Files& files) : store_(std::make_unique<Store>(files)) {
    for (auto& record : store_->files.load()) keep(record.key, std::move(record.value));
    keep("versionMark", CURRENT_VERSION_MARK);
    flushDataToDiskImmediately();
}

Memory::~Memory() = default;

const Value& Memory::get(const std::string& key) const {
    const auto found = store_->entries.find(key);
    return found == store_->entries.end() ? Value::none() : found->second.value;
}

void Memory::put(const std::string& key, Value value) {
    keep(key, std::move(value));
    if (doFlush_) scheduleFlush();
}

void Memory::releaseWrites() {
    doFlush_ = true;
    scheduleFlush();
}

void Memory::flushDataToDiskImmediately() {
    store_->writes.now([this] { store_->files.save(joined(store_->records)); });
}

void Memory::keep(const std::string& key, Value value) {
    const auto [found, isNew] = store_->entries.try_emplace(key, Store::Entry{{}, store_->records.size()});
    if (isNew) store_->records.emplace_back();
    // Choosing mods stores every one of them, most as they were. Equal numbers may still be written apart, as 0 and -0.
    if (!isNew && (value.isBoolean() || value.isText()) && found->second.value == value) return;
    // What the format cannot hold lasts for this run only, and does not keep the rest from being written.
    store_->records[found->second.place] = std::make_shared<std::string>(MemoryFormat::encode(key, value).value_or(""));
    found->second.value = std::move(value);
}

void Memory::scheduleFlush() {
    flushCountdown_ = framesBeforeAWrite;
    if (!countingDown_) countingDown_ = platform::onFrame([this] { flushTick(); });
}

void Memory::flushTick() {
    if (--flushCountdown_ > 0) return;
    countingDown_.stop();
    store_->writes.inBackground([&files = store_->files, records = store_->records] { files.save(joined(records)); });
}
