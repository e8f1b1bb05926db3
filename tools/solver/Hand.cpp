#include "Hand.h"

#include "Search.h"
#include "game/Game.h"
#include "game/Level.h"
#include "playfield/Ball.h"
#include "playfield/PlayArea.h"
#include "rules/Rulebook.h"
#include "support/RoomWin.h"

namespace solver {

namespace {

/// Narrower than the solver's: a person thinks ahead for a moment, not for minutes.
constexpr int width = 10;
/// How far ahead a person thinks, in milliseconds: past that the hand takes the most promising way it has seen.
constexpr int lookAhead = 10'000;
/// A person leaves a margin for a slip of the presses to come, but looks again after each: fewer than the solver's.
constexpr std::size_t shadows = 4;
/// How many times further it looks where nothing near is worth a press.
constexpr int farther = 4;
/// Decisions in a row that find no way on, or only waiting, before the hand gives up and lets the room end.
constexpr int mostBlankDecisions = 10;
/// Runs of chance besides its own in which a plan must come to the same: a person who cannot foresee chance keeps to
/// presses that do not hang on it, where there are such.
constexpr int otherChances = 2;
/// How long after its last press a plan is watched for the win that it foresaw.
constexpr int keyFramesToWin = 40;

/// What a person who waits for a moment notices: a wall that comes in, a life lost, an atom that comes, goes or is
/// caught, time that stops or runs on.
struct Sight {
    int blackCells, lives, atoms, caught;
    bool frozen;

    explicit Sight(const Game& game)
        : blackCells(game.numberOfBlackCells()),
          lives(game.lives()),
          atoms(game.currentLevel()->playArea().getCurrentAmountOfBalls()),
          caught(static_cast<int>(std::ranges::count_if(game.currentLevel()->playArea().balls(),
                                                        [](const auto& ball) { return ball->isCaptured(); }))),
          frozen(game.freeze().isOn()) {}
    bool operator==(const Sight&) const = default;
};

/// Whether the rest of the plan, from its move of that number on, played from here on the hand's own copy, still
/// comes to a win, or for a way that only leads as far as the hand looked, does not lose on the way: a person keeps
/// to a plan while the board goes as foreseen.
bool stillGoes(const Plan& plan, std::size_t made, Rehearsal ahead, const Goal& goal) {
    const auto lost = [&] { return ahead.doomed || goal.lost(ahead); };
    for (auto move = std::next(plan.moves.begin(), static_cast<std::ptrdiff_t>(made)); move != plan.moves.end();
         ++move) {
        while (ahead.keyFrame + 1 < move->first && !lost()) ahead.advance();
        if (lost() || ahead.keyFrame + 1 != move->first || !ahead.canDeploy()) return false;
        ahead.advance(&move->second);
    }
    if (!plan.wins) return !lost();
    for (int wait = 0; wait < keyFramesToWin && !lost(); ++wait, ahead.advance())
        if (goal.reached(ahead) || (ahead.won && !ahead.endsOut()))
            return goal.reached(ahead) || goal.acceptsEnd(ahead);
    return false;
}

}

bool playByHand(const std::string& room, std::uint64_t seed, std::uint64_t hand) {
    Dice dice(static_cast<Dice::result_type>(hand * 7'919 + seed));
    const Pace pace = paceOf(room, seed);
    RoomReplay replay(RoomWin{room, seed, {}});
    const Game& game = replay.driver.game();
    const Rulebook rulebook = game.rulebook();
    const Setup setup(rulebook, game);
    const Goal goal = goalFor(setup, game);
    const int slip = pace.slip(), between = std::max(1, pace.keyFramesOf(hand::decision));
    const int horizon = pace.keyFramesOf(lookAhead);
    const auto next = [&] { return replay.driver.level().keyFrameNumber() + 1; };
    const auto slipped = [&](int keyFrame) { return keyFrame + slip * (static_cast<int>(dice() % 3) - 1); };
    const auto ownChance = [&] { return static_cast<std::uint64_t>(dice()) << 20 | dice(); };

    int decideFrom = pace.firstKeyFrame(), blank = 0;
    std::optional<Plan> plan;
    std::size_t made = 0;
    // While it waits, the board as it was when the hand last looked.
    std::optional<Sight> watched;
    while (!replay.isOver() && blank < mostBlankDecisions) {
        // A hand that waits looks again as soon as something on the board changes.
        while (!replay.isOver() && next() < decideFrom && (!watched || *watched == Sight(game))) replay.step();
        watched.reset();
        if (replay.isOver()) break;
        const Rehearsal now(setup, game, ownChance());
        // The wallcrawler is steered by sight, so its plan is made afresh at every look.
        // A way that does not yet win is kept while it still reaches some way ahead; nearer its end the hand looks
        // further.
        const bool keeps = plan && (plan->wins || plan->lastKeyFrame >= next() + horizon / 2) && !setup.crawling &&
                           made < plan->moves.size() &&
                           std::next(plan->moves.begin(), static_cast<std::ptrdiff_t>(made))->first >= next() + slip &&
                           stillGoes(*plan, made, now, goal);
        if (!keeps) {
            const auto look = [&](int ahead) {
                const Timing timing{next() + slip, between, slip, ahead, shadows};
                // Where every way hangs on chance, the hand takes its chance; one that saw no way at all last time
                // looks only for that.
                std::optional<Plan> found;
                if (blank == 0) {
                    std::vector<Shadow> chances;
                    for (int run = 0; run < otherChances; ++run)
                        chances.push_back({.world = Rehearsal(setup, game, ownChance()), .otherChance = true});
                    found = search(now, goal, width, dice, std::move(chances), timing);
                }
                return found ? found : search(now, goal, width, dice, {}, timing);
            };
            plan = now.canDeploy() ? look(horizon) : std::nullopt;
            // Where nothing near is worth a press, a person thinks further ahead.
            if (plan && !plan->wins && plan->moves.empty()) plan = look(horizon * farther);
            made = 0;
        }
        if (!plan || plan->moves.empty()) {
            // Nothing to do for now: watch a little longer, and where the best the hand sees is to wait, for a while.
            // A hand that sees no way at all, look after look, lets the room end; one that sees waiting as its best
            // way waits on, since some rooms are won only by waiting.
            const bool waits = plan && !plan->wins;
            blank += now.canDeploy() && !plan;
            decideFrom = next() + (waits ? std::max(between, horizon / 2) : between);
            if (waits) watched.emplace(game);
            continue;
        }
        blank = 0;
        const auto& [keyFrame, move] = *std::next(plan->moves.begin(), static_cast<std::ptrdiff_t>(made++));
        const int lands = slipped(keyFrame);
        while (!replay.isOver() && next() < lands) replay.step();
        if (replay.isOver()) break;
        // The wallcrawler's way is worked out from where it stands. Each run of its steps in one direction is a press
        // of its own, after which the hand looks again: it steers by what it sees, not by counting key frames.
        std::vector<Gesture> gestures = Rehearsal(setup, game, ownChance()).gesturesFor(move);
        if (setup.crawling) {
            const auto run = std::ranges::find_if(
                gestures, [&](const Gesture& gesture) { return gesture.direction != gestures.front().direction; });
            if (run != gestures.end()) gestures.erase(run, gestures.end());
        }
        const int pressed = next();
        for (const Gesture& gesture : gestures)
            if (!replay.isOver()) replay.step(&gesture);
        decideFrom = std::max(next(), pressed + between);
    }
    return replay.endsCleared();
}

}
