/*
 * Checks how Memory keeps its pairs in two files: a store in the data folder and a mirror in the
 * application folder or, if that cannot be written, in the documents folder. A typical test lays
 * files on a Disk, starts a Memory, which reads, merges and rewrites them, and then looks at the
 * files or starts another Memory as the next run of the game. Failures come from a hook that Files
 * asks at its steps, or from real permissions and limits. The Disk must be built before any
 * Memory, which takes its folders from it.
 */
#include "app/storage/Memory.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>

#include <atomic>
#include <cmath>
#include <csignal>
#include <functional>
#include <optional>
#include <regex>
#include <set>

#include "app/storage/MemoryFiles.h"
#include "app/storage/MemoryFormat.h"
#include "platform/Files.h"
#include "storage/Machine.h"

namespace {

namespace fs = std::filesystem;
using platform::Files;
using Contents = std::map<std::string, Value>;

std::string encoded(const Contents& contents) {
    std::string bytes;
    for (const auto& [key, value] : contents) bytes += *MemoryFormat::encode(key, value);
    return bytes;
}

/// As a reader from before the file's check and stamp would find it, but without them.
Contents contentsOf(const fs::path& file) {
    // A missing file counts as empty and undamaged, so a caller that asks for a key simply finds
    // none.
    auto decoded = MemoryFormat::decode(Files().read(file).value_or(""));
    EXPECT_FALSE(decoded.damaged) << file;
    Contents contents;
    for (auto& record : decoded.records) contents[record.key] = record.value;
    contents.erase("memoryCheck");
    contents.erase("memoryGeneration");
    return contents;
}

/// A copy as the game seals it, around records of the test's own.
std::string sealed(const std::string& records) {
    // The hash runs over the records that follow, modulo 2^64. The bytes must be unsigned, as a
    // negative char would change the high bits too. It is stored as decimal text, since a double
    // holds just 53 bits exactly.
    std::uint64_t hash = 0xCBF29CE484222325;
    for (const unsigned char byte : records) hash = (hash ^ byte) * 0x100000001B3;
    return *MemoryFormat::encode("memoryCheck", std::to_string(hash)) + records;
}

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    // A folder is listed in no set order. Sorting also puts a file before its set-aside copy,
    // whose name is longer, and callers rely on that for names[0] and names[1].
    std::ranges::sort(names);
    return names;
}

Files failing(Files::Step failingStep, const fs::path& failingPath) {
    // True from the hook makes a step fail. The step and path are captured by copy, as the hook
    // outlives this call.
    return Files(false,
                 [=](Files::Step step, const fs::path& path) { return step == failingStep && path == failingPath; });
}

struct Disk : Machine {
    using Machine::Machine;

    // The base class has set the device's folders by the time these members ask for them.
    const fs::path mirror = platform::folders().application / "ZVC.mem";
    const fs::path documentsMirror = platform::folders().documents / "ZorvaneMirrek_ZVC.mem";
    const fs::path store = platform::folders().data / "ZorvaneMirrekMemory";

    void lay(const fs::path& file, const std::string& bytes) const {
        ASSERT_TRUE(Files().makeFolder(file.parent_path()) && Files().write(file, bytes));
    }
};

/// Keeps the files in memory while it lasts, in a store that starts empty.
struct FilesKeptInMemory {
    // The switch is global, so it is tied to a scope; the destructor of a copy would turn it off
    // too early.
    FilesKeptInMemory() { platform::setKeepingFilesInMemory(true); }
    ~FilesKeptInMemory() { platform::setKeepingFilesInMemory(false); }
    FilesKeptInMemory(const FilesKeptInMemory&) = delete;
    FilesKeptInMemory& operator=(const FilesKeptInMemory&) = delete;
};

/// Changes one key and adds another, so that a mixture of two states shows.
void play(Memory& memory, int game) {
    memory.put("games", game);
    memory.put("record" + std::to_string(game), true);
    memory.flushDataToDiskImmediately();
}

/// Which game's state the next start finds.
int gameFoundWhole() {
    const Memory memory;
    const int game = memory.get("games").integer();
    EXPECT_TRUE(memory.get("record" + std::to_string(game)).boolean());
    // With the check above, this catches both kinds of mixture: a new count without its record,
    // and a new record beside the old count.
    EXPECT_TRUE(memory.get("record" + std::to_string(game + 1)).isNone());
    return game;
}

TEST(Memory, TheMirrorWinsAndKeysOfEitherFileAreKept) {
    const Disk disk;
    disk.lay(disk.store, encoded({{"both", 1}, {"store", "s"}}));
    disk.lay(disk.mirror, encoded({{"both", 2}, {"unknown", Value::Array{0.5, Value()}}, {"null", {}}}));

    // This short-lived Memory also merges the two files and writes both, which the checks below
    // rely on.
    EXPECT_EQ(Memory().get("both").integer(), 2);
    const Contents merged{
        {"both", 2}, {"store", "s"}, {"unknown", Value::Array{0.5, Value()}}, {"null", {}}, {"versionMark", 1}};
    EXPECT_TRUE(contentsOf(disk.mirror) == merged);
    EXPECT_TRUE(contentsOf(disk.store) == merged);
    EXPECT_EQ(namesIn(disk.mirror.parent_path()), std::vector<std::string>{"ZVC.mem"});
}

TEST(Memory, TheMirrorIsTheFirstThatHoldsDataInAWritableFolder) {
    const std::string here = encoded({{"from", "application"}}), there = encoded({{"from", "documents"}});
    const struct {
        std::string application, documents;
        bool applicationIsWritable;
        std::string read;
        bool writesDocuments;
    } cases[] = {
        {"", "", true, "", false},
        {"", there, true, "documents", true},
        {here, there, true, "application", false},
        {here, "", false, "", true},
    };
    for (const auto& given : cases) {
        const Disk disk;
        disk.lay(disk.mirror, given.application);
        disk.lay(disk.documentsMirror, given.documents);
        const auto probe = disk.mirror.parent_path() / "temp_delme_9712654329.tmp";
        // Memory tries a folder by making a probe file in it, so failing to open the probe stands
        // for a folder that cannot be written. What such a folder holds is not read either.
        const Memory memory(given.applicationIsWritable ? Files(false) : failing(Files::Step::Open, probe));

        EXPECT_EQ(memory.get("from").text(), given.read);
        EXPECT_EQ(contentsOf(disk.documentsMirror).contains("versionMark"), given.writesDocuments);
        EXPECT_EQ(contentsOf(disk.mirror).contains("versionMark"), !given.writesDocuments);
    }
}

TEST(Memory, AFolderWhoseProbeFailsIsNotUsedAndKeepsTheProbe) {
    const struct {
        const char* probe;
        bool failsToWrite, isALinkToNothing;
        std::vector<std::string> left;
    } cases[] = {
        {"written", false, false, {"ZVC.mem"}},
        {"cut short", true, false, {"temp_delme_9712654329.tmp"}},
        {"read back at no size", false, true, {"temp_delme_9712654329.tmp"}},
    };
    for (const auto& [what, failsToWrite, isALinkToNothing, left] : cases) {
        const Disk disk;
        const fs::path probe = disk.mirror.parent_path() / "temp_delme_9712654329.tmp";
        // Writing into /dev/null succeeds but leaves a size of 0, so the probe fails when it is
        // read back.
        if (isALinkToNothing) fs::create_symlink("/dev/null", probe);
        const Memory memory(failsToWrite ? failing(Files::Step::Write, probe) : Files(false));

        EXPECT_EQ(namesIn(disk.mirror.parent_path()), left) << what;
        EXPECT_EQ(fs::exists(disk.documentsMirror), left != std::vector<std::string>{"ZVC.mem"}) << what;
    }
}

TEST(Memory, ATouchDeviceUsesOnlyItsStore) {
    const Disk disk(Machine::Touch);
    disk.lay(disk.mirror, encoded({{"games", 7}}));
    Memory first;
    play(first, 1);

    EXPECT_EQ(gameFoundWhole(), 1);
    EXPECT_EQ(namesIn(platform::folders().data), std::vector<std::string>{"xhiltmqwftwvn9703350933"});
    EXPECT_EQ(Files().read(disk.mirror), encoded({{"games", 7}}));
}

TEST(Memory, ADamagedFileIsSetAsideAndItsEarlierPairsAreKept) {
    for (const auto which : {&Disk::mirror, &Disk::store}) {
        const Disk disk;
        const fs::path file = disk.*which;
        std::string cut = encoded({{"a", 1}, {"b", "cut short"}});
        // The last text is now a byte shorter than its length says, which spoils b but leaves a
        // whole.
        cut.pop_back();
        disk.lay(file, cut);

        // With the rename failing, the damaged file must stay as it was, since writing over it
        // would lose bytes that were saved nowhere else.
        EXPECT_EQ(Memory(failing(Files::Step::Rename, file)).get("a").integer(), 1);
        EXPECT_EQ(Files().read(file), cut) << "what cannot be set aside stays";

        EXPECT_TRUE(Memory().get("b").isNone());
        EXPECT_TRUE(contentsOf(file) == (Contents{{"a", 1}, {"versionMark", 1}}));
        const auto names = namesIn(file.parent_path());
        ASSERT_EQ(names.size(), 2u);
        EXPECT_TRUE(std::regex_match(names[1], std::regex(names[0] + R"(\.\d{7,8}\.bak)"))) << names[1];
        EXPECT_EQ(Files().read(file.parent_path() / names[1]), cut);
    }
}

TEST(Memory, AnyChangedByteIsFoundAndTheGoodCopyWins) {
    const Contents written{{"P1record1320", 1320}, {"P1name", "Ada"}, {"versionMark", 1}};
    std::string mirrorBytes, storeBytes;
    {
        const Disk disk;
        Memory memory;
        for (const auto& [key, value] : written) memory.put(key, value);
        memory.flushDataToDiskImmediately();
        mirrorBytes = *Files().read(disk.mirror);
        storeBytes = *Files().read(disk.store);
    }
    for (const auto which : {&Disk::mirror, &Disk::store}) {
        for (std::size_t offset = 0; offset < mirrorBytes.size(); ++offset) {
            // Division and remainder come before the shift: offset 5 flips bit 2, offset 17 flips
            // bit 0 again, and even offsets flip the whole byte.
            const int change = offset % 2 ? 1 << offset / 2 % 8 : 0xFF; // one bit, or all eight
            SCOPED_TRACE((which == &Disk::mirror ? "mirror" : "store") + (" at " + std::to_string(offset)));
            const Disk disk;
            std::string damaged = disk.*which == disk.mirror ? mirrorBytes : storeBytes;
            damaged[offset] = static_cast<char>(damaged[offset] ^ change);
            disk.lay(disk.mirror, mirrorBytes);
            disk.lay(disk.store, storeBytes);
            disk.lay(disk.*which, damaged);

            const Memory memory;
            for (const auto& [key, value] : written) EXPECT_TRUE(memory.get(key) == value) << key;
            // The damaged file is written anew from the good one, and its old bytes are set aside
            // under the second name.
            EXPECT_TRUE(contentsOf(disk.*which) == written);
            const auto names = namesIn((disk.*which).parent_path());
            ASSERT_EQ(names.size(), 2u);
            EXPECT_EQ(Files().read((disk.*which).parent_path() / names[1]), damaged) << names[1];
        }
    }
}

/// Runs in a child, as a player who may write all the machine's folders but, if so asked, not the game's own (by its
/// mode). The superuser would write it all the same, so the child gives that up first. Gives the child's exit code.
int asAPlayer(bool gameFolderReadOnly, const std::function<int()>& play) {
    const fs::path application = platform::folders().application;
    constexpr auto anyone = fs::perms::owner_all | fs::perms::group_all | fs::perms::others_all;
    for (const fs::path& folder :
         {application.parent_path(), application, platform::folders().documents, platform::folders().data}) {
        Files().makeFolder(folder);
        // The child may run as another user, who can use these folders just by their open
        // permissions.
        fs::permissions(folder, anyone);
    }
    if (gameFolderReadOnly) {
        fs::permissions(application, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
    }
    const pid_t child = fork();
    if (child == 0) {
        constexpr uid_t nobody = 65534;
        // The group goes first, as after setuid the process may no longer change it. Code 100
        // tells a failure here from the codes of play.
        if (geteuid() == 0 && (setgid(nobody) != 0 || setuid(nobody) != 0)) _exit(100);
        // Returning would let the child run on through the rest of the test; _exit also skips the
        // exit handlers that it shares with the parent.
        _exit(play());
    }
    int status = 0;
    if (child > 0) waitpid(child, &status, 0);
    // Given back here, so that later starts and the clean-up can write the folder.
    fs::permissions(application, fs::perms::owner_write, fs::perm_options::add);
    // -1 stands for a failed fork or a child ended by a signal, which no exit code can be.
    return child > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// Progress made while the application folder could not be written, and the old mirror in it.
TEST(Memory, AnOlderCopyNeverReplacesANewerOne) {
    const auto playBlocked = [](const Files& files) {
        Memory blocked(files);
        blocked.put("P0record1", 20156);
        // An explicit null, so that the old mirror's "level 1" would show if it were merged in
        // again.
        blocked.put("P0gameState", Value());
        blocked.flushDataToDiskImmediately();
    };
    for (const bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly ? "read-only" : "full");
        const Disk disk;
        {
            Memory first;
            first.put("P0record1", 100);
            first.put("P0gameState", "level 1");
            first.flushDataToDiskImmediately();
        }
        const auto left = Files().read(disk.mirror);
        const fs::path application = platform::folders().application;
        if (readOnly) {
            ASSERT_EQ(asAPlayer(true,
                                [&] {
                                    playBlocked(Files(false));
                                    return 0;
                                }),
                      0);
        } else {
            // Full: its files can be made, but nothing can be written into them.
            playBlocked(Files(false, [=](Files::Step step, const fs::path& path) {
                // The probe can be opened but not filled, so the folder is passed over and the
                // documents folder gets the mirror.
                return step == Files::Step::Write && path.parent_path() == application;
            }));
        }
        ASSERT_EQ(Files().read(disk.mirror), left);
        ASSERT_EQ(contentsOf(disk.documentsMirror)["P0record1"].integer(), 20156);

        // The application folder can be written again and its old mirror comes first in the
        // search, so it takes the stamps to show that it is behind.
        const Memory later;
        EXPECT_EQ(later.get("P0record1").integer(), 20156);
        EXPECT_TRUE(later.get("P0gameState").isNone());
        EXPECT_EQ(contentsOf(disk.mirror)["P0record1"].integer(), 20156);
    }
}

/// A write count that one more write would not change, as one flipped byte can make it, would let the old mirror pass
/// for the newest copy from then on.
/// Players from other homes who share the game's folder are kept out of it while one plays, but one who cannot write
/// it plays from the documents folder, shares nothing, and is kept out by no one.
TEST(Memory, OnlyACopyThatWritesTheGameFolderIsKeptOutOfIt) {
    const struct {
        bool readOnly, heldByAnother, keptOut;
    } cases[] = {
        {false, true, true}, {true, true, false}, {true, false, false}, // the first player ever, with no lock file yet
    };
    for (const auto& [readOnly, heldByAnother, keptOut] : cases) {
        SCOPED_TRACE(testing::Message() << "read-only " << readOnly << ", held " << heldByAnother);
        const Disk disk;
        std::optional<platform::FolderLock> another;
        // Held by this process, and so by another than the child in which the player runs.
        if (heldByAnother) another.emplace(disk.mirror.parent_path(), "ZVC.lock");
        const int code = asAPlayer(readOnly, [] {
            const auto claim = MemoryFiles::claimGameFolder(Files(false));
            // 2 is the code for being kept out. A player who cannot write the folder must get past
            // this line even while the lock is held.
            if (claim && claim->heldByAnother()) return 2;
            Memory memory(Files(false));
            memory.put("P0record1", 20156);
            memory.flushDataToDiskImmediately();
            return 0;
        });
        EXPECT_EQ(code, keptOut ? 2 : 0);
        if (!keptOut) {
            EXPECT_EQ(contentsOf(readOnly ? disk.documentsMirror : disk.mirror)["P0record1"].integer(), 20156);
        }
    }
}

TEST(Memory, AWriteCountThatCannotGrowOrADamagedStoreStartsTheCountAgain) {
    const struct {
        double storeWrites, mirrorWrites;
        bool storeDamaged;
    } cases[] = {
        {std::nan(""), std::nan(""), false},
        {1e300, 1e300, false},
        {HUGE_VAL, HUGE_VAL, false},
        {1e300, 5, true},
    };
    for (const auto& [storeWrites, mirrorWrites, storeDamaged] : cases) {
        SCOPED_TRACE(testing::Message() << storeWrites << (storeDamaged ? " damaged" : ""));
        const Disk disk;
        const auto copy = [](double writes) {
            // A stamp holds the store's identity and a write count. Both copies get the identity
            // 7, so it is left to the count to tell them apart; but 1e300 + 1 is still 1e300, and
            // NaN is neither more nor less than anything.
            return sealed(*MemoryFormat::encode("memoryGeneration", Value::Array{std::string("7"), writes}) +
                          encoded({{"P0record1", 100}}));
        };
        std::string store = copy(storeWrites);
        // The last byte is the value 100, which becomes 101. It still decodes, so it is the check
        // that gives it away.
        if (storeDamaged) store.back() = static_cast<char>(store.back() ^ 1);
        disk.lay(disk.store, store);
        disk.lay(disk.mirror, copy(mirrorWrites));
        Memory{}; // which writes both copies again
        {
            // From here the mirror cannot follow, so its count has to fall behind that of the
            // other copies.
            Memory blocked(Files(false, [&](Files::Step step, const fs::path& path) {
                return step == Files::Step::Write && path.parent_path() == disk.mirror.parent_path();
            }));
            blocked.put("P0record1", 20156);
            blocked.flushDataToDiskImmediately();
        }
        EXPECT_EQ(Memory().get("P0record1").integer(), 20156);
    }
}

/// An older build that cannot write the game's folder writes the documents' copy and the store, keeping the check and
/// the stamp that it found there as they were.
TEST(Memory, WhatAnOlderBuildWroteBesideTheGameFolderIsKept) {
    const Disk disk;
    {
        Memory first;
        first.put("P0record1", 100);
        first.flushDataToDiskImmediately();
    }
    std::string rewritten;
    for (const auto& record : MemoryFormat::decode(*Files().read(disk.store)).records) {
        // The data changes under the old check and stamp, so the check no longer fits and the
        // stamp equals that of the untouched mirror. The new pairs must be kept all the same.
        rewritten += *MemoryFormat::encode(record.key, record.key == "P0record1" ? Value(20156) : record.value);
    }
    rewritten += *MemoryFormat::encode("P0record2", 5);
    disk.lay(disk.store, rewritten);
    disk.lay(disk.documentsMirror, rewritten);

    EXPECT_EQ(Memory().get("P0record2").integer(), 5);
    EXPECT_EQ(contentsOf(disk.mirror)["P0record2"].integer(), 5);
}

TEST(Memory, AMirrorFromAnotherStoreWinsHoweverOftenThisOneWrote) {
    std::string carried;
    {
        const Disk elsewhere;
        Memory memory;
        memory.put("P0record1", 100);
        memory.flushDataToDiskImmediately();
        carried = *Files().read(elsewhere.mirror);
    }
    const Disk disk;
    {
        Memory memory;
        // These writes bring the local count above that of the carried mirror, which must not
        // matter between different stores.
        for (int game = 1; game <= 5; ++game) play(memory, game);
        memory.put("P0record1", 20156);
        memory.flushDataToDiskImmediately();
    }
    disk.lay(disk.mirror, carried);
    EXPECT_EQ(Memory().get("P0record1").integer(), 100);
}

TEST(Memory, AnUnreadableFileIsLeftAloneAndDoesNotUndoLaterProgress) {
    for (const auto which : {&Disk::mirror, &Disk::store}) {
        const Disk disk;
        Memory first;
        play(first, 1);
        const auto before = Files().read(disk.*which);

        for (const int game : {2, 3}) {
            // The file is there but cannot be read, so it must not be written over. Two rounds
            // leave its state further behind, and it must not win once it can be read again.
            Memory memory(failing(Files::Step::Read, disk.*which));
            play(memory, game);
        }
        EXPECT_EQ(Files().read(disk.*which), before);
        EXPECT_EQ(gameFoundWhole(), 3);
    }
}

TEST(Memory, WhicheverStepOfAWriteFailsTheNextStartFindsAWholeState) {
    // One step fails and the write goes on; or, as when the program dies there, no later step happens either. Files
    // kept in memory fail by the same steps.
    for (const auto& [dies, inMemory] : {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
        std::set<int> gamesFound;
        // Each round learns the number of steps. The extra round past the last step fails nothing,
        // and so yields game 2 even where the program would die.
        for (int failingStep = 0, steps = 1; failingStep < steps; ++failingStep) {
            SCOPED_TRACE(std::to_string(failingStep) + (dies ? " and all after it" : " alone") +
                         (inMemory ? " in memory" : ""));
            const Disk disk;
            std::optional<FilesKeptInMemory> kept;
            if (inMemory) kept.emplace();
            // Empty while Memory starts and game 1 is saved, when the hook works with -1 and fails
            // nothing. Declared before memory, as the hook refers to it until memory is gone.
            std::optional<int> step;
            Memory memory(Files(true, [&](Files::Step, const fs::path&) {
                const int current = step ? (*step)++ : -1;
                return current == failingStep || (dies && current > failingStep);
            }));
            play(memory, 1);
            step = 0;
            play(memory, 2);
            steps = *step + 1;
            gamesFound.insert(gameFoundWhole());
        }
        // A lone failure still leaves game 2 in one of the copies; dying may leave game 1 instead,
        // but no mixture.
        EXPECT_EQ(gamesFound, dies ? (std::set{1, 2}) : std::set{2});
    }
}

TEST(Memory, KeptInMemoryItFindsWhatItWroteAndLeavesTheDiskAsItWas) {
    const Disk disk;
    disk.lay(disk.mirror, encoded({{"games", 7}}));
    {
        const FilesKeptInMemory kept;
        std::string cut = encoded({{"a", 1}, {"b", "cut short"}});
        cut.pop_back();
        disk.lay(disk.store, cut);
        {
            Memory first;
            EXPECT_TRUE(first.get("games").isNone());
            EXPECT_EQ(first.get("a").integer(), 1);
            play(first, 1);
        }
        EXPECT_EQ(gameFoundWhole(), 1);
        EXPECT_TRUE(contentsOf(disk.store) ==
                    (Contents{{"a", 1}, {"games", 1}, {"record1", true}, {"versionMark", 1}}));
        EXPECT_FALSE(Files().size(fs::path(disk.store) += ".tmp")) << "no draft is left";
        // Files looks in memory here, whereas fs looks at the real disk.
        EXPECT_FALSE(fs::exists(disk.store));
    }
    EXPECT_EQ(namesIn(disk.mirror.parent_path()), std::vector<std::string>{"ZVC.mem"});
    EXPECT_EQ(Files().read(disk.mirror), encoded({{"games", 7}}));
    EXPECT_FALSE(Files().size(disk.store));
}

TEST(Memory, AFullDiskLeavesTheOldFilesWholeAndTheNextWriteTriesAgain) {
    const Disk disk;
    Memory memory;
    play(memory, 1);
    const auto before = Files().read(disk.mirror);

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Ten bytes are less than either file needs. The hard limit stays as it is, since lowering it
    // could not be undone without privilege.
    const rlimit full{10, usual.rlim_max};
    // By default this signal ends the process; ignored, it lets the write return an error.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    play(memory, 2);
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(Files().read(disk.mirror), before);
    EXPECT_EQ(Files().read(disk.store), before);
    EXPECT_EQ(namesIn(disk.mirror.parent_path()), std::vector<std::string>{"ZVC.mem"});
    // No new put is needed, as the failed write is still due.
    memory.flushDataToDiskImmediately();
    EXPECT_EQ(gameFoundWhole(), 2);
}

// A put starts the five frames again, so in a...b..... the write comes five frames after b. A hold
// keeps new changes back, and one release ends nested holds. A countdown begun before a hold runs
// on: in a...[b.. the fifth frame after a writes b.
TEST(Memory, WritesOnTheFifthFrameAfterTheLastChangeOrRelease) {
    // A letter is a put, a dot a frame, and brackets hold the writes.
    const std::pair<std::string, std::string> scripts[] = {
        {"a....", ""},      {"a.....", "a"},         {"a...b....", ""},   {"a...b.....", "b"},
        {"[ab.......", ""}, {"[[ab......]....", ""}, {"[[ab].....", "b"}, {"a...[b..", "b"},
    };
    for (const auto& [script, written] : scripts) {
        Disk disk;
        {
            Memory memory;
            for (const char action : script) {
                if (action == '.') {
                    disk.runFrame();
                } else if (action == '[') {
                    memory.holdWrites();
                } else if (action == ']') {
                    memory.releaseWrites();
                } else {
                    // One key takes each letter in turn, so the file shows the last one put before
                    // the write.
                    memory.put("key", std::string{action});
                }
            }
        }
        // Ending Memory finishes a write that has begun, but starts none for a change still
        // waiting: a.... leaves nothing.
        EXPECT_EQ(contentsOf(disk.mirror)["key"].text(), written) << script;
    }
}

TEST(Memory, OnlyAnImmediateWriteTouchesTheDiskFromTheFrame) {
    Disk disk;
    std::atomic<int> stepsInFrame = 0;
    {
        // The hook compares the thread that does a step with the one that created it, so it counts
        // the frame's own steps. The counter is atomic, as another thread may call the hook.
        Memory memory(Files(false, [&, frameThread = std::this_thread::get_id()](Files::Step, const fs::path&) {
            stepsInFrame += std::this_thread::get_id() == frameThread;
            return false;
        }));
        // Starting up does write from this thread, which also shows that the hook counts. The
        // exchange sets the count back to 0 for the frames.
        EXPECT_GT(stepsInFrame.exchange(0), 0);
        memory.put("key", 1);
        for (int frame = 0; frame < 5; ++frame) disk.runFrame();
    }
    EXPECT_EQ(stepsInFrame, 0);
    EXPECT_EQ(contentsOf(disk.mirror)["key"].integer(), 1);
}

}
