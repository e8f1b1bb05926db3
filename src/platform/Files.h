#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace platform {

/// Reads and writes whole files. Failure is an answer, never an exception.
class Files {
public:
    using Path = std::filesystem::path;
    enum class Step { Open, Read, Write, Sync, Close, Rename, Remove };
    /// Asked before each step, on the thread that takes it; the step fails if the answer is true.
    using Fault = std::function<bool(Step, const Path&)>;

    /// Only a durable replacement survives a power cut; the other kind is much faster.
    explicit Files(bool durable = true, Fault fault = {}) : durable_(durable), fault_(std::move(fault)) {}

    /// True only if it is certain that the path holds no data: no file, or an empty one.
    bool isVacant(const Path& path) const;
    std::optional<std::uintmax_t> size(const Path& path) const;
    std::optional<std::string> read(const Path& path) const;

    /// Writes in place: a failure can leave a part of the bytes.
    bool write(const Path& path, std::string_view bytes) const;
    /// Whatever happens, the file afterwards holds all of the bytes or all that it held before.
    bool replace(const Path& path, std::string_view bytes) const;
    bool move(const Path& from, const Path& to) const;
    bool remove(const Path& path) const;
    bool makeFolder(const Path& path) const;

private:
    bool fails(Step step, const Path& path) const { return fault_ && fault_(step, path); }
    /// Whether a write waits until its bytes are on the disk.
    enum class Sync { Skip, WaitForDisk };
    bool write(const Path& path, std::string_view bytes, Sync sync) const;

    bool durable_;
    Fault fault_;
};

/// Off, files are read from the disk and written to it. On, every `Files` keeps them in one store in memory instead,
/// shared by all of them, which lasts until the program ends and in which every folder exists; the disk is left as it
/// is. For a program that starts many short games in one run and never needs what they kept afterwards, such as a fuzz
/// target, whose every input would otherwise wait for the disk. Off unless turned on, and turned on or off only while
/// no file is being read or written.
void setKeepingFilesInMemory(bool on);

/// Runs writes of one and the same data, so that an older one never lands over a newer one.
class WriteQueue {
public:
    using Write = std::function<void()>;

    WriteQueue() = default;
    /// Finishes what was asked for.
    ~WriteQueue();

    /// Returns at once. A write that has not begun yet is dropped for this one.
    void inBackground(Write write);
    /// Returns when the write is done.
    void now(const Write& write);

private:
    void work();

    std::mutex mutex_;
    std::condition_variable changed_;
    Write waiting_;
    bool writing_ = false;
    bool closing_ = false;
    std::thread worker_;
};

/// A claim on a folder that only one running program can have. It ends with the program, however that ends.
class FolderLock {
public:
    /// Makes the folder if it is missing.
    explicit FolderLock(const std::filesystem::path& folder);
    /// Through a file of that name in the folder, made if it is missing and the folder can be written: programs on
    /// other machines that share the folder see a claim on a file where they may not see one on the folder.
    FolderLock(const std::filesystem::path& folder, const std::string& lockFile);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// False also where folders cannot be locked at all: that is no reason not to play.
    bool heldByAnother() const { return heldByAnother_; }
    /// False where the claim could not be made, by this program or any other.
    bool held() const { return held_; }

private:
    void claim();

    int descriptor_ = -1;
    bool heldByAnother_ = false, held_ = false;
};

}
