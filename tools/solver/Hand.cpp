#include "Hand.h"

#include "Search.h"
#include "game/Game.h"
#include "game/Level.h"
#include "playfield/Ball.h"
#include "playfield/PlayArea.h"
#include "rules/Rulebook.h"
#include "support/RoomWin.h"

#include <limits>

namespace solver {

namespace {

/// Narrower than the solver's: a person thinks ahead for a moment, not for minutes.
constexpr int width = 10;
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
/// How long, in milliseconds, the wallcrawler's next run may wait for a better moment.
constexpr int longestWait = 850;
/// How many ways that hold only when pressed on time a hand weighs against each other, where the goal asks it; how many
/// of the ways that their presses may slip it plays out for each (all of them, for a few presses); and the least share
/// of those that the one it risks a life on must win, a little under a single press's on time.
constexpr int risksWeighed = 4;
constexpr int slipsTried = 27;
constexpr double leastShareRisked = 0.3;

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
/// comes to a win, or for a way that only leads as far as the hand looked, does not lose on the way, and its walls
/// still come in as they did when it was found: a person keeps to a plan while the board goes as foreseen. The
/// wallcrawler's way to the move under way, if any, is the rest of the steps that it was set, from the move's key frame
/// on. The wallcrawler's plan must also keep its lives, to the end of the last wall: its ends are out for long, and the
/// hand checks it look after look.
bool stillGoes(const Plan& plan, std::size_t made, Rehearsal ahead, const Goal& goal,
               std::span<const Gesture> underway = {}) {
    const bool settles = ahead.setup->crawling && !goal.spendsLives;
    const int livesLost = ahead.livesLost;
    const auto lost = [&] { return ahead.doomed || goal.lost(ahead) || (settles && ahead.livesLost > livesLost); };
    for (auto move = std::next(plan.moves.begin(), static_cast<std::ptrdiff_t>(made)); move != plan.moves.end();
         ++move) {
        while (ahead.keyFrame + 1 < move->first && !lost()) ahead.advance();
        if (lost() || ahead.keyFrame + 1 != move->first || !ahead.canDeploy()) return false;
        if (underway.empty()) {
            ahead.advance(&move->second);
            continue;
        }
        // The hand presses no further run once the end is out.
        const int deployments = ahead.deployments, blackCells = ahead.blackCells;
        for (std::size_t step = 0; step < underway.size(); ++step) {
            if (step > 0 && underway[step].direction != underway[step - 1].direction && ahead.endsOut()) break;
            ahead.play(&underway[step]);
        }
        if (ahead.deployments == deployments && ahead.blackCells == blackCells && !ahead.endsOut()) return false;
        underway = {};
    }
    while (settles && ahead.endsOut() && !lost()) ahead.advance();
    if (!plan.wins) {
        // Its last wall must not cost a life that is not to be spent, nor end the level unwon.
        while (ahead.endsOut() && !lost()) ahead.advance();
        return !lost() && (goal.spendsLives || ahead.livesLost == livesLost) && (!ahead.won || goal.acceptsEnd(ahead));
    }
    for (int wait = 0; wait < keyFramesToWin && !lost(); ++wait, ahead.advance())
        if (goal.reached(ahead) || (ahead.won && !ahead.endsOut()))
            return goal.reached(ahead) || goal.acceptsEnd(ahead);
    return false;
}

/// How a press slips by chance: a slip early, none, or a slip late, as likely each.
int slipDrawn(Dice& dice) {
    return static_cast<int>(dice() % 3) - 1;
}

/// The share of the ways that its presses may slip under which the plan still wins, played from here: every way for a
/// few presses, else as many drawn at random.
double winsUnderSlips(const Plan& plan, const Rehearsal& now, const Goal& goal, int slip, Dice& dice) {
    const std::size_t presses = plan.moves.size();
    int ways = 1;
    for (std::size_t press = 0; press < presses && ways <= slipsTried; ++press) ways *= 3;
    const bool every = ways <= slipsTried;
    const int tries = every ? ways : slipsTried;
    int wins = 0;
    for (int tried = 0; tried < tries; ++tried) {
        Plan slipped{.lastKeyFrame = plan.lastKeyFrame, .wins = plan.wins};
        int way = tried;
        for (const auto& [keyFrame, move] : plan.moves) {
            const int by = every ? way % 3 - 1 : slipDrawn(dice);
            way /= 3;
            slipped.moves.emplace(keyFrame + slip * by, move);
        }
        wins += slipped.moves.size() == presses && slipped.moves.begin()->first > now.keyFrame &&
                stillGoes(slipped, 0, now, goal);
    }
    return static_cast<double>(wins) / tries;
}

/// The plan with every move that many key frames later.
Plan shifted(const Plan& plan, int keyFrames) {
    Plan later{.lastKeyFrame = plan.lastKeyFrame + keyFrames, .wins = plan.wins};
    for (const auto& [keyFrame, move] : plan.moves) later.moves[keyFrame + keyFrames] = move;
    return later;
}

/// The plan with its move of that number that many key frames later.
Plan withMoveShifted(const Plan& plan, std::size_t made, int keyFrames) {
    Plan moved = plan;
    auto move = moved.moves.extract(std::next(moved.moves.begin(), static_cast<std::ptrdiff_t>(made)));
    move.key() += keyFrames;
    moved.moves.insert(std::move(move));
    return moved;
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
    const int horizon = pace.keyFramesOf(goal.thinksAhead);
    // Where lives go on ends that head for a zone that ends the game, each to be broken by an atom in time, a press a
    // slip late can lose the room at once, so a plan is kept only while its next press goes a slip either way.
    const bool slipsCanLose = goal.spendsLives && (setup.deadly - goal.offLimits).any();
    const auto next = [&] { return replay.driver.level().keyFrameNumber() + 1; };
    const auto slipped = [&](int keyFrame) { return keyFrame + slip * slipDrawn(dice); };
    const auto ownChance = [&] { return static_cast<std::uint64_t>(dice()) << 20 | dice(); };
    // The medkit atom comes in at a spot of chance, once no end is out, and a wall pressed beside it takes it. A person
    // who sees it due holds the press until it is in, and looks again at an atom that came or was caught since the
    // last look before pressing.
    const bool watchesMedkit = rulebook.useMedkitBall() && !setup.crawling;
    const auto medkitDue = [&] {
        return watchesMedkit && game.currentLevel()->playArea().specialAtoms.waitsToBringIn(C::GFX_BALL_MEDKIT);
    };

    int decideFrom = pace.firstKeyFrame(), blank = 0;
    std::optional<Plan> plan;
    std::size_t made = 0;
    // While it waits, the board as it was when the hand last looked.
    std::optional<Sight> watched;
    // The atoms, the catches and the freeze as the plan in hand was made.
    std::optional<Sight> plannedIn;
    const auto sameAtoms = [&](const Sight& sight) {
        const Sight here(game);
        return sight.atoms == here.atoms && sight.caught == here.caught && sight.frozen == here.frozen;
    };
    // The rest of the wallcrawler's way to the spot where the end of its move under way sets out, and the key frame in
    // which the plan has it set out.
    std::vector<Gesture> way;
    int setsOut = 0;
    // Whether the plan in hand holds only when pressed on time: a life is risked on it.
    bool risked = false;
    // Whether a look turned down the ways that it weighed that hold when pressed on time, each too seldom won as its
    // presses slip: such a look saw a way, if not one to take, and does not count towards letting the room end.
    bool turnedDown = false;
    while (!replay.isOver() && blank < mostBlankDecisions) {
        // A hand that waits looks again as soon as something on the board changes.
        while (!replay.isOver() && next() < decideFrom && (!watched || *watched == Sight(game))) replay.step();
        watched.reset();
        if (replay.isOver()) break;
        const Rehearsal now(setup, game, ownChance());
        // The wallcrawler is steered by sight. On its way to a move it goes on with the rest of the way, the hand's
        // pause before the next run as long as the way has it, and the rest of the plan comes as much sooner or later
        // as the end now sets out. A way whose end has set out sooner is over.
        if (!now.canDeploy()) way.clear();
        const bool underway = plan && !way.empty();
        if (underway) {
            const auto current = std::next(plan->moves.begin(), static_cast<std::ptrdiff_t>(made) - 1);
            const auto run = std::ranges::find_if(way, [](const Gesture& gesture) { return !gesture.none(); });
            const int start = next() + std::max(slip, static_cast<int>(run - way.begin()));
            way.erase(way.begin(), run);
            Plan onward = shifted(*plan, start + static_cast<int>(way.size()) - setsOut);
            onward.moves.erase(onward.moves.begin(),
                               std::next(onward.moves.begin(), static_cast<std::ptrdiff_t>(made)));
            onward.moves[start] = current->second;
            plan = std::move(onward);
            made = 0;
        }
        // Each run slips on its own, so the rest of the way must go with the next run a slip early or late too, and
        // as with a new plan, the wallcrawler's must go under other runs of chance as well.
        const auto stillGoesAsPressed = [&] {
            const bool lastLife = goal.lastLifeForgivesNoSlip && now.lives == 1 && plan->wins;
            if (!setup.crawling && !slipsCanLose && !lastLife) return stillGoes(*plan, made, now, goal);
            if (!setup.crawling)
                return std::ranges::all_of(std::array{0, -slip, slip}, [&](int by) {
                    return stillGoes(withMoveShifted(*plan, made, by), made, now, goal);
                });
            std::vector<Rehearsal> chances{now};
            if (!risked)
                for (int run = 0; run < otherChances; ++run) chances.emplace_back(setup, game, ownChance());
            // The last run of a way sets the end out, and no later run makes up for its slip. The spirit stands still
            // between runs, so the hand waits a little for a moment at which the wall holds with that run a key frame
            // early or late too; where it would press the run as it comes (a life to spare, or a risked way), it
            // waits at least for one at which the wall holds with a slip one way as well as on time.
            if (underway && std::ranges::all_of(way, [&](const Gesture& gesture) {
                    return gesture.direction == way.front().direction;
                })) {
                const int most = pace.keyFramesOf(longestWait);
                // Whether the wall holds with the run pressed that many key frames after the plan has it, from a slip
                // early on.
                std::vector<bool> holds;
                for (int at = -slip; at <= most + slip; ++at)
                    holds.push_back(std::ranges::all_of(chances, [&](const Rehearsal& chance) {
                        return stillGoes(shifted(*plan, at), 0, chance, goal, way);
                    }));
                const auto holdsAt = [&](int at) { return holds[static_cast<std::size_t>(at + slip)]; };
                const auto waitFor = [&](bool eitherWay) {
                    for (int later = 0; later <= most; ++later) {
                        const bool early = holdsAt(later - slip), late = holdsAt(later + slip);
                        if (holdsAt(later) && (eitherWay ? early && late : early || late)) {
                            plan = shifted(*plan, later);
                            return true;
                        }
                    }
                    return false;
                };
                if (waitFor(true) || ((risked || now.lives > (plan->wins ? 1 : 2)) && waitFor(false))) return true;
            }
            // One that was risked is kept while it still goes as the runs have come.
            if (risked) return underway ? stillGoes(*plan, 0, now, goal, way) : stillGoes(*plan, made, now, goal);
            if (!underway)
                return std::ranges::all_of(
                    chances, [&](const Rehearsal& chance) { return stillGoes(*plan, made, chance, goal); });
            const auto goesWithNextRun = [&](int later) {
                return std::ranges::all_of(chances, [&](const Rehearsal& chance) {
                    // With a life to spare, a win in sight under way is kept while it goes as the runs have come, and
                    // with more lives than that, any way: turning about look after look, at each run that would not go
                    // a key frame early or late, costs the clock more than the slip of a run to come risks; the last
                    // life to spare is kept for the win.
                    if (now.lives > (plan->wins ? 1 : 2)) return stillGoes(shifted(*plan, later), 0, chance, goal, way);
                    return std::ranges::all_of(std::array{0, -slip, slip}, [&](int by) {
                        return stillGoes(shifted(*plan, later + by), 0, chance, goal, way);
                    });
                });
            };
            if (goesWithNextRun(0)) return true;
            // The spirit stands still between runs, so a hand whose next run would come at a bad moment for the wall
            // waits a little for a better one, rather than set off elsewhere; with more than two lives the runs
            // before the last are pressed as they come (a wait at each run there cost lives and games).
            if (now.lives > 2) return false;
            for (int later = 1; later <= pace.keyFramesOf(longestWait); ++later)
                if (goesWithNextRun(later)) {
                    plan = shifted(*plan, later);
                    return true;
                }
            return false;
        };
        // A way that does not yet win is kept while it still reaches some way ahead; nearer its end the hand looks
        // further, once the wallcrawler's move under way is made.
        const bool keeps = plan && (plan->wins || underway || plan->lastKeyFrame >= next() + horizon / 2) &&
                           made < plan->moves.size() &&
                           std::next(plan->moves.begin(), static_cast<std::ptrdiff_t>(made))->first >= next() + slip &&
                           // A way made before an atom came, was caught or stopped time was weighed for another board.
                           (plan->wins || !goal.looksAgainAsAtomsCome || !plannedIn || sameAtoms(*plannedIn)) &&
                           stillGoesAsPressed();
        if (!keeps) {
            way.clear();
            // A way that holds only when pressed on time: a hand with a life to spare may risk it on the press.
            const auto lookOnTime = [&](int ahead) {
                return search(now, goal, width, dice, {}, Timing{next() + slip, between, 0, ahead, shadows});
            };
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
                if (!found) found = search(now, goal, width, dice, {}, timing);
                // One that saw no way either that holds however its press slips, and has a life to spare, takes a way
                // that holds when pressed on time, and risks the life on its press.
                // The wallcrawler's last life too, once the hand would otherwise give up and let the room end.
                if (!found && blank > 0 && (now.lives > 1 || (setup.crawling && blank + 1 >= mostBlankDecisions))) {
                    found = lookOnTime(ahead);
                    // Presses that must each land on time seldom all do. Where the goal asks it, the hand weighs a few
                    // such wins by how often they still win as their presses slip, takes the best, and only one that
                    // wins as often as a single press on time; else it looks on.
                    if (found && goal.weighsRisks && !setup.crawling && found->wins) {
                        double best = winsUnderSlips(*found, now, goal, slip, dice);
                        for (int other = 1; other < risksWeighed && best < 1; ++other) {
                            auto risky = lookOnTime(ahead);
                            if (!risky || !risky->wins) continue;
                            if (const double share = winsUnderSlips(*risky, now, goal, slip, dice); share > best) {
                                found = std::move(risky);
                                best = share;
                            }
                        }
                        if (best < leastShareRisked) {
                            found.reset();
                            turnedDown = true;
                        }
                    }
                }
                return found;
            };
            plan = now.canDeploy() ? look(horizon) : std::nullopt;
            // Where nothing near is worth a press, a person thinks further ahead.
            if (plan && !plan->wins && plan->moves.empty()) plan = look(horizon * farther);
            // The wallcrawler's walls grow from one end alone and are long in coming, so in an open field hardly one
            // holds however its runs slip, and the best left is to wait for the clock, or for a way that only the far
            // look saw, whose next press lies half as far off as the hand looks or further: waiting in all but name. A
            // hand with lives to spare risks one on a wall that holds when pressed on time.
            risked = false;
            const auto firstPress = [&](const Plan& taken) {
                return taken.moves.empty() ? std::numeric_limits<int>::max() : taken.moves.begin()->first;
            };
            if (setup.crawling && now.lives > 1 && plan && !plan->wins && firstPress(*plan) > next() + horizon / 2) {
                if (auto risky = lookOnTime(horizon); risky && firstPress(*risky) < firstPress(*plan)) {
                    plan = std::move(risky);
                    risked = true;
                }
            }
            made = 0;
            plannedIn.emplace(game);
        }
        if (!plan || plan->moves.empty()) {
            // Nothing to do for now: watch a little longer, and where the best the hand sees is to wait, for a while.
            // A hand that sees no way at all, look after look, lets the room end; one that sees waiting as its best
            // way waits on, since some rooms are won only by waiting, and so does one that turned a way down.
            const bool waits = plan && !plan->wins;
            blank += now.canDeploy() && !plan && !turnedDown;
            turnedDown = false;
            decideFrom = next() + (waits ? std::max(between, horizon / 2) : between);
            if (waits) watched.emplace(game);
            continue;
        }
        blank = 0;
        const auto& [keyFrame, move] = *std::next(plan->moves.begin(), static_cast<std::ptrdiff_t>(made++));
        const int lands = slipped(keyFrame);
        const Sight seen(game);
        const auto atomCame = [&] {
            if (!watchesMedkit && !goal.looksAgainAsAtomsCome) return false;
            const Sight sight(game);
            return sight.atoms != seen.atoms || (watchesMedkit && sight.caught != seen.caught);
        };
        while (!replay.isOver() && next() < lands && !atomCame()) replay.step();
        if (replay.isOver()) break;
        // An atom came (or, with the medkit about, was caught) while the hand waited to press, or the medkit is due:
        // it reads the board again first.
        if (next() < lands || (watchesMedkit && atomCame()) || medkitDue()) {
            while (!replay.isOver() && medkitDue()) replay.step();
            --made;
            decideFrom = next();
            continue;
        }
        // The wallcrawler sets out only from the wall: while its end is still out, the hand waits and looks again.
        if (setup.crawling && !Rehearsal(setup, game).canDeploy()) {
            if (way.empty()) --made;
            way.clear();
            decideFrom = next() + 1;
            continue;
        }
        // The wallcrawler's way is worked out from where it stands. Each run of its steps in one direction is a press
        // of its own, after which the hand looks again: it steers by what it sees, not by counting key frames.
        std::vector<Gesture> gestures = way.empty() ? Rehearsal(setup, game, ownChance()).gesturesFor(move) : way;
        way.clear();
        if (setup.crawling) {
            const auto run = std::ranges::find_if(
                gestures, [&](const Gesture& gesture) { return gesture.direction != gestures.front().direction; });
            setsOut = keyFrame + static_cast<int>(gestures.size());
            way.assign(run, gestures.end());
            gestures.erase(run, gestures.end());
        }
        const int pressed = next();
        for (const Gesture& gesture : gestures)
            if (!replay.isOver()) replay.step(&gesture);
        // The next press of a win in sight is decided already: the hand looks again in time to make it a slip early,
        // or the win is dropped, and one that only the far look saw is lost. A way that does not yet win is weighed
        // afresh after the moment to decide.
        int looksAgain = pressed + between;
        if (plan->wins && !setup.crawling && made < plan->moves.size())
            looksAgain =
                std::min(looksAgain, std::next(plan->moves.begin(), static_cast<std::ptrdiff_t>(made))->first - slip);
        decideFrom = std::max(next(), looksAgain);
    }
    return replay.endsCleared();
}

}
