/*
 * Reads, writes and replaces whole files, on the disk or in one shared store in memory, and guards
 * data with a write queue and a folder claim. Each file operation first asks the fault hook about
 * its steps, then takes the branch for the store or makes the system calls. A replacement goes
 * through a draft beside the file, which is then renamed over it. The queue holds at most one
 * waiting write and shares its state with a single worker thread under a mutex. The claim lives as
 * long as its descriptor is open.
 */
#include "platform/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <memory>
#include <utility>

namespace platform {
namespace {

namespace fs = std::filesystem;

/// The files that are kept in memory. The writes of a `WriteQueue` reach them from its own thread.
class FilesInMemory {
public:
    std::optional<std::string> read(const fs::path& path) {
        const std::lock_guard lock(mutex_);
        const auto file = files_.find(path);
        return file == files_.end() ? std::nullopt : std::optional(file->second);
    }
    std::optional<std::uintmax_t> size(const fs::path& path) {
        const std::lock_guard lock(mutex_);
        const auto file = files_.find(path);
        return file == files_.end() ? std::nullopt : std::optional<std::uintmax_t>(file->second.size());
    }
    void write(const fs::path& path, std::string_view bytes) {
        const std::lock_guard lock(mutex_);
        files_[path] = bytes;
    }
    bool move(const fs::path& from, const fs::path& to) {
        const std::lock_guard lock(mutex_);
        const auto file = files_.find(from);
        if (file == files_.end()) return false;
        // The bytes are lifted out before the old entry goes, so moving a file onto itself keeps
        // them.
        std::string bytes = std::move(file->second);
        files_.erase(file);
        files_[to] = std::move(bytes);
        return true;
    }
    bool remove(const fs::path& path) {
        const std::lock_guard lock(mutex_);
        return files_.erase(path) > 0;
    }

private:
    std::mutex mutex_;
    std::map<fs::path, std::string> files_;
};

/// Null while the files are on the disk.
std::unique_ptr<FilesInMemory> inMemory;

// The descriptor serves both to sync a folder and to lock it; opening fails if the path is not a
// folder.
int openFolder(const fs::path& folder) {
    return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        // One call may take only a part: if 4 of 10 bytes go out, the next round offers the other
        // 6. An interrupted call is tried again, and a count of zero is a failure, or the loop
        // might never end.
        const auto count = ::write(descriptor, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        bytes.remove_prefix(count);
    }
    return true;
}

std::optional<std::string> readAll(int descriptor) {
    std::string bytes;
    char piece[16384];
    // Zero is the end of the file. An interrupted read gives -1, passes both tests below and is
    // tried again.
    while (const auto count = ::read(descriptor, piece, sizeof piece)) {
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) bytes.append(piece, count);
    }
    return bytes;
}

/// A new name is on disk only once its folder is.
void syncFolder(const fs::path& folder) {
    const int descriptor = openFolder(folder);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

}

void setKeepingFilesInMemory(bool on) {
    // Asking for the state already in force changes nothing, so a second "on" keeps the stored
    // files. Turning it off drops them.
    if (on != bool(inMemory)) inMemory = on ? std::make_unique<FilesInMemory>() : nullptr;
}

bool Files::isVacant(const Path& path) const {
    if (inMemory) return size(path).value_or(0) == 0;
    std::error_code error;
    // A path that cannot be looked at, for want of permission say, is not reported as `not_found`,
    // and its size is unknown, so the answer is false.
    return fs::status(path, error).type() == fs::file_type::not_found || size(path) == 0u;
}

std::optional<std::uintmax_t> Files::size(const Path& path) const {
    if (inMemory) return inMemory->size(path);
    std::error_code error;
    const auto bytes = fs::file_size(path, error);
    return error ? std::nullopt : std::optional(bytes);
}

std::optional<std::string> Files::read(const Path& path) const {
    // Only a regular file has a size; a pipe or a device might never end.
    if (!size(path) || fails(Step::Open, path)) return std::nullopt;
    if (inMemory) return fails(Step::Read, path) ? std::nullopt : inMemory->read(path);
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    auto bytes = fails(Step::Read, path) ? std::nullopt : readAll(descriptor);
    ::close(descriptor);
    return bytes;
}

bool Files::write(const Path& path, std::string_view bytes) const {
    return write(path, bytes, Sync::Skip);
}

bool Files::write(const Path& path, std::string_view bytes, Sync sync) const {
    if (fails(Step::Open, path)) return false;
    if (inMemory) {
        // As on the disk, the file is emptied first, and a write that fails leaves it empty.
        bool written = !fails(Step::Write, path);
        inMemory->write(path, written ? bytes : "");
        // The store has nothing to sync or close, but the hook is still asked, so that faults show
        // as they do on the disk.
        if (written && sync == Sync::WaitForDisk) written = !fails(Step::Sync, path);
        return !fails(Step::Close, path) && written;
    }
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (descriptor < 0) return false;
    bool written = !fails(Step::Write, path) && writeAll(descriptor, bytes);
    if (written && sync == Sync::WaitForDisk) written = !fails(Step::Sync, path) && ::fsync(descriptor) == 0;
    // The real close comes first in the condition, so the descriptor is released even when the
    // hook makes this step fail.
    const bool closed = ::close(descriptor) == 0 && !fails(Step::Close, path);
    return written && closed;
}

bool Files::replace(const Path& path, std::string_view bytes) const {
    // A link stays a link: the file that it points at is replaced.
    std::error_code error;
    // A link that leads nowhere gives an empty path here, and the replacement is refused.
    const Path target = !inMemory && fs::is_symlink(path, error) ? fs::canonical(path, error) : path;
    if (target.empty()) return false;

    // The draft lies in the target's own folder, so the rename stays within one file system and
    // swaps the file in one step. The ending is added to the whole name: "save.dat" gives
    // "save.dat.tmp".
    const Path draft = Path(target) += ".tmp";
    // The draft's bytes are synced before the rename. The other way round, a power cut could leave
    // the final name on unfinished data.
    if (!write(draft, bytes, durable_ ? Sync::WaitForDisk : Sync::Skip) || !move(draft, target)) {
        remove(draft);
        return false;
    }
    if (durable_ && !inMemory) syncFolder(target.parent_path());
    return true;
}

bool Files::move(const Path& from, const Path& to) const {
    if (fails(Step::Rename, from)) return false;
    return inMemory ? inMemory->move(from, to) : ::rename(from.c_str(), to.c_str()) == 0;
}

bool Files::remove(const Path& path) const {
    if (fails(Step::Remove, path)) return false;
    return inMemory ? inMemory->remove(path) : ::unlink(path.c_str()) == 0;
}

bool Files::makeFolder(const Path& path) const {
    if (inMemory) return true;
    std::error_code error;
    fs::create_directories(path, error);
    return !error;
}

WriteQueue::~WriteQueue() {
    {
        const std::lock_guard lock(mutex_);
        closing_ = true;
    }
    changed_.notify_all();
    // The worker runs a write that is still waiting before it ends, so this can take as long as
    // two writes.
    if (worker_.joinable()) worker_.join();
}

void WriteQueue::inBackground(Write write) {
    {
        const std::lock_guard lock(mutex_);
        waiting_ = std::move(write);
    }
    changed_.notify_all();
    // The thread starts with the first request. It finds that write already waiting, since `work`
    // tests the condition before it sleeps.
    if (!worker_.joinable()) worker_ = std::thread(&WriteQueue::work, this);
}

void WriteQueue::now(const Write& write) {
    std::unique_lock lock(mutex_);
    // A waiting write is older than this one and is dropped; one that has begun is waited for, so
    // that it cannot land afterwards.
    waiting_ = nullptr;
    changed_.wait(lock, [this] { return !writing_; });
    // Runs with the mutex held, which keeps the worker from starting another write meanwhile. The
    // write must not call back into this queue, or it would wait for itself.
    write();
}

void WriteQueue::work() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return waiting_ || closing_; });
        // Closing ends the loop only once nothing waits, which is how the destructor keeps its
        // promise.
        if (!waiting_) return;
        const Write write = std::exchange(waiting_, nullptr);
        writing_ = true;
        // The mutex is free during the write, so `inBackground` can leave a newer one; `writing_`
        // tells `now` that this one is still under way.
        lock.unlock();
        write();
        lock.lock();
        writing_ = false;
        changed_.notify_all();
    }
}

FolderLock::FolderLock(const fs::path& folder) {
    Files().makeFolder(folder);
    descriptor_ = openFolder(folder);
    claim();
}

/// A file that is there can be claimed without leave to write it, as in a folder that another user made. Others may
/// write that folder too: a link put in the file's place is not followed, and only a plain file is claimed.
FolderLock::FolderLock(const fs::path& folder, const std::string& lockFile) {
    const fs::path file = folder / lockFile;
    // `O_NONBLOCK` keeps the open from hanging on a pipe that was put in the file's place.
    constexpr int safely = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    descriptor_ = ::open(file.c_str(), O_RDWR | O_CREAT | safely, 0666);
    if (descriptor_ < 0) descriptor_ = ::open(file.c_str(), O_RDONLY | safely);
    struct stat status {};
    // The open descriptor is examined, not the path, so the file checked is the very one that gets
    // locked.
    if (descriptor_ >= 0 && (::fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode))) {
        ::close(descriptor_);
        // With -1, `claim` does nothing and the destructor does not close the descriptor a second
        // time.
        descriptor_ = -1;
    }
    claim();
}

void FolderLock::claim() {
    if (descriptor_ < 0) return;
    // Does not wait for the lock. `EWOULDBLOCK` means that someone else has it; any other error
    // leaves both flags false.
    held_ = ::flock(descriptor_, LOCK_EX | LOCK_NB) == 0;
    heldByAnother_ = !held_ && errno == EWOULDBLOCK;
}

FolderLock::~FolderLock() {
    // Closing the descriptor also gives up the lock.
    if (descriptor_ >= 0) ::close(descriptor_);
}

}
