/*
 * Turns a board described by atoms and walls into the saved game that a program can resume. The
 * cells are drawn as letters in one string, and the counts are taken from that drawing, so they
 * cannot disagree with it.
 */
#include "support/Board.h"

#include <algorithm>
#include <map>

SavedGame Board::saved() const {
    const std::map<C::Gfx, char> kindLetters{
        {C::GFX_BALL, 'o'},         {C::GFX_BALL_BLUEWHITE, 'O'}, {C::GFX_BALL_MEDKIT, 'M'},
        {C::GFX_BALL_BONUS, 'Q'},   {C::GFX_BALL_FREEZE, 'F'},    {C::GFX_BALL_GENERAL, 'r'},
        {C::GFX_BALL_MISSILE, 'u'}, {C::GFX_BALL_DASH, 'D'},      {C::GFX_BALL_ADRENALINE, 'A'}};
    const std::map<C::Direction, char> headingLetters{{C::DIRECTION_NORTH_WEST, 'a'},
                                                      {C::DIRECTION_NORTH_EAST, 'b'},
                                                      {C::DIRECTION_SOUTH_WEST, 'c'},
                                                      {C::DIRECTION_SOUTH_EAST, 'd'}};
    std::string cells(C::CELLS, ' ');
    // Walls are drawn first, so an atom within one replaces its X and that cell is not counted as
    // black.
    for (const Wall& wall : walls) {
        for (int row = wall.from.row; row <= wall.to.row; ++row) {
            for (int column = wall.from.column; column <= wall.to.column; ++column)
                cells[Spot{column, row}.cell()] = 'X';
        }
    }
    // Sorted by cell, so the kinds follow the order of the cells however the atoms were listed.
    std::map<int, char> kinds;
    for (const Atom& atom : atoms) {
        cells[atom.at.cell()] = headingLetters.at(atom.heading);
        kinds[atom.at.cell()] = kindLetters.at(atom.kind);
    }

    SavedGame game;
    // A single default atom in the first cell gives Tot, then d and blanks.
    game.board.assign(1, 'T');
    for (const auto& [cell, letter] : kinds) game.board += letter;
    game.board.append("t").append(cells);
    game.numberOfBalls = static_cast<int>(kinds.size());
    game.numberOfBlackCells = static_cast<int>(std::ranges::count(cells, 'X'));
    game.modStr = mods;
    game.levelNumber = level;
    game.lives = game.livesAtStartOfLevel = lives;
    return game;
}
