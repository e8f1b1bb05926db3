#include "Attempt.h"

#include "Search.h"
#include "playfield/PlayArea.h"
#include "rules/Rulebook.h"
#include "stages/RoomsAndMissions.h"

namespace solver {

namespace {

constexpr int mostPlans = 150;

char letterOf(int step) {
    return step == north ? 'N' : step == east ? 'E' : step == south ? 'S' : 'W';
}

/// The gestures, by key frame, that carry the plan out.
std::map<int, Gesture> gesturesFor(const Plan& plan, Forecast forecast) {
    const Setup& setup = *forecast.setup;
    std::map<int, Gesture> gestures;
    for (const auto& [keyFrame, move] : plan.moves) {
        while (forecast.keyFrame + 1 < keyFrame) forecast.advance();
        Gesture& gesture = gestures[keyFrame];
        if (!setup.drawing) gesture.direction = letterOf(move.step);
        if (setup.crawling) {
            const std::vector<int> steps = Crawl(forecast).stepsTo(move.corners[0]);
            int when = keyFrame - static_cast<int>(steps.size());
            for (const int step : steps) gestures[when++].direction = letterOf(step);
        } else {
            for (const Spot corner : std::span(move.corners).first(move.cornerCount))
                gesture.spots.push_back({columnOf(corner), rowOf(corner)});
        }
        forecast.advance(&move);
    }
    return gestures;
}

template <class Value>
const Value* dueAt(const std::map<int, Value>& byKeyFrame, int keyFrame) {
    const auto found = byKeyFrame.find(keyFrame);
    return found == byKeyFrame.end() ? nullptr : &found->second;
}

/// Follows the plan for as long as the game does as foreseen, then lets the ends come in and chance do its part.
/// False if that cost the room or an unplanned life.
bool follow(const Plan& plan, Forecast forecast, RoomReplay& replay) {
    Game& game = replay.driver.game();
    const std::map<int, Gesture> gestures = gesturesFor(plan, forecast);
    bool asForeseen = true;
    while (asForeseen && !replay.isOver() && forecast.keyFrame < plan.lastKeyFrame) {
        replay.step(dueAt(gestures, forecast.keyFrame + 1));
        forecast.advance(dueAt(plan.moves, forecast.keyFrame + 1));
        asForeseen = forecast.agreesWith(game);
    }
    while (forecast.endsOut() && !forecast.doomed) forecast.advance();

    const Level& level = replay.driver.level();
    for (int wait = asForeseen ? 3 : 0; !replay.isOver() && wait > 0; --wait) replay.step();
    while (!replay.isOver() && (level.won || level.gameOverPending || !level.playArea().noWallbuildersOut()))
        replay.step();

    if (!replay.isOver()) return game.totals().totalLivesTaken() <= forecast.livesLost;
    return !RoomsAndMissions::hasRoomBeenLost(game, game.room()) && RoomsAndMissions::hasRoomBeenWon(game, game.room());
}

}

std::optional<RoomWin> attempt(const std::string& room, std::uint64_t seed, int width) {
    Dice dice(static_cast<Dice::result_type>(seed));
    std::optional<RoomReplay> replay(RoomWin{room, seed, {}});
    const Rulebook rulebook = replay->driver.game().rulebook();
    const Setup setup(rulebook, replay->driver.game());
    const Goal goal = goalFor(setup, replay->driver.game());

    for (int plans = 0; plans < mostPlans; ++plans) {
        const Forecast start(setup, replay->driver.game());
        const std::optional<Plan> plan = search(start, goal, width, dice);
        if (!plan) return std::nullopt;

        if (!follow(*plan, start, *replay)) {
            // Take the last gesture back: play the same game again up to the moment before it.
            RoomWin shorter = replay->record;
            if (shorter.gestures.empty()) return std::nullopt;
            const int regretted = shorter.gestures.rbegin()->first;
            shorter.gestures.erase(regretted);
            replay.emplace(shorter);
            const Level& level = replay->driver.level();
            while (!replay->isOver() && (level.keyFrameNumber() < regretted || !level.playArea().noWallbuildersOut()))
                replay->step();
        }
        if (replay->isOver()) return replay->endsCleared() ? std::optional(replay->record) : std::nullopt;
    }
    return std::nullopt;
}

}
