/*
 * Builds the one list in which the game looks up every rule variant. A compile-time table holds
 * the game's own mods; the first call to C::MODS() copies it into a vector of Mod and adds an
 * entry for each room with a rule text, then one for each course. That order matters, because
 * C::roomModsStartIndex counts rows from the front of the list. After the first call the vector
 * never changes, so later calls cost next to nothing, and C::findMod can hand out pointers into
 * it.
 */
#include "rules/Mods.h"
#include "stages/Courses.h"
#include "stages/RoomsAndMissions.h"

namespace {

// Holds one row of the table below with views instead of strings. Views of string literals can be
// built at compile time, which lets the table be constexpr and lets the static_assert after it
// read a code. A Mod owns std::string members and could not serve in such a table, so
// makeCatalogue() turns each row into a Mod at run time. The literals live as long as the program,
// so no view can dangle.
struct BuiltInMod {
    // Three characters, each a digit or a capital letter. ModSet gives a bit only to such codes,
    // so with a lower-case letter or a fourth character has() would answer false for good. A dash
    // is ruled out as well, since C::codesOf splits mod strings there. The code must also differ
    // from those of all other mods, rooms and courses: C::findMod returns the first match, which
    // would hide a later entry with the same code.
    std::string_view code;
    // Other rows quote this title in their descriptions, so a new title has to be carried over to
    // them by hand. "Hard", for example, is quoted by XTR, LIV and 1UP to 4UP.
    std::string_view title;
    // Plain text, not HTML, so quotation marks are escaped only for C++ and reach the player as
    // they are. Long texts are split over adjacent literals, which the compiler joins without
    // adding anything; each piece must therefore end with the space that separates it from the
    // next.
    std::string_view description;
};

// The order of the rows is the order of the catalogue. IGN has to stay in the row that
// C::roomModsStartIndex names, with the mods that are listed at once above it. The figures in the
// texts are plain words that nothing here calculates, so a rule whose numbers change needs its
// text changed too. STR, for example, promises 50 seconds plus 10 per level, which is 80 seconds
// on level 3 where the usual 125 plus 25 gives 200. Pairs that shut each other out are not marked
// here; they stand in C::MODS_INCOMPABILITIES.
constexpr BuiltInMod builtInMods[] = {
    {"INT", "Intense",
     "Every level holds 50% more Zorv atoms (rounded down). You normally get one life per atom, so you also get more "
     "lives."},
    {"LIM", "Limited Builds",
     "Every wallbuilder end that you deploy costs a life, but a destroyed wall costs nothing. To pay for it you start "
     "each level with five times the usual lives, plus 3. The game is over as soon as you reach 0."},
    {"STR", "Stress", "Less time. A level gives 50 seconds plus 10 for each level number, instead of 125 plus 25."},
    {"SSS", "Super Stress",
     "Very little time: 4 seconds for each Zorv atom in the level. The time per atom follows the area you have to "
     "clear, from 1 second at 0% to 4.6 seconds at 90%."},
    {"HRD", "Hard", "You start each level with half as many lives (rounded up)."},
    {"ESY", "Easy", "You start each level with twice as many lives."},
    {"XTR", "Extreme",
     "You start each level with only 2 lives, however many Zorv atoms there are. \"Hard\", \"Easy\" and the extra-life "
     "mods still apply."},
    {"LIV", "Set Lives",
     "You start the game with 30 lives and get no new ones: what is left after a level is what you bring to the next. "
     "\"Hard\", \"Easy\" and the extra-life mods change only that first batch."},
    {"2WA", "Two Wallbuilders",
     "You get a second wallbuilder, with a yellow and a green end. It is deployed when the red and blue one is busy, "
     "so you can build two walls at once."},
    {"SOL", "Solitary Containment",
     "Clearing enough area is no longer all it takes: every Zorv atom must also be shut in a space of its own."},
    {"50P", "Clear half", "You must clear more than 50% of the chamber to complete a level, instead of 75%."},
    {"10P", "Clear a tenth",
     "You must clear more than 10% of the chamber to complete a level, instead of 75%. Best with a second goal, such "
     "as \"Solitary Containment\" or \"Grouping\"."},
    {"90P", "Clear 90%", "You must clear more than 90% of the chamber to complete a level, instead of 75%."},
    {"00P", "Clear 0%",
     "A single cell of wall is all the area you need. Meant for games with another goal, such as \"Solitary "
     "Containment\" or \"Grouping\"."},
    {"P05", "Clear an extra 5%",
     "Adds 5 percentage points to the area you must clear, so 75% becomes 80%. It adds up with P10 and P20."},
    {"P10", "Clear an extra 10%",
     "Adds 10 percentage points to the area you must clear, so 75% becomes 85%. It adds up with P05 and P20. Take "
     "care: a total of 100% or more can never be cleared."},
    {"P20", "Clear an extra 20%",
     "Adds 20 percentage points to the area you must clear, so 75% becomes 95%. It adds up with P05 and P10. Take "
     "care: a total of 100% or more can never be cleared."},
    {"ETE", "Eternal",
     "Running out of time does not end the game. The clock still counts down, and the time you have left still adds to "
     "the end-of-level bonus."},
    {"IMM", "Immortal",
     "Running out of lives does not end the game. You still lose them, and the lives you have left still add to the "
     "end-of-level bonus."},
    {"FIN", "Final Build",
     "When your time or your lives run out, the wallbuilder ends that are already out may finish their walls. If that "
     "completes the level, you play on."},
    {"TRB", "Turbo Wallbuilder",
     "The wallbuilder ends build twice as fast, so their walls are exposed for half as long."},
    {"KEY", "Speed is key",
     "Changes the end-of-level bonus so that it becomes critical to finish the level as quickly as possible. Each "
     "level has a set number of available bonus points, how many of those points you receive as bonus depends on the "
     "amount of time you have left. Lives and area cleared does not affect the bonus."},
    {"SEN", "Sensitive Wallbuilder Ends",
     "The wallbuilder ends aren't fortified. A Zorv atom that hits one destroys it, along with its pending wall, "
     "instead of bouncing off."},
    {"BBB", "Boosted Building Bonus",
     "Makes it easier to tap into the area cleared part of the end-of-level bonus. You just have to reach over the set "
     "win-percentage (required to beat each level) to get to the 80-90% points and after that you just have to go "
     "half-way between the set win-percentage and 100% to reach the 90-100% points."},
    {"PL5", "Plus five", "Five more Zorv atoms on every level. It adds up with PL3 and PL1."},
    {"PL3", "Plus three", "Three more Zorv atoms on every level. It adds up with PL5, and with PL1 or MI1."},
    {"PL1", "Plus one", "One more Zorv atom on every level. It adds up with PL3 and PL5."},
    {"MI1", "Minus one",
     "One Zorv atom less on every level, but never fewer than one. Handy for making room for a special atom."},
    {"SHI", "Shielded Building",
     "Every pending wall carries a shield. The first Zorv atom to hit the wall bounces off and uses the shield up; the "
     "next hit destroys the wall as usual."},
    {"STO", "Stopping Wallbuilder",
     "A wallbuilder end that is about to run into a Zorv atom brakes and waits for one move. If the atom has gone it "
     "builds on; if not, it crashes after all."},
    {"GRP", "Grouping",
     "Every second Zorv atom is blue. Besides clearing the area you must part the colors: no red atom may share a "
     "space with a blue one, and no line between two red atoms may cross a line between two blue ones."},
    {"MIN", "Minimum Area",
     "Zorv atoms need room. A space with fewer than 14 free cells is filled with wall around the atoms in it. Add "
     "\"Freedom!\" to let the walled-in atoms escape."},
    {"MED", "Medkit Atom",
     "A medkit atom appears when you have cleared a quarter of the required area, and leaves at three quarters. Shut "
     "it in a space of its own to gain a life (two while time is frozen). It is fragile: a pending wall or a "
     "wallbuilder end destroys it."},
    {"BON", "Bonus Atom",
     "Every level starts with a bonus atom. Shut it in a space of its own to collect a bounty: the sooner, the larger, "
     "and double while time is frozen. It is fragile: a pending wall or a wallbuilder end destroys it."},
    {"FRZ", "Freeze Atom",
     "Close off 28 cells with one wall and a fragile freeze atom appears for about 30 seconds; each further one on the "
     "level takes 12 cells more. Shut it in a space of its own to stop all atoms for 15 seconds or 4 deployments. Fill "
     "that space before you can earn the next."},
    {"RAD", "Atom Radiation",
     "The Zorv atoms radiate. An atom destroys a pending wall that lies in its course even when it bounces off "
     "something else before it gets there."},
    {"STA", "Stage generation",
     "Every level starts with a randomly generated stage of walls. They count as cleared area, but they also get in "
     "your way."},
    {"HUG", "Hug-prevention",
     "Zorv atoms that are stuck side by side for about a second teleport apart: one of them jumps to the nearest free "
     "cell, even through walls."},
    {"FRE", "Freedom!",
     "A Zorv atom that is stuck for about a second teleports to the nearest free cell, even through walls. Leave your "
     "prisoners some room to move!"},
    {"BOU", "Wallbuilder Bounce",
     "Another way to win: get Zorv atoms to bounce off your wallbuilder ends three times and the level is complete, "
     "whatever area you have cleared."},
    {"T10", "10 sec",
     "Every level gives you 10 seconds, whatever its number. The mods that add or take away seconds still apply."},
    {"T20", "20 sec",
     "Every level gives you 20 seconds, whatever its number. The mods that add or take away seconds still apply."},
    {"T30", "30 sec",
     "Every level gives you 30 seconds, whatever its number. The mods that add or take away seconds still apply."},
    {"T90", "90 sec",
     "Every level gives you 90 seconds, whatever its number. The mods that add or take away seconds still apply."},
    {"TP1", "Plus 1 sec", "Adds 1 second to the time of every level. It adds up with the other time mods."},
    {"TP2", "Plus 2 sec", "Adds 2 seconds to the time of every level. It adds up with the other time mods."},
    {"TP5", "Plus 5 sec", "Adds 5 seconds to the time of every level. It adds up with the other time mods."},
    {"TP9", "Plus 30 sec", "Adds 30 seconds to the time of every level. It adds up with the other time mods."},
    {"TM1", "Minus 1 sec", "Takes 1 second off the time of every level. It adds up with the other time mods."},
    {"TM2", "Minus 2 sec", "Takes 2 seconds off the time of every level. It adds up with the other time mods."},
    {"TM5", "Minus 5 sec", "Takes 5 seconds off the time of every level. It adds up with the other time mods."},
    {"BLT", "Blue Teleportation",
     "Only the blue Zorv atoms of \"Grouping\" teleport when they are stuck. It has no effect without "
     "\"Hug-prevention\" or \"Freedom!\"."},
    {"1UP", "1 Extra Life",
     "You start each level with one more life, counted after \"Hard\" or \"Easy\". It adds up with the other "
     "extra-life mods. With \"Set Lives\" it counts on the first level only."},
    {"2UP", "2 Extra Lives",
     "You start each level with two more lives, counted after \"Hard\" or \"Easy\". It adds up with the other "
     "extra-life mods. With \"Set Lives\" it counts on the first level only."},
    {"3UP", "3 Extra Lives",
     "You start each level with three more lives, counted after \"Hard\" or \"Easy\". It adds up with the other "
     "extra-life mods. With \"Set Lives\" it counts on the first level only."},
    {"4UP", "4 Extra Lives",
     "You start each level with four more lives, counted after \"Hard\" or \"Easy\". It adds up with the other "
     "extra-life mods. With \"Set Lives\" it counts on the first level only."},
    {"INV", "Invisible walls",
     "Finished walls are not shown. They are there all the same, so remember where you built them or watch where the "
     "Zorv atoms bounce."},
    {"TIM", "Timer Boost", "Doubles the time of every level, after all other time mods have been applied."},
    {"DRA", "Drawing Walls",
     "Draw your walls instead of placing the flag: press next to a wall, drag, and release next to another wall. The "
     "wallbuilder ends follow your line from both sides. A winding wall earns a bonus of up to 9999 points for the "
     "cells it clears."},
    {"ONE", "One wallbuilder end",
     "Each deployment sends out a single wallbuilder end instead of a pair. It starts at the flag and heads in the "
     "direction of your latest stroke."},
    {"WAL", "Wallcrawler",
     "You steer the red wallbuilder end yourself, with strokes, the arrow keys or W, A, S and D. It travels safely "
     "along the walls and builds as soon as you lead it out into the open."},
    {"S25", "25% game speed increase",
     "The game runs faster: every move of the Zorv atoms and the wallbuilder ends, and every tick of the clock, is an "
     "eighth shorter."},
    {"S50", "50% game speed increase",
     "The game runs faster: every move of the Zorv atoms and the wallbuilder ends, and every tick of the clock, is a "
     "quarter shorter."},
    {"S75", "75% game speed increase",
     "The game runs faster: every move of the Zorv atoms and the wallbuilder ends, and every tick of the clock, is "
     "three eighths shorter."},
    {"S99", "100% game speed increase",
     "The game runs at double speed: the Zorv atoms, the wallbuilder ends and the clock."},
    {"GEN", "General Atom",
     "Every level has a general atom. Shut it in a space of its own and it calls in the troops: up to three quarters "
     "of the other Zorv atoms teleport into that space."},
    {"MIS", "Missile Atom",
     "Every level has a missile atom. When you deploy in its space, it fires a homing missile at each wallbuilder end. "
     "A hit stuns the end for about a second. A missile bounces off a wall once and explodes on the next."},
    {"COV", "Cover",
     "A cover hides the middle of the chamber until the level is won. You can still build under it, but you see the "
     "Zorv atoms only near the edges."},
    {"LAV", "Lava",
     "54 cells of lava are scattered over the chamber. Lava destroys any wallbuilder end that enters it, but does not "
     "bother the Zorv atoms. With HML or VML the 54 cells are shared among the kinds."},
    {"HML", "Horizontal Moving Lava",
     "54 cells of lava flow to the right and come back in from the left. Lava destroys any wallbuilder end that enters "
     "it. With LAV or VML the 54 cells are shared among the kinds."},
    {"VML", "Vertical Moving Lava",
     "54 cells of lava flow downward and come back in from the top. Lava destroys any wallbuilder end that enters it. "
     "With LAV or HML the 54 cells are shared among the kinds."},
    {"BRN", "A lot of lava", "Twice as much lava: 108 cells instead of 54. It has no effect without LAV, HML or VML."},
    {"SLO", "Slow lava", "Moving lava flows at a fifth of its usual speed. It has no effect without HML or VML."},
    {"REA", "Reaction time",
     "Whenever only some of your wallbuilder ends are out, everything stops for about 15 seconds so that you can aim "
     "the next one. Deploying starts the action again. The clock barely moves while you think."},
    {"SIN", "Single atom beginning",
     "The game begins with one Zorv atom instead of two, so every level has one atom less. It counts before "
     "\"Intense\" and \"Double up!\" multiply the atoms."},
    {"DBL", "Double up!",
     "Every level holds twice as many Zorv atoms. You normally get one life per atom, so you also get twice the "
     "lives."},
    {"HLP", "Helpful Start",
     "Every level starts with a piece of wall already built. It counts as cleared area and gives you something to "
     "build against."},
    {"FRA", "Frame",
     "Every level starts with a frame of wall, two cells thick, around the chamber. It counts as cleared area, but "
     "crowds the Zorv atoms together. It adds up with WI4 and HE4."},
    {"WI4", "Width reduction by 4",
     "Every level starts with two columns of wall along both the left and the right edge. They count as cleared area. "
     "It adds up with \"Frame\"."},
    {"HE4", "Height reduction by 4",
     "Every level starts with two rows of wall along both the top and the bottom edge. They count as cleared area. It "
     "adds up with \"Frame\"."},
    {"DSH", "Dash Atom",
     "Every level has a dash atom. When it sees a pending wall in its course it charges at double speed, and with a "
     "clear line it may leap straight onto the wall."},
    {"ADR", "Adrenaline Atom",
     "Every level has an adrenaline atom, which moves at double speed while it has company. Shut it in a space of its "
     "own and it calms down, but then all the other Zorv atoms move at double speed instead."},
    {"LVA", "Life Value",
     "Receive extra points per life remaining on the end-of-level bonus (effectively doubles the normal amount). "
     "Combine this with the \"Speed is key\" mod to make both time and lives important but not the area cleared "
     "percentage."},
    {"IGN", "Ignore Course Atoms",
     "When using a course mod (that changes the level to a predefined stage) the atom settings of the course will be "
     "ignored. The level's atoms will be distributed as normally."},
};
// Ties the table to the constant in the header, which is written by hand. Rows count from 0, so
// the 83 rows from INT to LVA put IGN at index 83. A mod inserted above IGN moves it to index 84
// and stops the build until the constant is raised to match. A row added after IGN passes this
// check, but it then belongs to the mods that are listed only on request, along with the rooms and
// courses.
static_assert(builtInMods[C::roomModsStartIndex].code == "IGN");

// Copies all texts into strings that the result owns, so the finished list depends neither on the
// table nor on the room and course data. It builds a new vector at every call, which is why
// C::MODS() calls it just once and keeps what it returns.
std::vector<Mod> makeCatalogue() {
    // Grows as needed and may move its elements while it does, so no pointer or span into it may
    // be taken before the last push_back.
    std::vector<Mod> mods;
    // These rows have to go in first. C::roomModsStartIndex was checked against the table, and it
    // fits the finished list only while both have the same rows at the front.
    for (const BuiltInMod& mod : builtInMods) {
        // The braces fill Mod in the order of its members: code, title, description. All three are
        // strings, so two swapped arguments would still compile. The conversion is spelled out
        // because a string_view does not turn into a std::string by itself.
        mods.push_back({std::string(mod.code), std::string(mod.title), std::string(mod.description)});
    }
    // Counts all rooms, not just the ones that get an entry, so that the number in a title is the
    // room's position in ROOMS, starting at 1.
    int roomNumber = 0;
    for (const Room& room : RoomsAndMissions::ROOMS) {
        // Has to come before the check for a rule text. If the first room has no text and the
        // second has one, the second is still called "Room 2"; counting after the check would call
        // it "Room 1".
        ++roomNumber;
        // A room without a rule of its own adds nothing a player could switch on, so it gets no
        // entry. The check also guards the dereference of ruleText in the next statement.
        if (!room.ruleText) continue;
        // The room's rule text becomes the description, while the title is made from the number
        // alone. With 84 rows in the table above, the first room that has a rule text lands at
        // index 84.
        mods.push_back({std::string(room.code), "Room " + std::to_string(roomNumber), std::string(*room.ruleText)});
    }
    // Starts afresh, so that courses are numbered from 1 whatever the number of rooms.
    int courseNumber = 0;
    // Every course gets an entry, with no condition as for the rooms. Courses come last, so a new
    // room rule moves all of them back by one, and an index into the catalogue should not be
    // stored as the identity of a course. The code serves for that.
    for (const Course& course : Courses::COURSES) {
        // The counter goes up inside the expression, before it is turned into text, so the first
        // course becomes "Course 1". The name of the course appears only in the description,
        // between quotation marks.
        mods.push_back({std::string(course.code), "Course " + std::to_string(++courseNumber),
                        "Predefined stage entitled \"" + std::string(course.name) + "\"."});
    }
    return mods;
}

}

// Returns a view, not a copy. It stays valid until the static objects are destroyed at the end of
// the program, so callers may keep the span, or a pointer to one of its elements, for as long as
// the game runs. Being a function rather than a constant, it lets the list be built when it is
// first needed.
std::span<const Mod> C::MODS() {
    // Initialised when control first passes here; the language makes other threads wait until that
    // is done, so no lock is needed. If building throws, the variable counts as not initialised
    // and the next call tries again. The const matters: a later push_back could move the elements
    // and break the spans and pointers already handed out.
    static const std::vector<Mod> catalogue = makeCatalogue();
    return catalogue;
}
