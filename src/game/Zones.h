#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Highlight.h"
#include "shared/Constants.h"
#include "stages/RoomZones.h"

class Ball;
class Level;

/// The marked cells of a level: the zones of rooms, and lava. A zone is named by its colour key, six hexadecimal
/// digits; the empty key switches cells off. `Level::renderHighlights` shows changes.
class Zones {
public:
    explicit Zones(Level& level) : level_(level) {}

    void highlightArea(int column, int row, int width, int height, std::string_view key);
    /// `map` has a character for each cell.
    void highlightAreasUsingCourse(std::string_view map, char mark, std::string_view key);
    void addAttributeToArea(C::HighlightAttribute attribute, std::string_view key);

    /// Whether an end that enters the cell meets with this. Lava always destroys.
    bool hasAttribute(int cell, C::HighlightAttribute attribute) const { return hasAttribute(cells_, cell, attribute); }
    static bool hasAttribute(const std::vector<Highlight>& cells, int cell, C::HighlightAttribute attribute);
    /// Cells that have been switched off keep their key and are listed too.
    std::vector<int> getCellNumbersOfHighlightsWithGivenColor(std::string_view key) const;
    std::vector<Ball*> getBallsInsideHighlight(std::string_view key) const;
    bool isAllHighlightedCellsOfGivenColorBuiltOn(std::string_view key) const;
    int getNumberOfBlackCellsInsideHighlight(std::string_view key) const;
    int getNumberOfCellsWithBlackWallBuiltInThemThatIsntOfTheGivenHighlightedColor(std::string_view key) const;

    /// Lays a lava string, which has a character for each cell: 'S' still, '>' flowing east, 'v' flowing south.
    void highlightLava(std::string_view lavaString);
    std::string getLavaString() const;
    /// One key frame of flow. Tells whether any lava was due to move.
    bool moveLava() { return moveLava(cells_, platform::playChance()); }
    /// The same for a copy of the cells, with chance drawn from that stream: lava that comes in again comes in at a
    /// place and a pace by chance.
    static bool moveLava(std::vector<Highlight>& cells, platform::Chance& chance);

    /// What the zone in the cell does to the player, by the rooms that are on and by the cell's own attributes.
    ZoneMeaning meaningOf(int cell) const;

    /// Empty for a level without zones, else in cell order.
    const std::vector<Highlight>& cells() const { return cells_; }

private:
    void highlightCell(int cell, std::string_view key);
    std::vector<int> enabledCells(std::string_view key) const;
    int countBlackCells(std::string_view key) const;
    static void flowOn(std::vector<Highlight>& cells, int cell, platform::Chance& chance);
    static std::optional<int> freeEntryCell(const std::vector<Highlight>& cells, C::Direction direction,
                                            platform::Chance& chance);

    Level& level_;
    std::vector<Highlight> cells_;
};
