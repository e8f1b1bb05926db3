#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "Rehearsal.h"

namespace solver {

/// What the search strives for in one room.
struct Goal {
    template <class Result>
    using Of = std::function<Result(const Rehearsal&)>;

    static constexpr double hopeless = -1e9;

    /// Higher is nearer to a win. Asked only when no end is out.
    Of<double> rate;
    /// The room is won now, or has been brought to where chance must do its part.
    Of<bool> reached = [](const Rehearsal&) { return false; };
    Of<bool> lost = [](const Rehearsal&) { return false; };
    /// Whether the room is cleared when the level is won by area in this state.
    Of<bool> acceptsEnd = [](const Rehearsal&) { return true; };
    /// The search keeps the best state of each niche, however poor it looks beside the others.
    Of<int> niche = [](const Rehearsal& now) { return now.blackCells / 14 * 32 + now.lives; };

    /// Where a person looks first, if anywhere: a share of the moves tried set out from these cells.
    Of<Area> looksFirst;
    /// No wall is begun that would run into this.
    Area offLimits;
    bool spendsLives = false;
    /// On the last life, a win in sight is kept only while its next press goes a slip early or late too: where walls
    /// go out a few key frames apart, two slips the other way make another board.
    bool lastLifeForgivesNoSlip = false;
    /// A hand that waits to make its next press sees an atom come and looks again before it presses, and a way that it
    /// took before an atom came, was caught or stopped time is dropped.
    bool looksAgainAsAtomsCome = false;
    /// A hand that risks a life on a way that holds only when pressed on time weighs a few such ways by how often each
    /// still wins as its presses slip, and takes the best, if it wins as often as a press on time alone; else it looks
    /// on rather than give up: where the last wall must meet the atoms at a moment, several presses that must each
    /// land on time seldom all do, and one that misses may end the level.
    bool weighsRisks = false;
    /// How far ahead a hand thinks, in milliseconds: past that it takes the most promising way it has seen.
    int thinksAhead = 10'000;
};

/// The game must be at the start of its room.
Goal goalFor(const Setup& setup, const Game& game);

/// With the bonus of a level that ends now.
int finalScore(const Rehearsal& now);

// The families of goal, in AreaGoals.cpp, PenGoal.cpp and ZoneGoals.cpp.
Goal clearArea(const Setup& setup);
/// Every atom alone in a pocket of the wall, where no wall reaches the edge.
Goal pockets(const Setup& setup);
/// The rating, with a bay of the largest space for each atom in it but those kept outside, where bays are shaped by
/// lives spent on walls whose outward ends atoms break: 20 more for each life left.
Goal withBays(Goal goal, int keptOutside);
/// The last build must take far more than is needed to end the level.
Goal leap(Goal::Of<bool> acceptsEnd);
/// The same, rated by the trap that the last build can close on the last atom, and by the area left to shut the others
/// in before it. Where the room allows at most that many cells open at the end, also by whether the pockets leave the
/// last build a trap within it, and watching the mouths of the pens that can still shut an atom in.
Goal leapToTrap(Goal::Of<bool> acceptsEnd, std::optional<int> mostOpen = std::nullopt);
/// The same, where the general is shut in alone first, to pull most of the atoms into its pen; the last build may leave
/// that many cells open.
Goal generalFirst(Goal::Of<bool> acceptsEnd, int mostLeftOpen);
/// The score of the level with its bonus, which the last build must bring to the target.
Goal scoreByLastBuild(int target);
/// The bonus atom first, and where `frozen` asks for it a freeze before that.
Goal bounty(int target, bool frozen);
/// The last build shuts every atom into a small pen along a wall and takes all the rest, for a score of the target;
/// rated also by the moments, watched ahead, at which a last wall would shut the loose atoms in.
Goal pen(int target);
Goal medkit();

struct Berth {
    C::Gfx kind;
    Area zone;
};

/// Whether a blue atom is stuck against another so that every cell its jump may land on lies in the zone's space: a
/// person who knows the rule makes sure of that rather than trusting the jump to land well.
bool jumpsToTheZone(const Rehearsal& now, const Area& blue);
/// Of the cells that a blue atom stuck against another may jump to, how many lie outside the zone's space; none for
/// an atom that is not so stuck, or has nowhere to go.
std::optional<int> strayLandings(const Rehearsal& now, const Rehearsal::Atom& atom, const Area& blue);
/// What a sure jump into the zone rates at least, above any space still to be made ready for it.
inline constexpr double sureJumpRating = 900;

Goal paint(const Area& painting, int slips);
Goal blueIntoZone(const Area& blue, const Area& red);
Goal breakIn(const Area& blue);
Goal blueberry(const Area& blue);
Goal berths(const std::vector<Berth>& wanted);
Goal swapColours(const Area& blue, const Area& red);

}
