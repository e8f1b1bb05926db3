#include "app/storage/MemoryFiles.h"

#include "platform/Numbers.h"
#include "platform/Runtime.h"
#include "shared/Controls.h"

namespace {

constexpr char desktopStoreName[] = "ZorvaneMirrekMemory";
constexpr char touchStoreName[] = "xhiltmqwftwvn9703350933";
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

}

MemoryFiles::Records MemoryFiles::load() {
    files_.makeFolder(platform::folders().data);
    store_ = platform::folders().data / (C::isPC() ? desktopStoreName : touchStoreName);
    const std::string stored = read(store_).value_or("");
    Records records = decodeOrSetAside(store_, stored);
    const auto outdated = takeOutdatedMirror(records);
    if (!C::isPC()) return records;

    mirror_ = findMirror();
    const auto mirrorBytes = read(mirror_);
    if (!mirrorBytes) {
        mirrored_ = outdated.value_or(fingerprintOf(stored));
        return records;
    }
    mirrored_ = fingerprintOf(*mirrorBytes);
    Records winners = decodeOrSetAside(mirror_, *mirrorBytes);
    if (mirrored_ != outdated) std::ranges::move(winners, std::back_inserter(records));
    return records;
}

/// The mirror goes first: it wins at the next start, so the state is whole if the program dies between the two.
void MemoryFiles::save(const std::string& bytes) {
    const bool mirrorWritten = mirror_ && files_.replace(*mirror_, bytes);
    if (mirrorWritten) mirrored_ = fingerprintOf(bytes);
    if (!store_) return;
    if (mirrorWritten || mirrored_.empty()) {
        files_.replace(*store_, bytes);
    } else {
        files_.replace(*store_, bytes + *MemoryFormat::encode(outdatedMirror, mirrored_));
    }
}

/// The first writable folder that holds a mirror, or else the first writable folder.
std::optional<MemoryFiles::Path> MemoryFiles::findMirror() const {
    const platform::Folders& folders = platform::folders();
    std::optional<Path> vacant;
    for (const Path& file : {folders.application / "ZVC.mem", folders.documents / "ZorvaneMirrek_ZVC.mem"}) {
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
MemoryFiles::Records MemoryFiles::decodeOrSetAside(std::optional<Path>& file, const std::string& bytes) const {
    MemoryFormat::Decoded decoded = MemoryFormat::decode(bytes);
    if (decoded.damaged) {
        int number = platform::truncate(9999999 + platform::decorRandom() * 90000000);
        const auto backup = [&] { return Path(*file) += "." + std::to_string(number) + ".bak"; };
        while (files_.size(backup())) ++number;
        if (!files_.move(*file, backup())) file.reset();
    }
    return std::move(decoded.records);
}
