#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/storage/MemoryFormat.h"
#include "platform/Files.h"

/// The memory on disk: the local store and, on the desktop, a mirror of it that the player can copy and carry.
class MemoryFiles {
public:
    using Records = std::vector<MemoryFormat::Record>;

    explicit MemoryFiles(platform::Files files) : files_(std::move(files)) {}

    /// For a copy that will keep its mirror in the game's folder, which players from other homes may share, a claim on
    /// that folder. None for a copy that will not write there, which no other copy can then keep out.
    static std::unique_ptr<platform::FolderLock> claimGameFolder(const platform::Files& files);

    /// Finds and reads the files. Of two records with one key, the later holds.
    Records load();
    /// Replaces both files by the encoded records. It may run on any thread, one call at a time.
    void save(const std::string& bytes);

private:
    using Path = platform::Files::Path;
    /// Which store wrote a copy, and how many writes it had made by then.
    struct Stamp {
        std::string writer;
        double writes = 0;
    };
    struct Copy;

    std::optional<Path> findMirror() const;
    bool isWritable(const Path& folder) const;
    std::optional<std::string> read(std::optional<Path>& file) const;
    Copy openOrSetAside(std::optional<Path>& file, const std::string& bytes) const;
    bool rewrittenByAnOlderBuild(const Copy& stored, const std::string& storedBytes, const Copy& mirrored) const;

    platform::Files files_;
    /// None for a file that is not to be written in this run.
    std::optional<Path> store_, mirror_;
    /// The fingerprint of what the mirror was last known to hold.
    std::string mirrored_;
    /// That of the copies written last.
    Stamp stamp_;
};
