/*
 * Holds the help texts as plain data, with a function for each page and helpPages to put them in
 * the order of the index. C::isPC() is asked on every call: it picks one of two controls pages
 * and, inside some other pages, one of two wordings. The fields of a page are string views onto
 * literals, which last as long as the program. A text put together at run time would leave its
 * view dangling once the string is gone.
 */
#include "menus/help/HelpPages.h"

#include "shared/ControlSettings.h"

using art::HelpPicture;
using art::Symbol;

namespace {

// Values are matched to the fields of HelpPage by position. Button, title and summary are all
// string views, so two of them swapped would still compile. The tip refers to the next page by its
// title, PLAYING THE GAME, and has to follow if that title changes.
HelpPage legend() {
    return {
        "buttonlegend",
        "THE LEGEND",
        Symbol::Atom,
        "How the atoms got loose",
        HelpPicture::LooseAtoms,
        {{"The discovery",
          "In the deepest laboratory of Mirrek Station, Professor Zorvane split a crystal that had never been seen to "
          "cool. Out came the Zorv atom: it never slows, never tires, and bounces off everything."},
         {"The trouble",
          "By morning there were two. Nothing destroys a Zorv atom, and every chamber that is opened holds more of "
          "them than the last. There are fifty chambers."},
         {"Your job",
          "The professor left one invention behind: the wallbuilder. You cannot get rid of the atoms, but you can "
          "take their room away, one wall at a time."}},
        "New here? PLAYING THE GAME has all that you need for a first game."};
}

// The numbers in the headings are part of the text, so a step put in between means renumbering the
// rest by hand. Only the first step depends on the device, because a mouse click builds at once
// while a touch sets the flag first.
HelpPage playing() {
    return {
        "buttonplaying",
        "PLAYING THE GAME",
        Symbol::Play,
        "New? Start here",
        HelpPicture::FirstWall,
        {{"1. Build a wall",
          C::isPC() ? "Click in the chamber, and a wall grows both ways from there. A right click switches between "
                      "vertical and horizontal; the pointer shows which."
                    : "Touch the chamber to set the flag, drag along the way that the wall should run, and let go."},
         {"2. Keep it clear of the atoms",
          "An atom that touches a wall while it is growing destroys it, and you lose a life."},
         {"3. Shut the atoms out", "When a wall is finished, every space without an atom in it fills up and is yours."},
         {"4. Clear more than 75%",
          "Do that before your lives or your time run out. The next level has one atom more."}},
        "Build just behind an atom that is moving away from you. It has the longest way back."};
}

// Takes the place of touch on a PC, under the same button name, so the index needs just one button
// for both. Its tip is the one from helpIndexTip, which at this point gives the wording with the M
// key, since helpPages picks this page only when C::isPC() holds.
HelpPage mouseAndKeys() {
    return {"buttoncontrols",
            "CONTROLS",
            Symbol::Sliders,
            "The mouse and every key",
            HelpPicture::Keys,
            {{"Left button", "Builds a wall from the cell under the pointer."},
             {"Right button", "Turns the next wall between vertical and horizontal."},
             {"Middle button", "Speeds the game up while you hold it."},
             {"Aiming with the flag",
              "Under CONFIG, CONTROLS you can have walls start when you let go. A press then sets a flag, and dragging "
              "turns it. To call it off, circle once around the middle of the chamber."}},
            helpIndexTip()};
}

// The counterpart of mouseAndKeys for devices without a mouse. The way to call a wall off, by
// circling the middle of the chamber, is described on both pages, so a change to that gesture has
// to be made in both texts.
HelpPage touch() {
    return {"buttoncontrols",
            "CONTROLS",
            Symbol::Sliders,
            "The flag and the gestures",
            HelpPicture::Flags,
            {{"One finger",
              "A touch sets the flag. Drag up or down for a vertical wall, sideways for a horizontal one, and "
              "let go to build."},
             {"A second finger", "Moves the flag while the first one holds it."},
             {"Calling it off", "Without letting go, circle once around the middle of the chamber."},
             {"The menu", "Touch with three fingers, circle twice, or press the Back key. The game waits for you."}},
            "Most of this can be changed under CONFIG, CONTROLS."};
}

// Gives the exact rule behind step 2 of the playing page, which speaks of the wall as a whole.
// Here each half stands alone: one half hit costs one life and the other can still turn solid,
// while two halves hit cost two lives.
HelpPage wallbuilder() {
    return {"buttonwallbuilder",
            "THE WALLBUILDER",
            Symbol::Wall,
            "How a wall is built, or lost",
            HelpPicture::Ends,
            {{"Two ends",
              "The red end builds upward or to the left, the blue end downward or to the right. Each leaves a trail of "
              "pending wall."},
             {"Each half counts by itself",
              "An end that reaches solid wall makes its own half solid, whatever becomes of the other."},
             {"What costs a life",
              "An atom that touches pending wall destroys that half. So does running head-on into an atom. Losing both "
              "halves costs two lives."},
             {"What does not", "An atom that hits the end itself just bounces off."}},
            "Half a wall is not wasted: build narrow lanes, and close one when an atom has gone in."};
}

// The figures are written into the text and not taken from the rules. The 50 levels are also named
// in legend and in CompletedAllLevelsLayout, and the 75% in playing and scoring, so a change to
// either has to reach all of those places.
HelpPage goals() {
    return {
        "buttongoal",
        "GOALS",
        Symbol::Door,
        "Levels, rooms and missions",
        HelpPicture::WonLevel,
        {{"A level", "Turn more than 75% of the chamber into wall. The area cleared is shown at the bottom."},
         {"A game",
          "There are 50 levels. Each starts with fresh time and as many lives as it has atoms (the last is harder). "
          "The game is over when either runs out."},
         {"Rooms",
          "HEADQUARTERS has 100 single levels, each with a goal and rules of its own. Take them in any order."},
         {"Missions", "33 targets of score or level, from Bronze to Gold and beyond, are listed there too."}},
        "Your game is saved when you leave. Pick the same profile to go on where you were."};
}

// The figures have to fit together. With 560 cells at 7 points, a full chamber brings 3920 points,
// and 75% of it is 420 cells, so the level is won with cell 421. A life left on level 10 is worth
// 1750 + 9 * 250 = 4000 points. The tip follows from the first sum: the area bonus starts above
// 80%, but the level ends at the wall that passes 75%, so that one wall has to take the large
// space.
HelpPage scoring() {
    return {
        "buttonscoring",
        "SCORING",
        Symbol::Trophy,
        "Where the points come from",
        HelpPicture::AreaBonus,
        {{"Every cell", "7 points for each cell that you turn into wall. The chamber has 560 of them."},
         {"Time left", "When a level is won, whatever is left on the clock is added to your score."},
         {"Lives left", "1750 points each on level 1, and 250 more with every level."},
         {"Area above 80%",
          "The big prize. It grows up to 90%, and three times as fast from there. It too is worth more with every "
          "level."}},
        "The level ends as soon as you pass 75%. Stop just short of that, then take a big space with your last wall."};
}

// The device matters twice here, for the first point and for the tip. Both wordings of a choice
// are complete literals, because a view cannot join a shared half to a differing one; a change to
// the common part, such as the pace at Slow, has to be made in both.
HelpPage speed() {
    return {"buttonspeed",
            "SPEED",
            Symbol::Gauge,
            "Fast, slow, and what it costs",
            HelpPicture::Speeds,
            {{"Fast and Slow",
              C::isPC()
                  ? "Switch at any time with F3, or in the main menu. At Slow, atoms and walls move at about half the "
                    "pace, but the clock does not slow down."
                  : "Switch at any time in the main menu. At Slow, atoms and walls move at about half the pace, but "
                    "the clock does not slow down."},
             {"The price",
              "Slow play earns half the points. If you mix the two in a level, what counts is the speed at which you "
              "started your walls."},
             {"Fast only", "Rooms always run at Fast, and a mission needs a game that was Fast throughout."}},
            C::isPC() ? "Waiting for an atom to move on? Hold B, + or the middle button to hurry everything along."
                      : "Under CONFIG, CONTROLS a second finger can be set to hurry the game along."};
}

// Keeps two kinds of result apart: high scores, shared by all profiles, and level records, which
// belong to one. The tip sums up that difference and must stay in step with the points above it.
HelpPage lists() {
    return {"buttonlists",
            "LISTS",
            Symbol::Podium,
            "High scores and records",
            HelpPicture::Lists,
            {{"High scores",
              "The hall of fame keeps the 15 best games for ever. Three more lists hold the best of the last day, week "
              "and month. Pick an entry to see how that game went."},
             {"One set for each combination of mods", "Games are only compared with games played by the same rules."},
             {"Level records",
              "After each level you see your best results for it; press them to compare. CONFIG, GENERAL can add the "
              "other profiles' records: drag one onto another to compare those."}},
            "The high scores are shared by all profiles. Level records and personal bests are your own."};
}

// The 84 mods and 22 presets are fixed words as well, so adding a mod or a preset does not change
// them. The last point says under which setting IGN is listed, so that a player who looks for it
// in vain learns why.
HelpPage mods() {
    return {
        "buttonmods",
        "MODS",
        Symbol::Flask,
        "84 ways to change the rules",
        HelpPicture::AtomKinds,
        {{"What they are",
          "A mod changes one rule: more lives, less time, lava, walls drawn by hand, or one of these special atoms. "
          "Each has a code of three characters."},
         {"Ready-made games",
          "CHOOSE MODS at the top of the main menu opens the mod map, with 22 presets and all that you have played "
          "before."},
         {"Your own mix",
          "Switch single mods under CONFIG, MODS. One that clashes with another switches that one off. IGN, which "
          "matters only with a course, is listed there once CONFIG, GENERAL lists rooms and courses as mods."}},
        "A change of mods takes effect with your next new game."};
}

}

// Builds all pages anew on each call and hands the vector to the caller. There are nine pages on
// either device, since exactly one of the two controls pages goes in, always in third place.
std::vector<HelpPage> helpPages() {
    return {legend(), playing(), C::isPC() ? mouseAndKeys() : touch(), wallbuilder(), goals(), scoring(), speed(),
            lists(),  mods()};
}

// Also serves as the tip of mouseAndKeys. The PC wording names a key; the other one names the
// menu, as there may be no keyboard to press.
std::string_view helpIndexTip() {
    return C::isPC() ? "Sound is off to begin with. Press M at any time to turn it on, or off again."
                     : "Sound is off to begin with. Turn it on under CONFIG, AUDIO.";
}
