/*
 * Checks zones, which are coloured areas with a key for each cell, and lava, which is a zone that
 * may flow. One half works on the rules: counting by key, losing ends, and moving lava by key
 * frames. The other half renders a ZoneLayer and compares pixels of its three bitmaps: tints,
 * marks and molten lava. Changes to Zones reach a layer only through render(), while churn() moves
 * the molten lava on without it. Layers share the bitmap of their tints, so a test that needs an
 * earlier picture copies it first.
 */
#include "game/Boards.h"
#include "rules/ZoneKeys.h"

namespace {

using Lava = std::map<Spot, char>;

Driver withLava(std::string mods, const Lava& lava) {
    SavedGame saved = quietBoard(std::move(mods)).saved();
    // The text needs its full length of one blank per cell before at() can put letters into it.
    saved.lavaString = std::string(C::CELLS, ' ');
    for (const auto& [spot, letter] : lava) saved.lavaString->at(spot.cell()) = letter;
    saved.movingLava = true;
    return Driver::resuming(saved);
}

// The reverse of withLava(): turns the level's text back into a map, so that a test can compare
// whole states.
Lava lavaOf(const Driver& play) {
    Lava lava;
    const std::string text = play.level().zones().getLavaString();
    for (int cell = 0; cell < C::CELLS; ++cell)
        if (text[cell] != ' ') lava[{C::columnOf(cell), C::rowOf(cell)}] = text[cell];
    return lava;
}

/// Gives the number of key frames that it took.
int waitForLavaToMove(Driver& play) {
    int keyFrames = 0;
    // The lava at the start is noted once and compared after each key frame. The limit of 200 ends
    // the wait for lava that has nowhere to go.
    for (const Lava before = lavaOf(play); lavaOf(play) == before && keyFrames < 200; ++keyFrames) play.keyFrames();
    return keyFrames;
}

TEST(Zones, CountTheAtomsAndBlackCellsOfOneKeyOnly) {
    auto play = Driver::resuming(quietBoard());
    Zones& zones = play.level().zones();
    // The key is on no cell yet, and the count then takes in the whole board. Once there are
    // zones, the 3 black cells split into 2 under this key and 1 under the other.
    EXPECT_EQ(zones.getNumberOfBlackCellsInsideHighlight("ffff01"), 3) << "without zones, the whole board";

    zones.highlightArea(0, 0, 2, 2, "ffff01");
    zones.highlightArea(2, 1, 1, 1, "ffff02");
    EXPECT_EQ(zones.getBallsInsideHighlight("ffff01").size(), 1u);
    EXPECT_EQ(zones.getNumberOfBlackCellsInsideHighlight("ffff01"), 2);
    EXPECT_EQ(zones.getNumberOfCellsWithBlackWallBuiltInThemThatIsntOfTheGivenHighlightedColor("ffff01"), 1);
    EXPECT_FALSE(zones.isAllHighlightedCellsOfGivenColorBuiltOn("ffff01"));

    // An empty key switches off the upper row of the zone. The atom there no longer counts, and
    // the two cells left, 28 and 29, are both black.
    zones.highlightArea(0, 0, 2, 1, "");
    EXPECT_TRUE(zones.getBallsInsideHighlight("ffff01").empty());
    EXPECT_TRUE(zones.isAllHighlightedCellsOfGivenColorBuiltOn("ffff01"));
    // Cells 0 and 1 are still listed: a cell that was switched off keeps its key for this
    // question.
    EXPECT_EQ(zones.getCellNumbersOfHighlightsWithGivenColor("ffff01"), (std::vector{0, 1, 28, 29}));
}

TEST(Zones, AnEndThatEntersAPurpleOneLosesTheGameAKeyFrameLater) {
    auto play = Driver::resuming(quietBoard("R5I"));
    play.deploy({20, 12}, Vertical);
    play.waitUntil([&] { return play.level().isGameOverPending(); });
    EXPECT_EQ(play.contentAt({20, 19}), C::CONTENT_BLUE_WALLBUILDER);
    EXPECT_EQ(play.level().outcome(), C::OUTCOME_UNDECIDED);

    // Taken between the pending loss and the loss itself, to show that the key frame in between
    // moves neither the board nor the time.
    const SavedGame before = play.game().snapshot();
    play.keyFrames();
    EXPECT_EQ(play.level().outcome(), C::OUTCOME_GAME_OVER);
    EXPECT_EQ(play.game().snapshot().board, before.board);
    EXPECT_EQ(play.game().time(), before.time);
}

TEST(Zones, AreTintedWithDarkerEdgesWhereTheLookChanges) {
    auto play = Driver::resuming(quietBoard());
    Zones& zones = play.level().zones();
    zones.highlightArea(1, 1, 1, 1, "f10000");
    zones.highlightArea(2, 1, 1, 1, "f20000");
    zones.highlightArea(3, 1, 1, 1, "0000ff");
    zones.highlightArea(5, 1, 2, 1, "ff8801");
    ZoneLayer layer(1);
    layer.render(zones, play.level().drawnPath());
    // Churning first also shows that the lava's movement leaves these tints alone.
    for (int step = 0; step < 60; ++step) layer.churn(true);

    // Each expected colour is stored in a bitmap and read back, so that any rounding in the
    // storing is the same on both sides.
    platform::Bitmap expected(8, 1);
    int sample = 0;
    // With cells 32 pixels wide, an edge is the one pixel before a new look begins: 31 before
    // column 1, 95 before column 3, 159 before column 5. It is more opaque, with the colour
    // halved, as in 7f for ff. There is none at 64 or 192, where neighbours look the same.
    for (const auto& [x, colour] : {std::pair{30, 0u},
                                    {31, 0x887f0000},
                                    {64, 0x44ff0000},
                                    {95, 0x8800007f},
                                    {97, 0x440000ff},
                                    {159, 0x887f4400},
                                    {176, 0x44ff8800},
                                    {192, 0x44ff8800}}) {
        expected.fill({sample, 0, 1, 1}, platform::argb(colour));
        EXPECT_EQ(layer.bitmap()->pixel(x, 36), expected.pixel(sample++, 0)) << x;
    }
}

TEST(Zones, RepaintingOnlyWhatChangedGivesTheSamePictureAsPaintingAfresh) {
    auto play = Driver::playing("BRN-HML-LAV-R9A-VML");
    Level& level = play.level();
    for (int keyFrame = 0; keyFrame < 40; ++keyFrame) play.keyFrames();
    level.renderHighlights();
    const ZoneLayer& running = level.zoneLayer();
    // Copies, because the fresh layer below paints into the same bitmap of tints; a reference
    // would compare that picture with itself.
    const platform::Bitmap tints = *running.bitmap(), marks = *running.marks().bitmap();
    const auto revision = running.bitmap()->revision();
    // Nothing has changed since the last call, so the bitmap must not be touched and its revision
    // stays.
    level.renderHighlights();
    EXPECT_EQ(running.bitmap()->revision(), revision);

    // Bitmap pixels per game pixel, so that both layers paint at the same size.
    ZoneLayer fresh(running.bitmap()->width() / C::GAME_WIDTH);
    fresh.render(level.zones(), level.drawnPath());
    for (int y = 0; y < tints.height(); ++y) {
        const auto* row = fresh.bitmap()->row(y);
        ASSERT_TRUE(std::equal(row, row + tints.width(), tints.row(y))) << y;
        const auto* marksRow = fresh.marks().bitmap()->row(y);
        ASSERT_TRUE(std::equal(marksRow, marksRow + marks.width(), marks.row(y))) << y;
    }
}

TEST(Zones, EveryLevelShowsOneLayerOfTintsAndTheOneThatPaintedItLastOwnsIt) {
    auto play = Driver::resuming(quietBoard());
    Zones& zones = play.level().zones();
    zones.highlightArea(2, 2, 3, 3, "0000ff");
    ZoneLayer finished(1), next(1);
    finished.render(zones, play.level().drawnPath());
    const platform::Bitmap shown = *finished.bitmap();

    zones.highlightArea(2, 2, 3, 3, "");
    zones.highlightArea(10, 10, 2, 2, "ff8800");
    next.render(zones, play.level().drawnPath());
    EXPECT_EQ(finished.bitmap(), next.bitmap());
    // The blue zone that the other layer painted here must be gone, though this layer never
    // painted it itself.
    EXPECT_EQ(next.bitmap()->pixel(2 * C::CELL_WIDTH + 5, 2 * C::CELL_HEIGHT + 5), platform::Colour{});

    // Puts the zones back to what the first layer painted last. Compared with its own memory
    // nothing has changed, yet it has to paint again, because the other layer has used the bitmap
    // since.
    zones.highlightArea(10, 10, 2, 2, "");
    zones.highlightArea(2, 2, 3, 3, "0000ff");
    finished.render(zones, play.level().drawnPath());
    for (int y = 0; y < shown.height(); ++y) {
        const auto* row = finished.bitmap()->row(y);
        ASSERT_TRUE(std::equal(row, row + shown.width(), shown.row(y))) << "painted afresh, row " << y;
    }
}

TEST(Lava, ChurnsAndFlowsWithinItsBanksAndLeavesTheTintsAndTheZonesBesideItAlone) {
    auto play = Driver::resuming(quietBoard());
    Zones& zones = play.level().zones();
    for (const auto& [column, key] : {std::pair{4, "ff8800"}, {8, "ff8801"}, {12, "ff8802"}}) {
        zones.highlightArea(column, 10, 1, 1, key);
        zones.highlightArea(column + 1, 10, 1, 1, "aa00ff");
    }
    ZoneLayer layer(1);
    layer.render(zones, play.level().drawnPath());
    const platform::Bitmap tints = *layer.bitmap(), before = *layer.molten().bitmap();
    // The flag alternates, so 60 of the steps are of each sort.
    for (int step = 0; step < 120; ++step) layer.churn(step % 2 == 1);
    EXPECT_EQ(layer.bitmap()->revision(), tints.revision());

    const platform::Bitmap& molten = *layer.molten().bitmap();
    // Counts the pixels in an area that differ from the copy made before the churning.
    const auto changedIn = [&](platform::PixelRect area) {
        int changed = 0;
        for (int y = area.y; y < area.bottom(); ++y)
            for (int x = area.x; x < area.right(); ++x) changed += molten.pixel(x, y) != before.pixel(x, y);
        return changed;
    };
    int opaque = 0;
    for (const int column : {4, 8, 12}) {
        const platform::PixelRect cell{column * C::CELL_WIDTH, 10 * C::CELL_HEIGHT, C::CELL_WIDTH, C::CELL_HEIGHT};
        // Growing by -1 takes one pixel off each side, which leaves the inside of the cell without
        // its banks. More than half of it has to have moved.
        EXPECT_GT(changedIn(cell.grown(-1)), cell.grown(-1).area() / 2) << column;
        // The banks are the outermost row or column of pixels on the four sides; they stay still
        // so that the lava keeps its outline.
        for (const platform::PixelRect bank : {platform::PixelRect{cell.x, cell.y, cell.width, 1},
                                               {cell.x, cell.y, 1, cell.height},
                                               {cell.right() - 1, cell.y, 1, cell.height},
                                               {cell.x, cell.bottom() - 1, cell.width, 1}})
            EXPECT_EQ(changedIn(bank), 0) << column;
        // One cell to the right lies the purple zone.
        EXPECT_EQ(changedIn(cell.moved(C::CELL_WIDTH, 0)), 0) << column;
        for (int y = cell.y; y < cell.bottom(); ++y)
            for (int x = cell.x; x < cell.right(); ++x) opaque += molten.pixel(x, y).a == 255;
    }
    EXPECT_EQ(opaque, 0) << "what lies under the lava shows through it everywhere";
}

TEST(Lava, GlowsAsOnTheFloorThatThePlayerChoosesInTheMiddleOfALevel) {
    auto play = withLava("LAV", {{{20, 5}, 'S'}, {{21, 5}, 'S'}});
    play.profile().set(setting::bgType, 1);
    play.frames();
    // Sums the opacity of the molten bitmap; with the same lava in both readings, a lower sum
    // means a dimmer glow.
    const auto glow = [&play] {
        const platform::Bitmap& molten = *play.level().zoneLayer().molten().bitmap();
        long sum = 0;
        for (int y = 0; y < molten.height(); ++y)
            for (int x = 0; x < molten.width(); ++x) sum += molten.pixel(x, y).a;
        return sum;
    };
    const long bright = glow();
    ASSERT_GT(bright, 0);
    play.profile().set(setting::bgType, 4); // Dark, where the glow is dimmest.
    play.frames();
    EXPECT_LT(glow(), bright * 3 / 4);
}

// Copies the marks of one cell row by row. It counts a bitmap pixel for each game pixel, so it
// fits only layers made with a scale of 1.
std::vector<std::uint32_t> marksIn(const ZoneLayer& layer, Spot spot) {
    std::vector<std::uint32_t> pixels;
    for (int y = spot.row * C::CELL_HEIGHT; y < (spot.row + 1) * C::CELL_HEIGHT; ++y) {
        const std::uint32_t* row = layer.marks().bitmap()->row(y) + spot.column * C::CELL_WIDTH;
        pixels.insert(pixels.end(), row, row + C::CELL_WIDTH);
    }
    return pixels;
}

TEST(Zones, EveryKindIsMarkedInItsOwnWayAndKeysThatLookAlikeAlike) {
    auto play = Driver::resuming(quietBoard());
    Zones& zones = play.level().zones();
    const std::vector<std::string> kinds{"0000ff", "ff0000", "ffff00", "00cc00", "aa00ff", "f10000"};
    for (std::size_t kind = 0; kind < kinds.size(); ++kind)
        zones.highlightArea(1 + 4 * static_cast<int>(kind), 4, 3, 3, kinds[kind]);
    ZoneLayer layer(1);
    layer.render(zones, play.level().drawnPath());

    const auto middleOf = [&](std::size_t kind) { return marksIn(layer, {2 + 4 * static_cast<int>(kind), 5}); };
    const std::vector<std::uint32_t> clear(C::CELL_WIDTH * C::CELL_HEIGHT, 0);
    // The last kind is left out of the pairs, as it has to look like the second one.
    for (std::size_t one = 0; one + 1 < kinds.size(); ++one) {
        EXPECT_NE(middleOf(one), clear) << kinds[one];
        for (std::size_t other = one + 1; other + 1 < kinds.size(); ++other)
            EXPECT_NE(middleOf(one), middleOf(other)) << kinds[one] << " and " << kinds[other];
    }
    EXPECT_EQ(middleOf(5), middleOf(1)) << "f10000 shows as ff0000";
    EXPECT_EQ(marksIn(layer, {0, 5}), clear) << "no zone";
}

TEST(Zones, MarksFollowTheZonesEdgesAsItChanges) {
    auto play = Driver::resuming(quietBoard());
    Zones& zones = play.level().zones();
    ZoneLayer running(1);
    zones.highlightArea(4, 4, 4, 4, "0000ff");
    running.render(zones, play.level().drawnPath());
    EXPECT_NE(marksIn(running, {4, 5}), marksIn(running, {5, 5})) << "a line along the west side";
    EXPECT_EQ(marksIn(running, {5, 5}), marksIn(running, {6, 6}));

    // Cuts a hole of two cells into the zone and puts another kind against its east side. Cells
    // around both keep their key but get new borders, so repainting only the cells whose key
    // changed would leave old lines behind.
    zones.highlightArea(5, 5, 2, 1, "");
    zones.highlightArea(8, 4, 1, 2, "aa00ff");
    running.render(zones, play.level().drawnPath());
    EXPECT_NE(marksIn(running, {5, 5}), marksIn(running, {6, 6})) << "no marks where the zone was switched off";
    ZoneLayer fresh(1);
    fresh.render(zones, play.level().drawnPath());
    for (int y = 0; y < C::GAME_HEIGHT; ++y) {
        const auto* row = fresh.marks().bitmap()->row(y);
        ASSERT_TRUE(std::equal(row, row + C::GAME_WIDTH, running.marks().bitmap()->row(y))) << y;
    }
}

/// The pattern in the middle of a cell of the room's zone of that key, clear of the lines along its sides.
std::vector<std::uint32_t> patternOfZone(std::string_view room, std::string_view key) {
    auto play = Driver::inRoom(room);
    const Level& level = play.level();
    // The room must have a zone of this key, as front() of an empty list is undefined.
    const int cell = level.zones().getCellNumbersOfHighlightsWithGivenColor(key).front();
    const platform::Bitmap& marks = *level.zoneLayer().marks().bitmap();
    const int s = marks.width() / C::GAME_WIDTH;
    std::vector<std::uint32_t> pixels;
    // Takes 20 by 12 game pixels starting 6 in from the west and north sides, times the scale s.
    for (int y = (C::rowOf(cell) * C::CELL_HEIGHT + 6) * s; y < (C::rowOf(cell) * C::CELL_HEIGHT + 18) * s; ++y) {
        const std::uint32_t* row = marks.row(y) + (C::columnOf(cell) * C::CELL_WIDTH + 6) * s;
        pixels.insert(pixels.end(), row, row + 20 * s);
    }
    return pixels;
}

TEST(Zones, AreMarkedByWhatTheyDoSoThatAGoalNeverLooksLikeAHazard) {
    const auto redGoal = patternOfZone("R28", C::ZONE_RED);
    EXPECT_EQ(patternOfZone("R79", C::ZONES_CORNER[3]), redGoal);
    EXPECT_EQ(patternOfZone("R28", C::ZONE_BLUE), patternOfZone("R1S", C::ZONE_BLUE)) << "both goals";
    // The key is the same red as in R28, so the pattern has to follow from the room as well as
    // from the key.
    for (const std::string_view room : {"R1S", "R2N", "R1K", "R00", "R4N"})
        EXPECT_NE(patternOfZone(room, C::ZONE_RED), redGoal) << room;
}

TEST(Lava, DestroysTheEndThatEntersIt) {
    auto play = withLava("LAV", {{{20, 5}, 'S'}});
    play.buildWall({20, 10}, Vertical);
    EXPECT_EQ(play.game().lives(), 4);
    EXPECT_TRUE(play.raised(C::AUDIO_EVENT_WALLBUILDER_LAVA));
    // The upper half starts at row 10 and is lost in the lava at row 5; the lower half starts at
    // row 11 and is completed on its own.
    EXPECT_FALSE(play.isBlack({20, 10}));
    EXPECT_TRUE(play.isBlack({20, 11}));
}

TEST(Lava, FlowsAtASteadyPaceAndJumpsOverWhatIsInItsWay) {
    for (const bool slow : {false, true}) {
        auto play = withLava(slow ? "LAV-SLO-VML" : "LAV-VML", {{{5, 5}, 'v'}, {{5, 6}, 'S'}});
        const int firstWait = waitForLavaToMove(play);
        // Row 6 is taken by lava that stays, so the flowing cell lands on row 7 and leaves the
        // other untouched.
        EXPECT_EQ(lavaOf(play), (Lava{{{5, 6}, 'S'}, {{5, 7}, 'v'}}));
        const int pace = waitForLavaToMove(play);
        // If the first move came within one key frame, the pace must be 12, or 60 with SLO; a
        // longer first wait is added to that. The third wait shows that the pace then holds.
        EXPECT_EQ(pace, (firstWait == 1 ? 0 : firstWait) + (slow ? 60 : 12));
        EXPECT_EQ(waitForLavaToMove(play), pace);
    }
}

TEST(Lava, ComesInAgainAtAFreeCellOfTheFarEdgeOrStays) {
    for (const bool edgeIsFull : {false, true}) {
        Lava lava{{{27, 3}, '>'}};
        // Fills column 0 except row 7, or all of it. Lava leaving at row 3 can then only come in
        // at row 7, or has to stay at column 27.
        for (int row = 0; row < C::ROWS; ++row)
            if (edgeIsFull || row != 7) lava[{0, row}] = 'S';
        auto play = withLava("HML-LAV", lava);
        waitForLavaToMove(play);
        EXPECT_EQ(lavaOf(play).size(), lava.size());
        // A cell without lava gives a zero character here, so lava in the wrong place fails the
        // comparison.
        EXPECT_EQ((lavaOf(play)[edgeIsFull ? Spot{27, 3} : Spot{0, 7}]), '>');
    }
}

TEST(Lava, AZoneLaidOverFlowingLavaDoesNotFlow) {
    auto play = withLava("HML", {{{5, 5}, '>'}});
    // The red key takes the place of the lava's, and what flows must follow the key that the cell
    // has now.
    play.level().zones().highlightArea(5, 5, 1, 1, C::ZONE_RED);
    play.keyFrames(30);
    EXPECT_EQ(play.level().zones().getCellNumbersOfHighlightsWithGivenColor(C::ZONE_RED),
              std::vector{(Spot{5, 5}.cell())});
}

TEST(Lava, ComesBackWhereItHadFlowedAndTheNextLevelGetsItsOwn) {
    auto play = withLava("HML", {{{5, 5}, '>'}});
    waitForLavaToMove(play);
    play.restartAndResume();
    // The lava is saved where it had got to, one cell on, and not where the level began.
    EXPECT_EQ(lavaOf(play), (Lava{{{6, 5}, '>'}}));
    waitForLavaToMove(play);
    EXPECT_EQ(lavaOf(play), (Lava{{{7, 5}, '>'}}));

    buildWinningWall(play);
    goToNextLevel(play);
    // The next level lays out lava of its own instead of taking over the single cell from this
    // one.
    EXPECT_EQ(lavaOf(play).size(), 54u);
}

}
