#include "app/Main.h"
#include "platform/Desktop.h"

int main(int argc, char** argv) {
    platform::Desktop desktop(argc, argv, "Zorvane Mirrek");
    Main program;
    return desktop.run();
}
