/*
 * Holds the campaign's 100 rooms as a constant table that is read through RoomsAndMissions::ROOMS.
 * Each row gives a code, a kind of goal, a dash-separated mod list and the texts for the player.
 * Order is data here: a room's number is its position plus one, so R22 is room 1 and R88 room 100.
 * The texts repeat limits as plain words, and changing a mod or a limit elsewhere does not update
 * them. Their cell counts assume 560 cells, 28 by 20: 281 / 560 is 50.18%, written as 50.2%.
 */
#include "stages/RoomsAndMissions.h"

namespace {

// clang-format off
constexpr Room rooms[] = {
    {"R22", "Score", "",
     "Score 7000 points or more. The level ends once more than 75% is cleared, and its bonus counts: spare lives, "
     "spare time and every cell beyond 80% all pay."},
    {"R7K", "Completion", "", "Clear more than 75% of the chamber with 3 atoms in it.", "The game starts on level 2."},
    {"R1R", "Completion", "", "Clear more than 75% of the chamber with 4 atoms in it.", "The game starts on level 3."},
    {"R93", "Score", "",
     "Score 8500 points or more. The level ends once more than 75% is cleared, and its bonus counts. Keep both "
     "lives and let your last wall take you to about 83%."},
    {"R9V", "Score", "",
     "Score 11 000 points or more. The level ends once more than 75% is cleared, and its bonus counts. Keep both "
     "lives and let your last wall take you to about 90%."},
    {"R3X", "Completion", "", "Clear more than 75% of the chamber with 5 atoms in it.", "The game starts on level 4."},
    {"R5X", "Survival", "HRD-INT-XTR",
     "Clear more than 75% with 3 atoms and a single life: the first broken wall loses."},
    {"R6D", "Survival", "HRD-INT-PL1-XTR",
     "Clear more than 75% with 4 atoms and a single life: the first broken wall loses."},
    {"R9S", "Completion", "", "Clear more than 75% of the chamber with 6 atoms in it.", "The game starts on level 5."},
    {"R8F", "Score", "",
     "Clear more than 75% and stay below 7500 points, the end-of-level bonus included. Spare lives and spare time "
     "count against you."},
    {"R9H", "Score", "",
     "Clear more than 75% and stay below 5000 points, the end-of-level bonus included. You will have to waste a "
     "life and most of your time."},
    {"R89", "Survival", "10P-ESY",
     "Clear more than 10% and finish with exactly 1 of your 4 lives left. Finishing with more loses."},
    {"R5G", "Survival", "50P-ESY-INT-PL1-PL3",
     "Clear more than 50% with 7 atoms and finish with exactly 2 of your 14 lives left. Dropping to 1 loses at "
     "once, and so does finishing with more than 2."},
    {"R3M", "Survival", "10P-ESY-INT-PL1-PL3",
     "Clear more than 10% with 7 atoms and finish with exactly 1 of your 14 lives left. Finishing with more loses."},
    {"R55", "Completion", "", "Clear more than 75% of the chamber with 8 atoms in it.", "The game starts on level 7."},
    {"R7R", "Completion", "", "Clear more than 75% of the chamber with 10 atoms in it.", "The game starts on level 9."},
    {"R5E", "Survival", "HRD-INT-MI1-PL3-XTR",
     "Clear more than 75% with 5 atoms and a single life: the first broken wall loses."},
    {"R3P", "Score", "",
     "Score 16 000 points or more. The level ends once more than 75% is cleared, and its bonus counts. Keep both "
     "lives and let your last wall take you to about 94%."},
    {"R67", "Score", "",
     "Score 20 000 points or more. The level ends once more than 75% is cleared, and its bonus counts. Keep both "
     "lives and let your last wall take you to about 98%."},
    {"R7H", "Extraction", "001-3UP-90P-P10",
     "Separate the blue atom from all 6 red ones and have it stand in the blue zone, with no other atom there. "
     "Area does not count, and a zone that is walled over is gone for good.",
     "A blue zone lies in the middle. The level is won when a blue atom is the only atom in it and no red atom "
     "shares a space with a blue one."},
    {"R5N", "Survival", "HRD-INT-MI1-PL1-PL3-XTR",
     "Clear more than 75% with 6 atoms and a single life: the first broken wall loses."},
    {"R01", "Survival", "HRD-INT-PL1-PL3-XTR",
     "Clear more than 75% with 7 atoms and a single life: the first broken wall loses."},
    {"R1P", "Separation", "002-00P-ESY-GRP-T10-TP1",
     "Separate the 2 red atoms from the 2 blue ones with 11 seconds on the clock: no red atom may share a space "
     "with a blue one, and no line between two reds may cross a line between two blues. A third deployment loses."},
    {"R24", "Separation", "003-00P-ESY-GRP-T20-TM2",
     "Separate the 2 red atoms from the 2 blue ones with 18 seconds on the clock: no red atom may share a space "
     "with a blue one, and no line between two reds may cross a line between two blues. A third deployment loses."},
    {"R4U", "Completion", "",
     "Clear more than 75% of the chamber with 12 atoms in it.",
     "The game starts on level 11."},
    {"R25", "Completion", "",
     "Clear more than 75% of the chamber with 14 atoms in it.",
     "The game starts on level 13."},
    {"R0Z", "Clear area", "50P-ESY",
     "End the level with exactly 50.2% cleared, which is 281 cells, against 2 atoms. It ends as soon as more than "
     "50% is cleared, and any other count loses."},
    {"R18", "Clear area", "ESY",
     "End the level with exactly 75.2% cleared, which is 421 cells, against 2 atoms. It ends as soon as more than "
     "75% is cleared, and any other count loses."},
    {"R2Z", "Clear area", "PL1",
     "End the level with exactly 77.3% cleared, which is 433 cells, against 3 atoms. It ends as soon as more than "
     "75% is cleared, and any other count loses."},
    {"R8J", "Score", "10P-PL1",
     "Score 10 000 points or more with 3 atoms. The level ends as soon as more than 10% is cleared, and its bonus "
     "counts: keep your lives and reach about 82% with your last build."},
    {"R9M", "Score", "10P-MI1-PL3",
     "Score 15 000 points or more with 4 atoms. The level ends as soon as more than 10% is cleared, and its bonus "
     "counts: keep your lives and reach about 90% with your last build."},
    {"R1H", "Clear area", "50P-PL1",
     "End the level with 75% to 80% (420 to 448 cells) cleared, against 3 atoms. It ends as soon as more than 50% "
     "is cleared, so your last build must take all the rest."},
    {"R7C", "Clear area", "50P-MI1",
     "End the level with exactly 75.0% cleared, which is 420 cells, against 1 atom. It ends as soon as more than "
     "50% is cleared, and any other count loses."},
    {"R7E", "Clear area", "10P-2WA",
     "End the level with more than 80% (449 cells or more) cleared, against 2 atoms. It ends as soon as more than "
     "10% is cleared, so your last build must take all the rest."},
    {"R6L", "Clear area", "10P-2WA-MI1-PL3",
     "End the level with more than 80% (449 cells or more) cleared, against 4 atoms. It ends as soon as more than "
     "10% is cleared, so your last build must take all the rest."},
    {"R4E", "Completion", "",
     "Clear more than 75% of the chamber with 16 atoms in it.",
     "The game starts on level 15."},
    {"R7Q", "Completion", "",
     "Clear more than 75% of the chamber with 18 atoms in it.",
     "The game starts on level 17."},
    {"R1D", "Clear area", "10P-MI1",
     "End the level with more than 89% (499 cells or more) cleared, against 1 atom. It ends as soon as more than "
     "10% is cleared, so your last build must take all the rest."},
    {"R1Z", "Timing", "50P-BOU-HRD-STO",
     "Make the atoms bounce off your wallbuilder ends 3 times. There are 2 atoms and you have 1 life. Clearing "
     "more than 50% first loses."},
    {"R0S", "Timing", "50P-BOU-HRD-PL1-STO",
     "Make the atoms bounce off your wallbuilder ends 3 times. There are 3 atoms and you have 2 lives. Clearing "
     "more than 50% first loses."},
    {"R5W", "Timing", "10P-BOU-HRD-PL1-STO",
     "Make the atoms bounce off your wallbuilder ends 3 times. There are 3 atoms and you have 2 lives. Clearing "
     "more than 10% first loses."},
    {"R64", "Completion", "",
     "Clear more than 75% of the chamber with 20 atoms in it.",
     "The game starts on level 19."},
    {"R66", "Separation", "GRP-MI1-PL3",
     "Clear more than 75% and separate 2 red atoms from 2 blue ones: no red atom may share a space with a blue "
     "one, and no line between two reds may cross a line between two blues."},
    {"R4Q", "Separation", "GRP-PL1-PL3",
     "Clear more than 75% and separate 3 red atoms from 3 blue ones: no red atom may share a space with a blue "
     "one, and no line between two reds may cross a line between two blues."},
    {"R37", "Separation", "PL3-SOL", "Clear more than 75% and shut each of the 5 atoms into a space of its own."},
    {"R7A", "Separation", "PL1-PL3-SOL", "Clear more than 75% and shut each of the 6 atoms into a space of its own."},
    {"R1A", "Separation", "004-00P-1UP-BLT-FRE-GRP",
     "Separate the 4 red atoms from the 4 blue ones: no red atom may share a space with a blue one, and no line "
     "between two reds may cross a line between two blues. A blue atom that cannot move teleports to the nearest "
     "free cell. A 13th deployment loses."},
    {"R2E", "Completion", "005-P10-STR",
     "Clear more than 85% with 6 atoms in the tube and 60 seconds on the clock. The tube's own walls give you the "
     "first 60%."},
    {"R4P", "Separation", "006-00P-3UP-SOL",
     "Shut each of the 16 atoms in the corridor into a space of its own. Area does not count."},
    {"R28", "Extraction", "007-3UP-90P-P10",
     "Have a red atom in the red zone and a blue atom in the blue zone at the same moment. An atom that enters the "
     "other colour's zone loses the room. Area does not count.",
     "A blue zone lies at the left edge and a red zone at the right. The level is won when each holds an atom of "
     "its own colour. In its room, an atom in the other colour's zone loses."},
    {"R0I", "Time", "008-00P-GRP-IMM-T20-TM5",
     "Hold out until the 15 seconds on the clock are gone. The room is lost the moment the line between the 2 red "
     "atoms stops crossing the line between the 2 blue ones, so fence them in where the lines must cross. Lives do "
     "not matter."},
    {"R5M", "Completion", "INV-MI1-PL3",
     "Clear more than 75% with 4 atoms. Finished walls are invisible, so remember where you built."},
    {"R0W", "Completion", "INV-PL1-PL3",
     "Clear more than 75% with 6 atoms. Finished walls are invisible, so remember where you built."},
    {"R1V", "Separation", "009-00P-GRP",
     "Separate the 2 red atoms from the 2 blue ones: no red atom may share a space with a blue one, and no line "
     "between two reds may cross a line between two blues. Reaching 50% cleared (280 cells) loses."},
    {"R65", "Separation", "009-00P-GRP",
     "Separate the 2 red atoms from the 2 blue ones: no red atom may share a space with a blue one, and no line "
     "between two reds may cross a line between two blues. Passing 18% cleared loses, which leaves you 20 cells to "
     "build."},
    {"R91", "Separation", "00P-010-FRZ-HRD-SOL",
     "Shut each of the 8 atoms into a space of its own, with a single life. Area does not count."},
    {"R68", "Extraction", "011-90P-BLT-HUG-P10",
     "Get the blue atom into the blue zone inside the sealed cage. Stuck against the red atom, it teleports to the "
     "nearest free cell, so leave no free cell outside the cage. Area does not count.",
     "A blue zone lies near the right edge. The level is won when a blue atom enters the blue zone."},
    {"R1L", "Extraction", "012-1UP-90P-BLT-HUG-P10-R68",
     "Get either blue atom into the blue zone beyond the prison wall. A blue atom that is stuck against another "
     "atom teleports to the nearest free cell. Area does not count."},
    {"R6S", "Completion", "INV-PL1-PL5",
     "Clear more than 75% with 8 atoms. Finished walls are invisible, so remember where you built."},
    {"R9E", "Completion", "INV-PL3-PL5",
     "Clear more than 75% with 10 atoms. Finished walls are invisible, so remember where you built."},
    {"R84", "Separation", "00P-013-FRZ-HRD-SOL",
     "Shut each of the 14 atoms into a space of its own, with a single life. Area does not count."},
    {"R79", "Extraction", "014-1UP-50P-P10",
     "Have an atom in each of the 4 corner zones at the same moment. Reaching 60% cleared (336 cells) loses, so "
     "leave the middle open.",
     "A zone of 4 by 4 cells lies in each corner. The level is won when all four hold a red atom at once."},
    {"R1S", "Extraction", "015-1UP-90P-P10",
     "Guide the blue atom through the maze to the blue zone. Any atom in a red zone loses, and so does a "
     "wallbuilder end in one that was red from the start. Area does not count.",
     "The level is won when a blue atom enters the blue zone. A wallbuilder end that enters a red zone ends the "
     "game. In its room, an atom in a red zone loses, a yellow zone turns red for atoms once they have been in it "
     "and left, and a lone atom in the green zone jumps to its other cell."},
    {"R6A", "Time", "2WA-PL1-T10",
     "Clear more than 75% with 3 atoms and only 10 seconds on the clock. You have two wallbuilders."},
    {"R8D", "Time", "2WA-MI1-PL3-T10-TP2",
     "Clear more than 75% with 4 atoms and only 12 seconds on the clock. You have two wallbuilders."},
    {"R6K", "Score", "BON-R1R",
     "Score 30 000 points or more. The level ends once more than 75% is cleared, and its bonus counts. Shut the "
     "bonus atom in alone: it pays up to 20 000, the sooner the more."},
    {"R5L", "Score", "BON-FRZ-R1R",
     "Score 50 000 points or more. The level ends once more than 75% is cleared, and its bonus counts. The bonus "
     "atom pays double if you shut it in alone while time is frozen."},
    {"R42", "Score", "BON-FRZ-R1R",
     "Score 60 000 points or more. The level ends once more than 75% is cleared, and its bonus counts. Catch the "
     "bonus atom early, while time is frozen, and finish with a big capture."},
    {"R5H", "Time", "2WA-PL3-T10-TM1-TP5",
     "Clear more than 75% with 5 atoms and only 14 seconds on the clock. You have two wallbuilders."},
    {"R32", "Time", "2WA-PL1-PL3-T10-TP1-TP5",
     "Clear more than 75% with 6 atoms and only 16 seconds on the clock. You have two wallbuilders."},
    {"R2N", "Timing", "016",
     "Lay a floor under the blue atom so that it bounces off its track and through the gateway into the blue zone; "
     "clearing more than 75% also wins. The room is lost if an atom or a wallbuilder end enters the red zone.",
     "A red barrier with a wide gateway guards a blue zone. The level is won when a blue atom enters the blue "
     "zone. A wallbuilder end that enters the red zone ends the game. In its room, so does an atom."},
    {"R1K", "Timing", "017",
     "Lay a floor under the blue atom so that it bounces off its track and through the narrow gateway into the "
     "blue zone; clearing more than 75% also wins. The room is lost if an atom or a wallbuilder end enters the red "
     "zone.",
     "A red barrier with a narrow gateway guards a small blue zone. The level is won when a blue atom enters the "
     "blue zone. A wallbuilder end that enters the red zone ends the game. In its room, so does an atom."},
    {"R6B", "Paint", "MI1-PL3",
     "Paint the frame: turn all 92 yellow cells into wall. A single wall cell anywhere else loses. There are 4 "
     "atoms.",
     "92 yellow cells show a frame. In its room, turning them all into wall wins, and any wall cell outside them "
     "loses."},
    {"R07", "Paint", "MI1-PL5",
     "Paint the flag's cross: turn all 110 yellow cells into wall. A single wall cell anywhere else loses, and a "
     "space that you close without an atom in it turns into wall. There are 6 atoms for the 4 fields.",
     "110 yellow cells show a flag's cross. In its room, turning them all into wall wins, and any wall cell "
     "outside them loses."},
    {"R43", "Paint", "PL3",
     "Paint the table: turn all 54 yellow cells into wall. A single wall cell anywhere else loses, and a space "
     "that you close without an atom in it turns into wall. There are 5 atoms for the 4 spaces.",
     "54 yellow cells show a table. In its room, turning them all into wall wins, and any wall cell outside them "
     "loses."},
    {"R90", "Separation", "018-90P-P10-STR",
     "Swap the colours over with 60 seconds on the clock: all 3 red atoms in the red zone, all 3 blue atoms in the "
     "blue zone, and each in a space of its own. Area does not count.",
     "The upper half of a Z is a red zone and the lower half a blue zone. The level is won when each holds at "
     "least 3 atoms of its own colour and every atom is alone in its space."},
    {"R00", "Timing", "019-90P-P10-STO",
     "Bring the blue atom through the gorge to the blue zone: bridge the red river between the boulders before it "
     "gets there. The room is lost if an atom or a wallbuilder end enters the red zone.",
     "A red river runs below a blue zone. The level is won when a blue atom enters the blue zone. A wallbuilder "
     "end that enters a red cell ends the game. In its room, so does an atom."},
    {"R4N", "Timing", "020-90P-P10-STO",
     "Bring the blue atom through the gorge to the blue zone. Where no bridge can be built, a wallbuilder end that "
     "leaves the boulder just as the atom passes over it will carry it. The room is lost if an atom or a "
     "wallbuilder end enters the red zone.",
     "A red river runs below a blue zone, and a red ledge hangs above it. The level is won when a blue atom enters "
     "the blue zone. A wallbuilder end that enters a red cell ends the game. In its room, so does an atom."},
    {"R9L", "Survival", "MED-PL3",
     "End the level with more than 90% cleared (505 cells or more) and at least 5 lives lost. You start with 5, so "
     "catch the medkit atom. The level ends as soon as more than 75% is cleared."},
    {"R0U", "Paint", "021-2UP-3UP-4UP-ESY-INT-SEN-TIM",
     "Paint the staircase: turn all 243 yellow cells into wall. More than 5 wall cells anywhere else lose. Build "
     "from the two dots, and keep the 6 atoms off the steps.",
     "243 yellow cells show a staircase. In its room, turning them all into wall wins, and a sixth wall cell "
     "outside them loses."},
    {"R5I", "Completion", "PL3",
     "Clear more than 75% with 5 atoms and keep the purple bottom row open. A wallbuilder end or a wall cell in it "
     "loses.",
     "The bottom row is purple. A wallbuilder end that enters it ends the game. In its room, so does any wall cell "
     "there."},
    {"R9A", "Completion", "50P-PL3",
     "Clear more than 50% with 5 atoms and keep the whole purple zone open. A wallbuilder end or a wall cell in it "
     "loses, so give up a life: let an atom break an end that heads that way.",
     "The bottom 7 rows and 6 cells of the left edge are purple. A wallbuilder end that enters them ends the game. "
     "In its room, so does any wall cell there."},
    {"R62", "Completion", "DRA-HRD-MI1-PL1-PL3-PL5-SEN-TRB",
     "Clear more than 75% with 10 atoms by drawing your walls. You have 5 lives, and your ends are fast but "
     "unprotected."},
    {"R2D", "Completion", "MI1-PL3-WAL", "Clear more than 75% with 4 atoms by steering the wallcrawler."},
    {"R02", "Completion", "PL1-PL5-WAL", "Clear more than 75% with 8 atoms by steering the wallcrawler."},
    {"R6N", "Separation", "DRA-PL1-SEN-SOL",
     "Clear more than 75% with drawn walls and shut each of the 3 atoms into a space of its own. A wallbuilder end "
     "that enters a purple spot loses the room.",
     "Purple spots cover 92 cells. A wallbuilder end that enters one ends the game. Spots may be filled along with "
     "a closed space."},
    {"R1Q", "Separation", "4UP-50P-DRA-PL1-PL3-SEN-SOL-TIM",
     "Clear more than 50% with drawn walls and shut each of the 6 atoms into a space of its own. A wallbuilder end "
     "that enters a purple spot loses the room.",
     "Purple spots cover 142 cells. A wallbuilder end that enters one ends the game. Spots may be filled along "
     "with a closed space."},
    {"R2K", "Paint", "MI1-ONE",
     "Paint the fir tree: turn all 105 yellow cells into wall. More than 3 wall cells anywhere else lose. You have "
     "1 life and one wallbuilder end, which runs the way you drag.",
     "105 yellow cells show a fir tree. In its room, turning them all into wall wins, and a fourth wall cell "
     "outside them loses."},
    {"R30", "Separation", "00P-022-1UP-2UP-3UP-4UP-SEN-SOL-TIM-TM5",
     "Shut each of the 5 atoms into a space of its own. A wallbuilder end or a wall cell on the purple edge loses, "
     "so build towards the dot, let an atom break the end that heads outward, and leave one atom outside.",
     "The whole edge of the chamber is purple. A wallbuilder end that enters it ends the game. In rooms 89 and 90, "
     "so does any wall cell there."},
    {"R2I", "Completion", "023-1UP-2UP-3UP-4UP-50P-ESY-R30-SEN-TIM",
     "Clear more than 50% with 4 atoms. A wallbuilder end or a wall cell on the purple edge loses, so build "
     "between the four dots and leave an atom outside."},
    {"R5Y", "Completion", "MI1-MIS-PL3",
     "Clear more than 75% with 4 atoms and the missile atom, whose missiles stun your wallbuilder ends."},
    {"R4Y", "Separation", "GEN-PL3-SOL",
     "Clear more than 75% and shut each of the 5 atoms and the general into a space of its own. A general that is "
     "alone with room to spare pulls the others in."},
    {"R05", "Separation", "GEN-GRP-PL5-SOL",
     "Clear more than 75% and shut each of the 7 atoms and the general into a space of its own, with no line "
     "between two reds crossing a line between two blues. A general that is alone with room to spare pulls the "
     "others in."},
    {"R6V", "Clear area", "2WA-50P-GEN-MIN-MIS-PL3",
     "End the level with more than 90% (505 cells or more) cleared, against 5 atoms, the general and the missile "
     "atom. It ends as soon as more than 50% is cleared, so your last build must take all the rest."},
    {"R10", "Completion", "1UP-COV-HRD-PL1-PL3-T90",
     "Clear more than 75% with 6 atoms, 4 lives and 90 seconds on the clock, while a cover hides the middle of the "
     "chamber."},
    {"R1G", "Separation", "HRD-MI1-MIS-PL3-SEN-SOL-STO-STR-TRB-WAL",
     "Clear more than 75% with the wallcrawler and shut each of the 4 atoms and the missile atom into a space of "
     "its own. You have 2 lives and 60 seconds on the clock."},
    {"R0E", "Separation", "022-DRA-IGN-MI1-PL3-R30-SOL",
     "Clear more than 75% with walls drawn from the dot, and shut each of the 4 atoms into a space of its own. A "
     "wallbuilder end that enters the purple edge loses the room."},
    {"R9C", "Completion", "HML-MI1-PL3-VML",
     "Clear more than 75% with 4 atoms while lava flows east and south. Lava destroys any wallbuilder end that "
     "enters it."},
    {"R13", "Completion", "BRN-LAV-MI1-P10-PL5-REA-SHI-XTR",
     "Clear more than 85% with 6 atoms and 2 lives inside a ring of lava. The shield of each wallbuilder end takes "
     "one hit, from an atom or from the lava.",
     "Still lava lies in a fixed ring of 108 cells around the middle instead of at random."},
    {"R88", "Completion", "3UP-HRD-P05-PL5-S99-SEN-T30-TP9-XTR",
     "Clear more than 80% with 7 atoms at double speed, so the 60 seconds on the clock are gone in 30. You have 4 "
     "lives and unprotected wallbuilder ends."},
};
// clang-format on

}

// The span owns nothing: it views the array above, which has static storage, so pointers into it
// stay valid for the whole run. constinit makes the compiler reject an initialiser that would have
// to run at startup, so static initialisers in other source files can read ROOMS in whatever order
// they run. Codes must stay unique, because a lookup by code stops at the first match. Inserting
// or moving a row renumbers the rooms after it, and R30's text names rooms 89 and 90 by number,
// which are R30 and R2I at their present positions.
constinit const std::span<const Room> RoomsAndMissions::ROOMS = rooms;
