/*
 * Keeps a record for each board cell, saying whether it is marked, with which key, and what
 * attributes and flow it carries. The list stays empty until a cell is first highlighted, and the
 * queries allow for that. Attributes go to cells that already bear the key, so zones must be laid
 * before their attributes are added. Lava moves by copying its whole record to another cell and
 * switching the old one off.
 */
#include "game/Zones.h"

#include <algorithm>

#include "game/Game.h"
#include "game/Level.h"
#include "playfield/PlayArea.h"
#include "rules/Rulebook.h"
#include "rules/ZoneKeys.h"

void Zones::highlightCell(int cell, std::string_view key) {
    // Makes the full board on the first call, even for an empty key, and changes nothing later. It
    // must come before the reference is taken, since growing the list would move its elements.
    cells_.resize(C::CELLS);
    Highlight& highlight = cells_[cell];
    highlight.enabled = !key.empty();
    // Switching off leaves key, attributes and flow in place, which is why lookups by key must
    // test `enabled` separately.
    if (!highlight.enabled) return;

    highlight.color = key;
    highlight.attributes.clear();
    highlight.flow.reset();
    const bool slow = level_.game().rulebook().slowMovingLava();
    if (key == C::ZONE_LAVA_EAST) highlight.flow.emplace(C::DIRECTION_EAST, slow);
    if (key == C::ZONE_LAVA_SOUTH) highlight.flow.emplace(C::DIRECTION_SOUTH, slow);
}

void Zones::highlightArea(int column, int row, int width, int height, std::string_view key) {
    for (int c = column; c < column + width; ++c)
        for (int r = row; r < row + height; ++r) highlightCell(C::colRowToCellNumber(c, r), key);
}

void Zones::highlightAreasUsingCourse(std::string_view map, char mark, std::string_view key) {
    for (int cell = 0; cell < C::CELLS; ++cell)
        if (map[cell] == mark) highlightCell(cell, key);
}

void Zones::addAttributeToArea(C::HighlightAttribute attribute, std::string_view key) {
    // Switched-off cells that still have the key get the attribute too. Highlighting a cell again
    // with a key clears it.
    for (Highlight& cell : cells_)
        if (cell.color == key) cell.attributes.push_back(attribute);
}

bool Zones::hasAttribute(const std::vector<Highlight>& cells, int cell, C::HighlightAttribute attribute) {
    // The range test also covers a level without zones, where the list is empty and every cell
    // answers false.
    if (cell < 0 || cell >= std::ssize(cells) || !cells[cell].enabled) return false;
    if (cells[cell].lava()) return attribute == C::HIGHLIGHT_ATTRIBUTE_DESTROY_WALLBUILDER_IF_WALLBUILDER_ENTER;
    return std::ranges::count(cells[cell].attributes, attribute) > 0;
}

std::vector<int> Zones::getCellNumbersOfHighlightsWithGivenColor(std::string_view key) const {
    std::vector<int> numbers;
    for (int cell = 0; cell < std::ssize(cells_); ++cell)
        if (cells_[cell].color == key) numbers.push_back(cell);
    return numbers;
}

std::vector<int> Zones::enabledCells(std::string_view key) const {
    auto numbers = getCellNumbersOfHighlightsWithGivenColor(key);
    std::erase_if(numbers, [this](int cell) { return !cells_[cell].enabled; });
    return numbers;
}

std::vector<Ball*> Zones::getBallsInsideHighlight(std::string_view key) const {
    std::vector<Ball*> balls;
    for (const int cell : enabledCells(key))
        if (Ball* ball = level_.playArea().getBallInCell(cell)) balls.push_back(ball);
    return balls;
}

bool Zones::isAllHighlightedCellsOfGivenColorBuiltOn(std::string_view key) const {
    // True as well when no enabled cell has this key.
    return std::ranges::all_of(enabledCells(key), [this](int cell) { return level_.playArea().grid.isBlack(cell); });
}

int Zones::getNumberOfBlackCellsInsideHighlight(std::string_view key) const {
    // Without a cell list the whole board counts as the zone. Once the list exists, a key without
    // enabled cells gives 0 instead.
    return cells_.empty() ? level_.game().numberOfBlackCells() : countBlackCells(key);
}

int Zones::getNumberOfCellsWithBlackWallBuiltInThemThatIsntOfTheGivenHighlightedColor(std::string_view key) const {
    return level_.game().numberOfBlackCells() - countBlackCells(key);
}

int Zones::countBlackCells(std::string_view key) const {
    return static_cast<int>(
        std::ranges::count_if(enabledCells(key), [this](int cell) { return level_.playArea().grid.isBlack(cell); }));
}

void Zones::highlightLava(std::string_view lavaString) {
    // Characters that match no kind leave their cell as it was.
    for (int cell = 0; cell < C::CELLS; ++cell)
        for (const C::LavaKind& kind : C::LAVA_KINDS)
            if (lavaString[cell] == kind.letter) highlightCell(cell, kind.zone);
}

std::string Zones::getLavaString() const {
    std::string text(C::CELLS, ' ');
    for (std::size_t cell = 0; cell < cells_.size(); ++cell)
        if (const C::LavaKind* lava = cells_[cell].lava()) text[cell] = lava->letter;
    return text;
}

bool Zones::moveLava(std::vector<Highlight>& cells, platform::Chance& chance) {
    bool anyDue = false;
    // Against the flow, so that the front of a stream makes way for what follows.
    for (int cell = static_cast<int>(cells.size()) - 1; cell >= 0; --cell) {
        Highlight& highlight = cells[cell];
        // The order of the tests matters: `countDown` runs only for enabled, flowing cells. Lava
        // moving ahead lands on a higher cell number, which this pass has already visited, so it
        // is not counted down twice.
        if (!highlight.enabled || !highlight.flow || !highlight.flow->countDown()) continue;
        flowOn(cells, cell, chance);
        // Set even if the lava found no free place and stayed where it was.
        anyDue = true;
    }
    return anyDue;
}

void Zones::flowOn(std::vector<Highlight>& cells, int cell, platform::Chance& chance) {
    Highlight& source = cells[cell];
    const C::Direction direction = source.flow->direction();
    // The search starts on the source, which is enabled, and passes over every marked cell,
    // whether lava or not. Flowing east from 5 with 6 and 7 marked in the same row, it lands in 8.
    int target = cell;
    while (target != C::NO_CELL && cells[target].enabled) target = C::getNumberOfCellNextToGivenCell(target, direction);
    if (target == C::NO_CELL) {
        const auto entry = freeEntryCell(cells, direction, chance);
        if (!entry) return;
        target = *entry;
        // Must precede the copy below, so that the changed flow travels with the lava.
        source.flow->reenter(chance);
    }
    // The target is not enabled and so cannot be the source; whatever record it kept from before
    // is overwritten.
    cells[target] = source;
    source.enabled = false;
}

std::optional<int> Zones::freeEntryCell(const std::vector<Highlight>& cells, C::Direction direction,
                                        platform::Chance& chance) {
    const bool east = direction == C::DIRECTION_EAST;
    const int places = east ? C::ROWS : C::COLUMNS;
    // A single draw picks the starting place however many entries are taken; the rest are tried in
    // turn.
    const int first = chance.below(places);
    for (int tried = 0; tried < places; ++tried) {
        // East enters in the first column, at multiples of the row length, and south in the first
        // row. With 5 places and a start at 3, the order is 3, 4, 0, 1, 2.
        const int cell = (first + tried) % places * (east ? C::COLUMNS : 1);
        if (!cells[cell].enabled) return cell;
    }
    return std::nullopt;
}

ZoneMeaning Zones::meaningOf(int cell) const {
    // The cell list must already exist, as the index is not checked here.
    const Highlight& highlight = cells_[static_cast<std::size_t>(cell)];
    ZoneMeaning meaning = meaningOfZone(level_.game().rulebook(), highlight.color);
    meaning.hazard = meaning.hazard ||
                     std::ranges::find(highlight.attributes, C::HIGHLIGHT_ATTRIBUTE_GAME_OVER_IF_WALLBUILDER_ENTER) !=
                         highlight.attributes.end();
    return meaning;
}
