#include "Search.h"

#include <iterator>
#include <limits>
#include <unordered_map>
#include <unordered_set>

namespace solver {

void Shadow::play(const Gesture* gesture) {
    past.push_back(world);
    if (past.size() > reach) past.pop_front();
    const auto own = due.find(world.keyFrame + 1);
    if (own == due.end()) return world.play(gesture);
    const Gesture moved = own->second;
    due.erase(own);
    world.play(&moved);
}

namespace {

constexpr int movesTriedPerFuture = 24;

enum class Verdict { Open, Won, Lost };

Verdict judge(const Rehearsal& now, const Goal& goal) {
    if (now.doomed || goal.lost(now)) return Verdict::Lost;
    if (goal.reached(now)) return Verdict::Won;
    if (!now.won || now.endsOut()) return Verdict::Open;
    return goal.acceptsEnd(now) ? Verdict::Won : Verdict::Lost;
}

class Beam {
public:
    Beam(const Rehearsal& start, const Goal& goal, int width, Dice& dice, std::vector<Shadow> shadows, Timing timing)
        : goal_(goal),
          width_(static_cast<std::size_t>(width)),
          dice_(dice),
          timing_(timing),
          lookOut_(timing.horizon > 0 ? start.keyFrame + timing.horizon : std::numeric_limits<int>::max()) {
        for (Shadow& shadow : shadows) shadow.reach = reach();
        futures_.push_back({start, start.keyFrame});
        futures_.back().shadows = std::move(shadows);
    }

    std::optional<Plan> run() {
        while (!futures_.empty()) {
            // The best future leads the beam.
            if (futures_.front().now.keyFrame >= lookOut_) {
                Plan plan = planOf(futures_.front(), std::nullopt, futures_.front().now.keyFrame);
                plan.wins = false;
                return plan;
            }
            options_.clear();
            for (std::size_t index = 0; index < futures_.size(); ++index)
                if (auto plan = branch(index)) return plan;
            keepTheBest();
        }
        return std::nullopt;
    }

private:
    struct Future {
        Rehearsal now;
        int lastMoveAt;
        std::optional<std::size_t> lastMove;
        /// The last key frames, the earliest first, where a press that comes early would be made.
        std::deque<Rehearsal> past = {};
        std::vector<Shadow> shadows = {};
    };
    struct Made {
        int keyFrame;
        Move move;
        std::optional<std::size_t> before;
    };
    /// A future's next key frame, rated by how things stand once its ends are in.
    struct Option {
        std::size_t future;
        std::optional<Move> move;
        double rating;
        int niche;
        std::uint64_t outcome;
    };

    std::optional<Plan> branch(std::size_t index) {
        const Future& future = futures_[index];
        if (auto plan = consider(index, std::nullopt)) return plan;
        const int next = future.now.keyFrame + 1;
        if (next < timing_.earliest || next < future.lastMoveAt + timing_.between || !future.now.canDeploy()) return {};
        // Without the key frames before, a press that comes early cannot be foreseen.
        if (future.past.size() < reach()) return {};
        // A beam that has yet to fill up spends its time on more moves.
        const int count = movesTriedPerFuture * static_cast<int>(std::min<std::size_t>(width_ / futures_.size(), 30));
        std::vector<Move> moves = someMoves(future.now, goal_.offLimits, count, dice_);
        if (goal_.looksFirst) {
            const Area near = goal_.looksFirst(future.now);
            if (near.any())
                std::ranges::move(someMoves(future.now, goal_.offLimits, count / 4, dice_, &near),
                                  std::back_inserter(moves));
        }
        for (const Move& move : moves)
            if (auto plan = consider(index, move)) return plan;
        return std::nullopt;
    }

    /// How things stand once the ends that are out have come in.
    struct Settled {
        Verdict verdict;
        Rehearsal then;
    };

    std::optional<Settled> settle(Rehearsal then, const Move* move) const {
        const int livesBefore = then.livesLost;
        for (;; move = nullptr) {
            then.advance(move);
            if (then.livesLost > livesBefore && !goal_.spendsLives) return std::nullopt;
            const Verdict verdict = judge(then, goal_);
            if (verdict == Verdict::Lost) return std::nullopt;
            if (verdict == Verdict::Won || !then.endsOut()) return Settled{verdict, then};
        }
    }

    /// As `settle`, in a shadow, with the gestures of the move from the next key frame on, or a key frame early or
    /// late as the shadow's slip has it.
    std::optional<Settled> settle(Shadow shadow, std::span<const Gesture> gestures) const {
        if (!gestures.empty() && shadow.slip < 0 && shadow.past.size() == reach()) {
            shadow.world = shadow.past.front();
            shadow.past.clear();
        } else if (!gestures.empty() && shadow.slip > 0) {
            for (std::size_t wait = 0; wait < reach(); ++wait) shadow.play(nullptr);
            if (shadow.world.doomed) return std::nullopt;
        }
        const int livesBefore = shadow.world.livesLost;
        for (std::size_t played = 0;; ++played) {
            shadow.play(played < gestures.size() ? &gestures[played] : nullptr);
            const Rehearsal& then = shadow.world;
            if (then.livesLost > livesBefore && !goal_.spendsLives) return std::nullopt;
            const Verdict verdict = judge(then, goal_);
            if (verdict == Verdict::Lost) return std::nullopt;
            if (verdict == Verdict::Won) return Settled{verdict, then};
            if (played + 1 >= gestures.size() && !then.endsOut() && shadow.due.empty()) return Settled{verdict, then};
        }
    }

    /// Whether both come to the same: the same verdict, and while the room is open the same board and lives.
    static bool alike(const Settled& one, const Settled& other) {
        return one.verdict == other.verdict && (one.verdict != Verdict::Open || (one.then.black == other.then.black &&
                                                                                 one.then.lives == other.then.lives));
    }

    /// The least rating of the future's own line and its shadows, each settled with the same gestures: a state is as
    /// promising as it is for the worst of a hand. None if some shadow does not come to the same.
    std::optional<double> worstRating(const Future& future, std::span<const Gesture> gestures,
                                      const Settled& made) const {
        double rating = made.verdict == Verdict::Open ? goal_.rate(made.then) : 0;
        for (const Shadow& shadow : future.shadows) {
            const auto other = settle(shadow, gestures);
            if (!other) return std::nullopt;
            if (alike(*other, made)) {
                if (made.verdict == Verdict::Open) rating = std::min(rating, goal_.rate(other->then));
                continue;
            }
            // Where chance brings the goal a little sooner or later, a run of its own that has come to it holds
            // nothing back, and one that is yet to come to it must do so by waiting.
            if (!shadow.otherChance) return std::nullopt;
            if (other->verdict == Verdict::Won && made.verdict == Verdict::Open) continue;
            if (made.verdict != Verdict::Won || other->verdict != Verdict::Open || !winsByWaiting(other->then))
                return std::nullopt;
        }
        return rating;
    }

    /// Whether the room comes to its goal from here without a press, before the look's end and without a life lost.
    bool winsByWaiting(Rehearsal then) const {
        const int livesBefore = then.livesLost;
        while (then.keyFrame < lookOut_) {
            then.advance();
            if (then.livesLost > livesBefore && !goal_.spendsLives) return false;
            const Verdict verdict = judge(then, goal_);
            if (verdict != Verdict::Open) return verdict == Verdict::Won;
        }
        return false;
    }

    /// A hand is a key frame early or late now and then: the move must come to the same when it comes alone one key
    /// frame either way.
    bool forgivesAHand(const Future& future, const Move& move, const Settled& made) const {
        if (reach() == 0) return true;
        const Rehearsal late = [&] {
            Rehearsal then = future.now;
            for (std::size_t wait = 0; wait < reach(); ++wait) then.advance();
            return then;
        }();
        for (const Rehearsal* start : {&late, &future.past.front()}) {
            if (!start->canDeploy()) return false;
            const auto other = settle(*start, &move);
            if (!other || !alike(*other, made)) return false;
        }
        return true;
    }

    std::optional<Plan> consider(std::size_t index, const std::optional<Move>& move) {
        const Future& future = futures_[index];
        const auto made = settle(future.now, move ? &*move : nullptr);
        if (!made || (move && !forgivesAHand(future, *move, *made))) return std::nullopt;
        const auto rating = worstRating(future, move ? future.now.gesturesFor(*move) : std::vector<Gesture>{}, *made);
        if (!rating) return std::nullopt;
        const Rehearsal& then = made->then;
        if (made->verdict == Verdict::Won) return planOf(future, move, then.keyFrame);
        if (*rating <= Goal::hopeless / 2) return std::nullopt;
        const double tieBreak = std::uniform_real_distribution(0.0, 0.1)(dice_) - (move ? 0.1 : 0);
        const int niche = goal_.niche(then);
        options_.push_back({index, move, *rating + tieBreak, niche, then.black.hash() + static_cast<unsigned>(niche)});
        return std::nullopt;
    }

    Plan planOf(const Future& future, const std::optional<Move>& move, int lastKeyFrame) const {
        Plan plan{.lastKeyFrame = lastKeyFrame};
        if (move) plan.moves[future.now.keyFrame + 1] = *move;
        for (auto at = future.lastMove; at; at = history_[*at].before)
            plan.moves[history_[*at].keyFrame] = history_[*at].move;
        return plan;
    }

    /// The best of all, and for the other half of the beam the best of as many niches as fit.
    void keepTheBest() {
        std::ranges::sort(options_, std::greater{}, &Option::rating);
        std::vector<const Option*> leaders, champions, others;
        std::unordered_set<int> niches;
        std::unordered_map<std::uint64_t, int> alike;
        for (const Option& option : options_) {
            if (++alike[option.outcome] > 2) continue;
            const bool champion = niches.insert(option.niche).second;
            (leaders.size() < width_ / 2 ? leaders : champion ? champions : others).push_back(&option);
        }
        std::ranges::shuffle(champions, dice_);
        leaders.insert(leaders.end(), champions.begin(), champions.end());
        leaders.insert(leaders.end(), others.begin(), others.end());
        leaders.resize(std::min(leaders.size(), width_));

        std::vector<Future> next;
        next.reserve(leaders.size());
        for (const Option* option : leaders) {
            Future& future = next.emplace_back(futures_[option->future]);
            if (!carryOn(future, *option)) next.pop_back();
        }
        futures_ = std::move(next);
    }

    /// Plays the future's next key frame, or its move, and its shadows with it. False if a shadow is lost.
    bool carryOn(Future& future, const Option& option) {
        const int movedAt = future.now.keyFrame + 1;
        std::vector<Gesture> gestures;
        if (option.move) gestures = future.now.gesturesFor(*option.move);
        const std::size_t keyFrames = std::max<std::size_t>(gestures.size(), 1);
        for (Shadow& shadow : future.shadows) {
            if (!option.move || shadow.slip == 0 || (shadow.slip < 0 && shadow.past.size() < reach())) {
                for (std::size_t played = 0; played < keyFrames; ++played)
                    shadow.play(played < gestures.size() ? &gestures[played] : nullptr);
            } else if (shadow.slip < 0) {
                playEarly(shadow, Rehearsal(shadow.past.front()), gestures);
            } else {
                playLate(shadow, gestures, movedAt);
            }
            if (option.move) shadow.slip = slipAtRandom();
        }
        if (option.move && reach() > 0) {
            // The same press a slip early, and a slip late with its last gestures still to come. Until they come back
            // to this line, a press that follows must win in them too: it may come before their ends are in, or they
            // may have brought chance in otherwise.
            Shadow early{future.now}, late{future.now};
            early.reach = late.reach = reach();
            playEarly(early, Rehearsal(future.past.front()), gestures);
            playLate(late, gestures, movedAt);
            early.slip = slipAtRandom();
            late.slip = slipAtRandom();
            future.shadows.push_back(std::move(early));
            future.shadows.push_back(std::move(late));
            // Every press slips now and then: the shadows play on with slips of their own, and a sample of them
            // is kept.
            const auto slips = std::ranges::stable_partition(future.shadows, &Shadow::otherChance).begin();
            if (future.shadows.end() - slips > static_cast<std::ptrdiff_t>(timing_.shadows)) {
                std::shuffle(slips, future.shadows.end(), dice_);
                future.shadows.erase(slips + static_cast<std::ptrdiff_t>(timing_.shadows), future.shadows.end());
            }
        }
        future.past.push_back(future.now);
        if (future.past.size() > reach()) future.past.pop_front();
        future.now.advance(option.move ? &*option.move : nullptr);
        if (option.move) {
            future.lastMoveAt = future.now.keyFrame;
            history_.push_back({movedAt, *option.move, future.lastMove});
            future.lastMove = history_.size() - 1;
        }
        // A shadow that has come back to the future's own line plays on as it does, and one that has come to the goal
        // is won.
        std::erase_if(future.shadows, [&](const Shadow& shadow) {
            return (!shadow.otherChance && shadow.due.empty() && shadow.world.sameAs(future.now)) ||
                   (shadow.otherChance && judge(shadow.world, goal_) == Verdict::Won);
        });
        return std::ranges::none_of(future.shadows, [](const Shadow& shadow) { return shadow.world.doomed; });
    }

    int slipAtRandom() { return static_cast<int>(dice_() % 3) - 1; }
    std::size_t reach() const { return static_cast<std::size_t>(timing_.slip); }

    /// Plays the press from a slip before, and on to where the room's own line stands.
    void playEarly(Shadow& shadow, Rehearsal from, std::span<const Gesture> gestures) const {
        shadow.world = std::move(from);
        shadow.past.clear();
        for (const Gesture& gesture : gestures) shadow.play(&gesture);
        for (std::size_t wait = 0; wait < reach(); ++wait) shadow.play(nullptr);
    }

    /// Plays as many key frames as the press takes, the press a slip late, and leaves the rest of it due.
    void playLate(Shadow& shadow, std::span<const Gesture> gestures, int movedAt) const {
        const std::size_t keyFrames = std::max<std::size_t>(gestures.size(), 1);
        for (std::size_t played = 0; played < keyFrames; ++played)
            shadow.play(played >= reach() && played - reach() < gestures.size() ? &gestures[played - reach()]
                                                                                : nullptr);
        for (std::size_t rest = keyFrames > reach() ? keyFrames - reach() : 0; rest < gestures.size(); ++rest)
            shadow.due[movedAt + static_cast<int>(reach() + rest)] = gestures[rest];
    }

    const Goal& goal_;
    std::size_t width_;
    Dice& dice_;
    Timing timing_;
    int lookOut_;
    std::vector<Future> futures_;
    std::vector<Option> options_;
    std::vector<Made> history_;
};

}

std::optional<Plan> search(const Rehearsal& start, const Goal& goal, int width, Dice& dice, std::vector<Shadow> shadows,
                           Timing timing) {
    return Beam(start, goal, width, dice, std::move(shadows), timing).run();
}

}
