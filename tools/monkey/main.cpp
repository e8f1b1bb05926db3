#include <cstdio>
#include <cstdlib>
#include <exception>

#include "support/Monkey.h"

/// Best run from the `sanitize` build. Even seeds are desktops and odd ones touch devices.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: monkey FIRST_SEED LAST_SEED INPUTS_EACH\n");
        return EXIT_FAILURE;
    }
    int failures = 0;
    for (int seed = std::atoi(argv[1]); seed <= std::atoi(argv[2]); ++seed) {
        std::printf("seed %d: ", seed);
        std::fflush(stdout);
        try {
            Monkey(seed, seed % 2 == 1).act(std::atoi(argv[3]));
            std::puts("sound");
        } catch (const std::exception& error) {
            std::puts(error.what());
            ++failures;
        }
    }
    return failures ? EXIT_FAILURE : EXIT_SUCCESS;
}
