#include <cstdio>
#include <cstdlib>

#include "app/Main.h"
#include "app/storage/MemoryFiles.h"
#include "platform/Desktop.h"
#include "platform/Files.h"

int main(int argc, char** argv) {
    platform::Desktop desktop(argc, argv, Main::title);
    // Two copies would overwrite each other's progress: two in one home, or two homes that keep their memory in the
    // game's folder, whose file each rewrites from its own store.
    const platform::FolderLock home(platform::folders().data);
    if (home.heldByAnother()) {
        std::fprintf(stderr, "%s is already running.\n", Main::title);
        return EXIT_FAILURE;
    }
    const auto gameFolder = MemoryFiles::claimGameFolder(platform::Files());
    if (gameFolder && gameFolder->heldByAnother()) {
        std::fprintf(stderr, "%s is already running from this folder, for another user or on another machine.\n",
                     Main::title);
        return EXIT_FAILURE;
    }
    if (gameFolder && !gameFolder->held()) {
        std::fprintf(stderr, "%s cannot claim ZVC.lock in its folder: a second copy on this folder is not kept out.\n",
                     Main::title);
    }
    Main program;
    return desktop.run();
}
