/*
 * Turns a board into text and back by means of two letter tables that serve both directions.
 * Export visits the cells in ascending order and writes the atom kinds in that same order, so
 * import can match the kinds to the atom letters by counting. BoardText does the parsing for both
 * the check and the import. It skips what it cannot read, and doImport rejects nothing, so a
 * stored text has to be judged by countAtomsIfUsable beforehand.
 */
#include "rules/GridRepresentator.h"

#include <algorithm>

#include "playfield/Ball.h"
#include "playfield/Wallbuilder.h"
#include "rules/Grid.h"

namespace {

// Neither mark may be used as a letter in the tables below, since the parser looks for the first
// occurrence of each anywhere in the text.
constexpr char kindsBegin = 'T';
constexpr char kindsEnd = 't';

struct KindLetter {
    char letter;
    C::Gfx kind;
};

// The first row also stands in for a kind that has no letter.
constexpr KindLetter kindLetters[] = {
    {'o', C::GFX_BALL},         {'O', C::GFX_BALL_BLUEWHITE}, {'F', C::GFX_BALL_FREEZE},
    {'M', C::GFX_BALL_MEDKIT},  {'Q', C::GFX_BALL_BONUS},     {'r', C::GFX_BALL_GENERAL},
    {'u', C::GFX_BALL_MISSILE}, {'D', C::GFX_BALL_DASH},      {'A', C::GFX_BALL_ADRENALINE},
};

struct CellLetter {
    char letter;
    C::Content content;
    // A heading other than none says that the content needs an occupant; doImport relies on this.
    C::Direction heading = C::DIRECTION_NONE;
};

/// A content's last row also serves for any heading that has no row.
constexpr CellLetter cellLetters[] = {
    {' ', C::CONTENT_NOTHING},
    {'X', C::CONTENT_BLACK_WALL},
    {'R', C::CONTENT_RED_WALL},
    {'B', C::CONTENT_BLUE_WALL},
    {'Y', C::CONTENT_YELLOW_WALL},
    {'G', C::CONTENT_GREEN_WALL},
    {'a', C::CONTENT_BALL, C::DIRECTION_NORTH_WEST},
    {'b', C::CONTENT_BALL, C::DIRECTION_NORTH_EAST},
    {'c', C::CONTENT_BALL, C::DIRECTION_SOUTH_WEST},
    {'d', C::CONTENT_BALL, C::DIRECTION_SOUTH_EAST},
    {'n', C::CONTENT_RED_WALLBUILDER, C::DIRECTION_NORTH},
    {'w', C::CONTENT_RED_WALLBUILDER, C::DIRECTION_WEST},
    {'f', C::CONTENT_RED_WALLBUILDER, C::DIRECTION_SOUTH},
    {'i', C::CONTENT_RED_WALLBUILDER, C::DIRECTION_EAST},
    {'s', C::CONTENT_BLUE_WALLBUILDER, C::DIRECTION_SOUTH},
    {'e', C::CONTENT_BLUE_WALLBUILDER, C::DIRECTION_EAST},
    {'j', C::CONTENT_BLUE_WALLBUILDER, C::DIRECTION_NORTH},
    {'k', C::CONTENT_BLUE_WALLBUILDER, C::DIRECTION_WEST},
    {'y', C::CONTENT_YELLOW_WALLBUILDER, C::DIRECTION_NORTH},
    {'z', C::CONTENT_YELLOW_WALLBUILDER, C::DIRECTION_WEST},
    {'l', C::CONTENT_YELLOW_WALLBUILDER, C::DIRECTION_SOUTH},
    {'m', C::CONTENT_YELLOW_WALLBUILDER, C::DIRECTION_EAST},
    {'g', C::CONTENT_GREEN_WALLBUILDER, C::DIRECTION_SOUTH},
    {'h', C::CONTENT_GREEN_WALLBUILDER, C::DIRECTION_EAST},
    {'p', C::CONTENT_GREEN_WALLBUILDER, C::DIRECTION_NORTH},
    {'q', C::CONTENT_GREEN_WALLBUILDER, C::DIRECTION_WEST},
};

char letterOf(C::Gfx kind) {
    const auto found = std::ranges::find(kindLetters, kind, &KindLetter::kind);
    return found == std::end(kindLetters) ? kindLetters[0].letter : found->letter;
}

// Remembers each row with the right content and stops at the one whose heading fits too. An atom
// heading north-east passes 'a' and stops at 'b'; one whose heading has no row runs on to 'd'.
// Content without any row is written as empty.
char letterOf(const Cell& cell) {
    char letter = ' ';
    for (const CellLetter& row : cellLetters) {
        if (row.content != cell.currentContent()) continue;
        letter = row.letter;
        if (cell.inhabitant() && cell.inhabitant()->direction() == row.heading) break;
    }
    return letter;
}

/// A board text taken apart. It has no meaning for a cell whose letter is unknown or missing.
class BoardText {
public:
    // The kinds stay a view into the caller's text, which must outlive this object.
    explicit BoardText(std::string_view text) {
        const std::size_t begin = text.find(kindsBegin);
        const std::size_t end = text.find(kindsEnd);
        if (begin != std::string_view::npos && end != std::string_view::npos) {
            // In "ToFt" the marks are at 0 and 3, so the kinds are the two letters "oF" and the
            // cells begin at 4. With the marks in the wrong order there are no kinds, but the text
            // is still cut after the 't'. A text without both marks is read as cells from its
            // start.
            if (begin < end) kinds_ = text.substr(begin + 1, end - begin - 1);
            text.remove_prefix(end + 1);
        }
        // Characters beyond the last cell are ignored, and a short text leaves the remaining cells
        // without a meaning.
        for (std::size_t cell = 0; cell < std::min(text.size(), meanings_.size()); ++cell) {
            const auto found = std::ranges::find(cellLetters, text[cell], &CellLetter::letter);
            if (found != std::end(cellLetters)) meanings_[cell] = found;
        }
    }

    const CellLetter* meaningOf(int cell) const { return meanings_[cell]; }

    int count(C::Content content) const {
        const auto holdsIt = [content](const CellLetter* meaning) { return meaning && meaning->content == content; };
        return static_cast<int>(std::ranges::count_if(meanings_, holdsIt));
    }

    // The index counts atoms, not cells. An atom without a kind letter, or with an unknown one, is
    // an ordinary ball.
    C::Gfx kindOfAtom(std::size_t index) const {
        if (index >= kinds_.size()) return C::GFX_BALL;
        const auto found = std::ranges::find(kindLetters, kinds_[index], &KindLetter::letter);
        return found == std::end(kindLetters) ? C::GFX_BALL : found->kind;
    }

private:
    std::string_view kinds_;
    std::array<const CellLetter*, C::CELLS> meanings_{};
};

}

std::string GridRepresentator::doExport(const Grid& grid) {
    std::string kinds, cells;
    for (const Cell& cell : grid.cells()) {
        cells += letterOf(cell);
        if (const Ball* atom = grid.getInhabitantIfBallDirect(cell.number)) kinds += letterOf(atom->gfxAppearance());
    }
    return kindsBegin + kinds + kindsEnd + cells;
}

std::optional<int> GridRepresentator::countAtomsIfUsable(std::string_view text, bool hasSecondPair) {
    const BoardText board(text);
    for (const EndColour colour : allEndColours) {
        const bool isInPlay = hasSecondPair || colour == EndColour::Red || colour == EndColour::Blue;
        // An end in play may appear once or not at all; one that is not in play may not appear.
        if (board.count(endContent(colour)) > (isInPlay ? 1 : 0)) return std::nullopt;
    }
    const int atoms = board.count(C::CONTENT_BALL);
    return atoms > 0 ? std::optional(atoms) : std::nullopt;
}

void GridRepresentator::doImport(std::string_view text, Grid& grid, const PerEnd<Wallbuilder*>& ends,
                                 std::span<Ball* const> balls) {
    const BoardText board(text);
    // Cells without a meaning are skipped below, and would otherwise keep an atom that stood there
    // before.
    grid.forgetAllBalls();

    std::size_t atomsPlaced = 0;
    for (int cell = 0; cell < C::CELLS; ++cell) {
        const CellLetter* meaning = board.meaningOf(cell);
        if (!meaning) continue;
        const auto colour = colourOfEnd(meaning->content);
        // With three atom letters but two balls, the third letter falls through to the last
        // branch, and its cell becomes empty.
        if (meaning->content == C::CONTENT_BALL && atomsPlaced < balls.size()) {
            balls[atomsPlaced]->restore(cell, meaning->heading, board.kindOfAtom(atomsPlaced));
            ++atomsPlaced;
        } else if (colour && ends[*colour]) {
            ends[*colour]->restore(cell, meaning->heading);
        } else {
            // Atom or end content must not be written without a thing to stand in the cell, so a
            // letter with a heading that found no taker leaves the cell empty.
            const bool lacksOccupant = meaning->heading != C::DIRECTION_NONE;
            grid.placeContentInCell(lacksOccupant ? C::CONTENT_NOTHING : meaning->content, cell);
        }
    }

    // An end that was saved while crashing had left the board already, and nothing would ever clear its wall.
    for (const EndColour colour : allEndColours) {
        // Asked only after all cells are read, as an end may come later in the text than its wall.
        if (grid.cellsHolding(endContent(colour)).empty()) grid.walls.clearAway(colour);
    }
}
