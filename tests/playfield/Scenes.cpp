/*
 * Builds the small boards that the playfield tests share and turns them into running games. Boards
 * become saved games, which can have letters written into them before resume hands them to the
 * driver.
 */
#include "playfield/Scenes.h"

#include "playfield/Ball.h"
#include "playfield/Wallbuilder.h"

void park(Board& board, Spot spot, C::Gfx kind) {
    board.atoms.push_back({spot, SE, kind});
    // The row must have a neighbour on both sides, so neither the top nor the bottom row will do.
    for (const int row : {spot.row - 1, spot.row + 1}) board.walls.push_back({{spot.column, row}, {spot.column, row}});
}

Board quietChamber(std::string mods) {
    Board board;
    board.mods = std::move(mods);
    park(board, {26, 1});
    return board;
}

void write(SavedGame& saved, Spot spot, std::string_view letters) {
    // The cells are the last part of the text, row by row, and what comes before them is kept.
    // Letters must not run past the end, or the text would grow and the cells shift.
    saved.board.replace(saved.board.size() - C::CELLS + spot.cell(), letters.size(), letters);
}

SavedGame withRedWallUnderWay(const Board& board) {
    SavedGame saved = board.saved();
    write(saved, {5, 10}, "RRRRRRRRRRi");
    return saved;
}

Driver::Options plainOptions() {
    Driver::Options options;
    options.withAssets = false;
    options.configure = [](Profile& profile) { profile.set(setting::gameRenderScale, 1); };
    return options;
}

Driver resume(const SavedGame& saved) {
    return Driver::resuming(saved, plainOptions());
}

Driver resume(const Board& board) {
    return resume(board.saved());
}

void launchEnds(Driver& play, Spot spot, Orientation orientation) {
    const RoomRun& run = play.game().roomRun();
    // Taken before the deployment, as the wait is for this count to rise. At least one end must
    // therefore have room.
    const int before = run.deployments();
    play.deploy(spot, orientation);
    play.waitUntil([&] { return run.deployments() > before; }, 1000);
}

Spot spotOf(int cell) {
    return {C::columnOf(cell), C::rowOf(cell)};
}

Spot spotOfEnd(const Driver& play, EndColour colour) {
    return spotOf(fieldOf(play).end(colour)->cell());
}

std::optional<Spot> spotOfAtom(const Driver& play, C::Gfx kind) {
    const Ball* atom = fieldOf(play).firstBallOfKind(kind);
    return atom ? std::optional(spotOf(atom->cell())) : std::nullopt;
}
