#include "app/storage/MemoryFiles.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>

#include "platform/Numbers.h"
#include "platform/Runtime.h"
#include "shared/ControlSettings.h"

namespace {

constexpr char desktopStoreName[] = "ZorvaneMirrekMemory";
constexpr char touchStoreName[] = "xhiltmqwftwvn9703350933";
constexpr char gameFolderMirror[] = "ZVC.mem";
constexpr char documentsMirror[] = "ZorvaneMirrek_ZVC.mem";
constexpr char probeName[] = "temp_delme_9712654329.tmp";
constexpr std::string_view probeBytes{"\x41\x72\xEE\x84\x90\x00\x00\x00", 8};

/// The mirror's values win at a start. That would undo progress if the mirror could not be kept up to date, so the
/// store then ends with this record, which holds the fingerprint of the mirror that it has left behind.
constexpr char outdatedMirror[] = "outdatedMirror";

/// 64-bit FNV-1a.
std::string fingerprintOf(std::string_view bytes) {
    std::uint64_t hash = 0xCBF29CE484222325;
    for (const unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001B3;
    return std::to_string(hash);
}

std::optional<std::string> takeOutdatedMirror(MemoryFiles::Records& stored) {
    if (stored.empty() || stored.back().key != outdatedMirror) return std::nullopt;
    std::string fingerprint = stored.back().value.text();
    stored.pop_back();
    return fingerprint;
}

/// Each copy begins with this record. It holds the fingerprint of all the bytes after it, which changes with any one of
/// them, so that a damaged copy shows even where every record can still be read. Readers that do not know it keep it.
constexpr char check[] = "memoryCheck";
/// And then this one, with the copy's stamp: a copy that its own store has since written past is older than the
/// store, however it was left behind, and gives way to it.
constexpr char generation[] = "memoryGeneration";

std::string sealed(const std::string& records) {
    return *MemoryFormat::encode(check, fingerprintOf(records)) + records;
}

/// A count that one more write would not change, or no count at all, starts again from nothing.
double countedWrites(const Value& writes) {
    constexpr double counts = 9007199254740992.0; // 2^53, from where a double no longer counts by ones
    if (!writes.isNumber()) return 0;
    const double count = writes.number();
    return count >= 0 && count < counts && count == std::floor(count) ? count : 0;
}

std::string newWriter() {
    std::random_device device;
    return std::to_string(std::uint64_t{device()} << 32 | device());
}

}

struct MemoryFiles::Copy {
    Records records;
    /// Cut short, unreadable further on, or unlike its check.
    bool damaged = false;
    /// Its check shows it whole.
    bool checked = false;
    /// Every record can be read, to the end.
    bool readsWhole = false;
    std::optional<Stamp> stamp;
    /// The stamp of a damaged copy, which vouches for no write.
    std::optional<Stamp> claimedStamp;

    /// Older than the other copy, which was written later by the same store.
    bool isOlderThan(const Copy& other) const {
        return !damaged && !other.damaged && stamp && other.stamp && stamp->writer == other.stamp->writer &&
               stamp->writes < other.stamp->writes;
    }
};

MemoryFiles::Records MemoryFiles::load() {
    files_.makeFolder(platform::folders().data);
    store_ = platform::folders().data / (C::isPC() ? desktopStoreName : touchStoreName);
    const std::string storedBytes = read(store_).value_or("");
    Copy stored = openOrSetAside(store_, storedBytes);
    const auto outdated = takeOutdatedMirror(stored.records);
    // A damaged store is no witness of which copies it wrote: it starts a new line of writes.
    stamp_ = stored.stamp.value_or(Stamp{newWriter()});
    if (!C::isPC()) return std::move(stored.records);

    mirror_ = findMirror();
    const auto mirrorBytes = read(mirror_);
    if (!mirrorBytes) {
        mirrored_ = outdated.value_or(fingerprintOf(storedBytes));
        return std::move(stored.records);
    }
    mirrored_ = fingerprintOf(*mirrorBytes);
    Copy mirrored = openOrSetAside(mirror_, *mirrorBytes);
    if (rewrittenByAnOlderBuild(stored, storedBytes, mirrored)) stored.damaged = false;
    if (mirrored_ == outdated) return std::move(stored.records);
    if (mirrored.stamp && mirrored.stamp->writer == stamp_.writer) {
        stamp_.writes = std::max(stamp_.writes, mirrored.stamp->writes);
    }
    // Of two records with one key the later holds: the mirror's, unless it is damaged or older and the store is not.
    const bool mirrorGivesWay = (mirrored.damaged && !stored.damaged) || mirrored.isOlderThan(stored);
    Copy& winner = mirrorGivesWay ? stored : mirrored;
    Copy& loser = mirrorGivesWay ? mirrored : stored;
    if (loser.damaged && winner.checked) return std::move(winner.records);
    std::ranges::move(winner.records, std::back_inserter(loser.records));
    return std::move(loser.records);
}

std::unique_ptr<platform::FolderLock> MemoryFiles::claimGameFolder(const platform::Files& files) {
    const Path folder = platform::folders().application;
    if (!C::isPC() || MemoryFiles(files).findMirror() != folder / gameFolderMirror) return nullptr;
    return std::make_unique<platform::FolderLock>(folder, "ZVC.lock");
}

/// An older build keeps the check and the stamp as it found them, so a copy that it rewrote fails its check but reads
/// whole. Where it could not write the game's folder, it wrote the documents' copy and the store alike: two such copies
/// alike are no damage, and the store's keys lie beneath the mirror's as that build would have them, unless the mirror
/// was written later.
bool MemoryFiles::rewrittenByAnOlderBuild(const Copy& stored, const std::string& storedBytes,
                                          const Copy& mirrored) const {
    const Path besideIt = platform::folders().documents / documentsMirror;
    if (!stored.damaged || !stored.readsWhole || mirror_ == besideIt) return false;
    const auto& was = stored.claimedStamp;
    const auto& is = mirrored.stamp;
    if (was && is && was->writer == is->writer && is->writes > was->writes) return false;
    return !files_.isVacant(besideIt) && files_.read(besideIt) == storedBytes;
}

/// The mirror goes first: it wins at the next start, so the state is whole if the program dies between the two.
void MemoryFiles::save(const std::string& bytes) {
    ++stamp_.writes;
    const std::string records = *MemoryFormat::encode(generation, Value::Array{stamp_.writer, stamp_.writes}) + bytes;
    const std::string copy = sealed(records);
    const bool mirrorWritten = mirror_ && files_.replace(*mirror_, copy);
    if (mirrorWritten) mirrored_ = fingerprintOf(copy);
    if (!store_) return;
    if (mirrorWritten || mirrored_.empty()) {
        files_.replace(*store_, copy);
    } else {
        files_.replace(*store_, sealed(records + *MemoryFormat::encode(outdatedMirror, mirrored_)));
    }
}

/// The first writable folder that holds a mirror, or else the first writable folder.
std::optional<MemoryFiles::Path> MemoryFiles::findMirror() const {
    const platform::Folders& folders = platform::folders();
    std::optional<Path> vacant;
    for (const Path& file : {folders.application / gameFolderMirror, folders.documents / documentsMirror}) {
        if (!file.has_parent_path() || !isWritable(file.parent_path())) continue;
        if (!files_.isVacant(file)) return file;
        if (!vacant) vacant = file;
    }
    return vacant;
}

/// Only a probe that reads back at a plausible size is cleared away again; one that does not is left where it is.
bool MemoryFiles::isWritable(const Path& folder) const {
    const Path probe = folder / probeName;
    if (!files_.write(probe, probeBytes)) return false;
    const auto size = files_.size(probe);
    if (!size || *size < 2 || *size > 19) return false;
    files_.remove(probe);
    return true;
}

/// A file that exists but cannot be read may hold everything, so it is given up and never overwritten.
std::optional<std::string> MemoryFiles::read(std::optional<Path>& file) const {
    if (!file) return std::nullopt;
    if (files_.isVacant(*file)) return "";
    auto bytes = files_.read(*file);
    if (!bytes) file.reset();
    return bytes;
}

/// A damaged file is kept under another name, or, failing that, where it is.
MemoryFiles::Copy MemoryFiles::openOrSetAside(std::optional<Path>& file, const std::string& bytes) const {
    MemoryFormat::Decoded decoded = MemoryFormat::decode(bytes);
    Copy copy{.damaged = decoded.damaged, .readsWhole = !decoded.damaged};
    bool sealedCopy = false;
    if (!decoded.records.empty() && decoded.records.front().key == check) {
        const Value& fingerprint = decoded.records.front().value;
        const auto head = MemoryFormat::encode(check, fingerprint);
        copy.checked = fingerprint.isText() && bytes.starts_with(*head) &&
                       fingerprint.text() == fingerprintOf(std::string_view(bytes).substr(head->size()));
        sealedCopy = true;
    }
    for (MemoryFormat::Record& record : decoded.records) {
        if (record.key == generation) {
            const Value& stamp = record.value;
            if (stamp[0].isText()) copy.stamp = Stamp{stamp[0].text(), countedWrites(stamp[1])};
            sealedCopy = true;
        } else if (record.key != check) {
            copy.records.push_back(std::move(record));
        }
    }
    // A copy from before the check has neither record of its own; one that has either is whole only if the check
    // says so.
    copy.checked = copy.checked && !copy.damaged;
    copy.damaged = copy.damaged || (sealedCopy && !copy.checked);

    if (copy.damaged) {
        copy.claimedStamp = std::exchange(copy.stamp, std::nullopt);
        int number = platform::truncate(9999999 + platform::decorRandom() * 90000000);
        const auto backup = [&] { return Path(*file) += "." + std::to_string(number) + ".bak"; };
        while (files_.size(backup())) ++number;
        if (!files_.move(*file, backup())) file.reset();
    }
    return copy;
}
