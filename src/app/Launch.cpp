#include <cstdio>
#include <cstdlib>

#include "app/Main.h"
#include "platform/Desktop.h"
#include "platform/Files.h"

int main(int argc, char** argv) {
    platform::Desktop desktop(argc, argv, Main::title);
    // Two copies would overwrite each other's progress: two in one home, or two homes that share the game's folder,
    // whose memory file each rewrites from its own store.
    const platform::FolderLock home(platform::folders().data);
    if (home.heldByAnother()) {
        std::fprintf(stderr, "%s is already running.\n", Main::title);
        return EXIT_FAILURE;
    }
    const platform::FolderLock gameFolder(platform::folders().application, "ZVC.lock");
    if (gameFolder.heldByAnother()) {
        std::fprintf(stderr, "%s is already running from this folder, for another user or on another machine.\n",
                     Main::title);
        return EXIT_FAILURE;
    }
    Main program;
    return desktop.run();
}
