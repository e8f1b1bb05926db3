/*
 * Checks when the webs of two groups of atoms touch, by running a table of cell positions through
 * them in both orders and at two render scales, since neither may change the answer.
 */
#include <gtest/gtest.h>

#include "playfield/Web.h"
#include "shared/Constants.h"

namespace {

using Cells = std::vector<Web::Point>;

Web webOf(Cells cells, int renderScale) {
    for (Web::Point& cell : cells) cell = {cell.x * C::CELL_WIDTH * renderScale, cell.y * C::CELL_HEIGHT * renderScale};
    return Web(cells, renderScale);
}

// Lying inside another web is not touching it, but crossing a diagonal is. In the square, the
// thread from {0, 0} to {27, 19} is near row 3.5 at column 5 and row 1.4 at column 2, so it passes
// between the atoms at {5, 1} and {2, 8}.
TEST(Web, TouchesAnotherWhereACrossOrAThreadMeetsIt) {
    const struct {
        const char* what;
        Cells plain, blueWhite;
        bool touch;
    } cases[] = {
        {"one group is empty", {{3, 3}, {9, 9}}, {}, false},
        {"diagonal neighbours", {{3, 3}}, {{4, 4}}, false},
        {"an atom on the thread between two others", {{2, 5}, {12, 5}}, {{7, 5}}, true},
        {"an atom a row off that thread", {{2, 5}, {12, 5}}, {{7, 6}}, false},
        {"a thread that only grazes a cross", {{0, 0}, {27, 1}}, {{8, 0}}, true},
        {"a slanted thread through an upright one", {{11, 0}, {11, 19}}, {{0, 3}, {26, 14}}, true},
        {"on one line, with a gap", {{1, 1}, {4, 4}}, {{6, 6}, {9, 9}}, false},
        {"on one line, overlapping", {{1, 1}, {7, 7}}, {{4, 4}, {9, 9}}, true},
        {"parallel", {{1, 1}, {20, 1}}, {{1, 2}, {20, 2}}, false},
        {"a group inside a triangle", {{0, 0}, {27, 0}, {13, 19}}, {{12, 5}, {14, 6}, {13, 9}}, false},
        {"a group across a square's diagonal", {{0, 0}, {27, 0}, {0, 19}, {27, 19}}, {{5, 1}, {2, 8}}, true},
    };
    for (const auto& each : cases) {
        for (const int scale : {1, 8}) {
            EXPECT_EQ(webOf(each.plain, scale).touches(webOf(each.blueWhite, scale)), each.touch) << each.what;
            EXPECT_EQ(webOf(each.blueWhite, scale).touches(webOf(each.plain, scale)), each.touch) << each.what;
        }
    }
}

}
