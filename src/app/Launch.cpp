#include <cstdio>
#include <cstdlib>

#include "app/Main.h"
#include "platform/Desktop.h"
#include "platform/Files.h"

int main(int argc, char** argv) {
    platform::Desktop desktop(argc, argv, Main::title);
    // Two copies would overwrite each other's progress.
    const platform::FolderLock lock(platform::folders().data);
    if (lock.heldByAnother()) {
        std::fprintf(stderr, "%s is already running.\n", Main::title);
        return EXIT_FAILURE;
    }
    Main program;
    return desktop.run();
}
