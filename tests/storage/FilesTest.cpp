/*
 * Checks replacing a file through a symbolic link, the order of queued writes and the lock on a
 * folder, on real files in temporary folders. The queue test uses promises to make a slow write
 * overlap an immediate one. The lock test forks a child that takes the lock, is stopped while
 * holding it, and is then killed. Leaving a block ends the queue or gives up a lock, and later
 * checks build on that.
 */
#include "platform/Files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <future>
#include <memory>

#include "support/TemporaryFolder.h"

namespace {

using namespace std::chrono_literals;

TEST(Files, ReplacingALinkReplacesTheFileThatItPointsAt) {
    const TemporaryFolder folder;
    const platform::Files files;
    ASSERT_TRUE(files.write(folder.path() / "file", "old"));
    // The target is relative, so it is resolved from the folder that holds the link, not from the
    // working directory.
    std::filesystem::create_symlink("file", folder.path() / "link");

    EXPECT_TRUE(files.replace(folder.path() / "link", "new"));
    EXPECT_EQ(files.read(folder.path() / "file"), "new");
    EXPECT_TRUE(std::filesystem::is_symlink(folder.path() / "link"));
}

TEST(WriteQueue, AnOlderWriteNeverLandsOverANewerOne) {
    std::string landed;
    {
        platform::WriteQueue queue;
        std::promise<void> begun, overtaken;
        queue.inBackground([&] {
            begun.set_value();
            // A slow disk: this write gives the immediate one every chance to pass it.
            overtaken.get_future().wait_for(50ms);
            landed += "1";
        });
        // Write 1 must be under way before the immediate one is asked for, or there would be
        // nothing to overtake.
        begun.get_future().wait();
        queue.inBackground([&] { landed += "2"; });
        queue.now([&] {
            landed += "3";
            overtaken.set_value();
        });
        // Write 2 may be skipped, as 3 makes it out of date, but 3 must come last: "31" would mean
        // that it passed write 1.
        EXPECT_TRUE(landed == "13" || landed == "123") << landed;
        queue.inBackground([&] { landed += "4"; });
    }
    // Ending the queue still carried out write 4, which is why landed is declared outside the
    // block.
    EXPECT_TRUE(landed.ends_with("34")) << landed;
}

TEST(FolderLock, KeepsASecondCopyOutUntilTheFirstIsKilled) {
    const TemporaryFolder home;
    const auto folder = home.path() / "not" / "made" / "yet";
    // On the folder itself, which it makes, and through a file in it.
    for (const std::string lockFile : {"", "ZVC.lock"}) {
        SCOPED_TRACE(lockFile);
        const auto lock = [&] {
            return lockFile.empty() ? std::make_unique<platform::FolderLock>(folder)
                                    : std::make_unique<platform::FolderLock>(folder, lockFile);
        };
        const pid_t firstCopy = fork();
        ASSERT_GE(firstCopy, 0);
        if (firstCopy == 0) {
            const auto held = lock();
            // Stopped but not ended, the child keeps its lock, and the stop is what the parent
            // waits for with WUNTRACED.
            std::raise(SIGSTOP);
            _exit(0);
        }
        waitpid(firstCopy, nullptr, WUNTRACED);
        EXPECT_TRUE(lock()->heldByAnother());

        kill(firstCopy, SIGKILL);
        waitpid(firstCopy, nullptr, 0);
        const auto mine = lock();
        EXPECT_FALSE(mine->heldByAnother());
        EXPECT_TRUE(mine->held());
    }
    EXPECT_TRUE(std::filesystem::exists(folder / "ZVC.lock"));
}
/// Others may write the game's folder: what they put in the lock file's place is not followed, made or claimed.
TEST(FolderLock, ClaimsNoLinkOrOtherThingInTheLockFilesPlace) {
    for (const bool link : {true, false}) {
        SCOPED_TRACE(link ? "link" : "pipe");
        const TemporaryFolder folder;
        const auto lockFile = folder.path() / "ZVC.lock";
        if (link) {
            // The target does not exist, so creating a file through the link would make it appear.
            std::filesystem::create_symlink(folder.path() / "elsewhere", lockFile);
        } else {
            ASSERT_EQ(mkfifo(lockFile.c_str(), 0644), 0);
        }
        const platform::FolderLock lock(folder.path(), "ZVC.lock");
        EXPECT_FALSE(lock.held());
        // Failing to claim is a third outcome, apart from holding the lock and finding it taken.
        EXPECT_FALSE(lock.heldByAnother());
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "elsewhere"));
    }
}
}
