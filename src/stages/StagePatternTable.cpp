/*
 * Lists the drawings that random stages are joined from. An entry holds just one part of its
 * pattern: StagePattern::walls adds the half-turned copy for Turned and three copies for Mirrored,
 * so "X" at column 6, row 5 becomes four cells and "X" at 13, 9 fills the 2 by 2 block in the
 * middle. StagePatterns::getRandomMap draws entries by index, so their order decides which stage a
 * given run of chance yields. Columns go from 0 to 27 and rows from 0 to 19, and a piece must fit
 * in them from its top left cell, since the code that reads it does not clip.
 */
#include "stages/StagePatterns.h"

namespace {

using enum StagePattern::Symmetry;

// clang-format off
constexpr StagePattern patterns[] = {
    // Islands, clear of the border band.
    {Mirrored, {6, 5, "X"}},
    {Turned, {13, 9, "X"}},
    {Mirrored, {13, 9, "X"}},
    {Mirrored, {10, 7, "X"}},
    {Mirrored, {4, 4, "XX/"
                      "XX"}},
    {Mirrored, {9, 6, "XX/"
                      "XX"}},
    {Mirrored, {6, 5, "XXXX/"
                      "X.../"
                      "X..."}},
    {Mirrored, {6, 5, "XXXXXXXX/"
                      "X......./"
                      "X......./"
                      "X......./"
                      "X......."}},
    {Mirrored, {12, 8, ".X/"
                       "XX"}},
    {Mirrored, {10, 9, "XXXX"}},
    {Mirrored, {13, 6, "X/X/X/X"}},
    {Turned, {6, 6, "XXXXXXX"}},
    {Turned, {15, 5, "XXXXXXXX"}},
    {Turned, {8, 4, "X/X/X/X/X/X"}},
    {Turned, {20, 3, "X/X/X/X/X"}},
    {Mirrored, {5, 4, "XXXX"}},
    {Mirrored, {10, 3, "XXXX"}},
    {Mirrored, {4, 7, "X/X/X"}},
    {Mirrored, {9, 7, "X/X/X"}},
    {Mirrored, {7, 4, "X../"
                      ".X./"
                      "..X"}},
    {Mirrored, {8, 4, ".....X/"
                      "....X./"
                      "...X../"
                      "..X.../"
                      ".X..../"
                      "X....."}},
    {Turned, {5, 4, "X..../"
                    ".X.../"
                    "..X../"
                    "...X./"
                    "....X"}},
    {Turned, {18, 4, "...X/"
                     "..X./"
                     ".X../"
                     "X..."}},
    {Mirrored, {5, 5, ".X./"
                      "XXX/"
                      ".X."}},
    {Turned, {8, 7, ".X./"
                    "XXX/"
                    ".X."}},
    {Turned, {18, 5, "X.X/"
                     ".X./"
                     "X.X"}},
    {Mirrored, {4, 6, "X..X..X..X"}},
    {Mirrored, {12, 3, "X/././X"}},
    {Mirrored, {3, 3, "XX/"
                      "X."}},
    {Mirrored, {9, 5, "..X/"
                      "..X/"
                      "XXX"}},
    {Turned, {5, 7, "XXXX/"
                    "X.../"
                    "X.../"
                    "X..."}},
    {Turned, {16, 4, "XXXX/"
                     "...X/"
                     "...X"}},
    {Turned, {11, 4, "XXXXX/"
                     "..X../"
                     "..X.."}},
    {Turned, {4, 8, "XXX/"
                    "X../"
                    "X../"
                    "XXX"}},
    {Turned, {19, 6, "XXX/"
                     "X.X/"
                     "X.X"}},
    {Turned, {7, 5, "XX../"
                    ".XX./"
                    "..XX"}},
    {Turned, {10, 6, "XXX../"
                     "..XXX"}},
    {Mirrored, {5, 9, "XXX"}},
    {Mirrored, {13, 4, "X/X"}},
    {Mirrored, {10, 7, "XX/"
                       "X."}},
    {Mirrored, {7, 8, ".X/"
                      "X."}},
    {Turned, {20, 4, "XXX/"
                     "XXX/"
                     "XXX"}},
    {Mirrored, {10, 6, "..XX/"
                       ".X../"
                       "X.../"
                       "X..."}},
    {Mirrored, {10, 7, "...X/"
                       "...X/"
                       "XXXX"}},
    {Mirrored, {4, 3, "XXXXX/"
                      "X..../"
                      "X..../"
                      "X...."}},
    {Mirrored, {7, 6, "XXXXXXX"}},
    {Mirrored, {8, 4, "X/X/X/X/X/X"}},
    {Mirrored, {5, 4, ".XX./"
                      "XXXX/"
                      ".XX."}},
    {Mirrored, {8, 5, ".....X/"
                      "....X./"
                      "..XX../"
                      ".X..../"
                      "X....."}},
    {Turned, {4, 5, "XXXXXXXXXXXXXX"}},
    {Turned, {9, 6, "XXXXXXXXXX/"
                    "X........./"
                    "X........./"
                    "X..XXXX.../"
                    "X........."}},
    // In the border band.
    {Mirrored, {0, 0, "X"}},
    {Turned, {0, 0, "XX/"
                    "XX"}},
    {Turned, {26, 0, "XX/"
                     "XX"}},
    {Mirrored, {0, 0, "XX/"
                      "XX"}},
    {Mirrored, {0, 0, "XX/"
                      "X."}},
    {Mirrored, {0, 0, "XXX/"
                      "X../"
                      "X.."}},
    {Mirrored, {2, 2, "X"}},
    {Mirrored, {1, 1, "XX/"
                      "X."}},
    {Mirrored, {0, 0, "X../"
                      ".X./"
                      "..X"}},
    {Mirrored, {13, 0, "X"}},
    {Mirrored, {13, 0, "X/X/X"}},
    {Mirrored, {0, 9, "X"}},
    {Mirrored, {0, 9, "XXX"}},
    {Turned, {13, 2, "X"}},
    {Turned, {2, 9, "X"}},
    {Mirrored, {6, 0, "X/X/X"}},
    {Mirrored, {9, 0, "X/X"}},
    {Turned, {4, 0, "X/X/X"}},
    {Turned, {19, 0, "X/X/X"}},
    {Mirrored, {0, 5, "XXX"}},
    {Mirrored, {0, 7, "XX"}},
    {Turned, {0, 3, "XXX"}},
    {Turned, {0, 13, "XXX"}},
    {Mirrored, {4, 0, "XXXX"}},
    {Mirrored, {9, 0, "XXXXX"}},
    // The round island again, for twice the chance.
    {Mirrored, {12, 8, ".X/"
                       "XX"}},
    // More of the border band.
    {Mirrored, {0, 4, "X/X/X"}},
    {Mirrored, {0, 6, "X/X/X/X"}},
    {Turned, {2, 0, "XXXXXXXXXX"}},
    {Turned, {16, 2, "XXXXXXX"}},
    {Turned, {2, 4, "X/X/X/X/X/X"}},
    {Mirrored, {5, 2, "XXX"}},
    {Mirrored, {11, 2, "XXX"}},
    {Mirrored, {2, 8, "X/X"}},
    {Mirrored, {5, 0, "XXX/"
                      ".X."}},
    {Mirrored, {11, 0, "XXX/"
                       ".XX"}},
    {Mirrored, {0, 4, "X./"
                      "XX/"
                      "X."}},
    {Mirrored, {0, 8, "X./"
                      "XX"}},
    {Turned, {7, 0, "XXXXX/"
                    ".XXX./"
                    "..X.."}},
    {Turned, {0, 11, "X../"
                     "XX./"
                     "XXX/"
                     "XX./"
                     "X.."}},
    {Mirrored, {3, 0, "X..X..X..X"}},
    {Mirrored, {0, 2, "X/././X/././X"}},
    {Mirrored, {4, 2, "X...X...X"}},
    {Turned, {9, 0, ".X./"
                    ".X./"
                    "XXX"}},
    {Turned, {21, 0, "X.../"
                     "X.../"
                     "XXXX"}},
    {Turned, {0, 5, "..X/"
                    "XXX/"
                    "..X"}},
    {Turned, {0, 14, "XXX/"
                     "..X"}},
    {Mirrored, {8, 0, "X../"
                      ".X./"
                      "..X"}},
    {Mirrored, {0, 5, "..X/"
                      ".X./"
                      "X.."}},
    {Turned, {15, 0, "XXX/"
                     "XXX"}},
    {Turned, {0, 7, "XX/"
                    "XX/"
                    "XX"}},
    {Mirrored, {0, 0, "XXX/"
                      "XX./"
                      "X.."}},
    {Mirrored, {0, 0, "XXXXX/"
                      "X..../"
                      "X..../"
                      "X...."}},
    {Mirrored, {0, 0, "XXXXXXXXXXXXXX/"
                      "X............./"
                      "X............./"
                      "X............./"
                      "X............./"
                      "X............./"
                      "X............./"
                      "X............./"
                      "X............./"
                      "X............."}},
    {Mirrored, {4, 0, "XXXXXXXXXX"}},
    {Mirrored, {0, 3, "X/X/X/X/X/X/X"}},
    {Mirrored, {2, 0, "X...X...X/"
                      "X...X...X"}},
    {Mirrored, {2, 2, "XXXXX/"
                      "X..../"
                      "X..../"
                      "X...."}},
    {Mirrored, {8, 0, "XXXXXX/"
                      "..XXXX"}},
    {Turned, {2, 0, "XXXX..XXXX..XXXX..XXXX/"
                    ".XX....XX....XX....XX."}},
    {Turned, {0, 0, "XXXXXXXXXXXXX/"
                    "XXXXXXXXX..../"
                    "XXXXX......../"
                    "XXX........../"
                    "XX.........../"
                    "X............"}},
    {Turned, {0, 0, "XXXXXXXXXXXXXXXXXXXXXXXXXXXX/"
                    "XXX........................./"
                    "XX........................../"
                    "X.........................../"
                    "X.........................../"
                    "X.........................../"
                    "X..........................."}},
    // From the band into the middle.
    {Turned, {9, 0, "X/X/X/X/X/X/X"}},
    {Mirrored, {0, 6, "XXXXXX"}},
    {Mirrored, {1, 1, "X...../"
                      ".X..../"
                      "..X.../"
                      "...X../"
                      "....X./"
                      ".....X"}},
};
// clang-format on

}

// The span takes its length from the array, so a new entry joins the draw with no count to update,
// and an entry that stands twice is two indices. getRandomMap repeats until walls stand both
// inside the border band and outside it, so the table must keep patterns that reach both. It must
// also keep small ones, because large ones are turned down until two small ones have joined.
// Constant initialisation makes the span ready before dynamic initialisers run, and the array it
// views lasts as long as the program.
constinit const std::span<const StagePattern> StagePatterns::PATTERNS = patterns;
