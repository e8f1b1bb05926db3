#include "Attempt.h"

#include "Search.h"
#include "playfield/PlayArea.h"
#include "rules/Rulebook.h"
#include "stages/RoomsAndMissions.h"

namespace solver {

namespace {

constexpr int mostPlans = 150;

/// The gestures, by key frame, that carry the plan out.
std::map<int, Gesture> gesturesFor(const Plan& plan, Rehearsal ahead) {
    std::map<int, Gesture> gestures;
    for (const auto& [keyFrame, move] : plan.moves) {
        while (ahead.keyFrame + 1 < keyFrame && !ahead.doomed) ahead.advance();
        int when = keyFrame;
        for (const Gesture& gesture : ahead.gesturesFor(move)) gestures[when++] = gesture;
        ahead.advance(&move);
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
bool follow(const Plan& plan, Rehearsal ahead, RoomReplay& replay) {
    Game& game = replay.driver.game();
    const std::map<int, Gesture> gestures = gesturesFor(plan, ahead);
    bool asForeseen = true;
    while (asForeseen && !replay.isOver() && ahead.keyFrame < plan.lastKeyFrame) {
        const Gesture* gesture = dueAt(gestures, ahead.keyFrame + 1);
        replay.step(gesture);
        ahead.play(gesture);
        asForeseen = ahead.agreesWith(game);
    }
    while (ahead.endsOut() && !ahead.doomed) ahead.advance();

    const Level& level = replay.driver.level();
    for (int wait = asForeseen ? 3 : 0; !replay.isOver() && wait > 0; --wait) replay.step();
    while (!replay.isOver() && (level.won || level.gameOverPending || !level.playArea().noWallbuildersOut()))
        replay.step();

    if (!replay.isOver()) return game.totals().totalLivesTaken() <= ahead.livesLost;
    return !RoomsAndMissions::hasRoomBeenLost(game, game.room()) && RoomsAndMissions::hasRoomBeenWon(game, game.room());
}

}

std::optional<RoomWin> attempt(const std::string& room, std::uint64_t seed, int width, std::uint64_t throwOfDice) {
    Dice dice(static_cast<Dice::result_type>(seed + throwOfDice * 7'919));
    std::optional<RoomReplay> replay(RoomWin{room, seed, {}});
    const Rulebook rulebook = replay->driver.game().rulebook();
    const Setup setup(rulebook, replay->driver.game());
    const Goal goal = goalFor(setup, replay->driver.game());

    for (int plans = 0; plans < mostPlans; ++plans) {
        const Rehearsal start(setup, replay->driver.game());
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
        if (!replay->isOver()) continue;
        if (!replay->endsCleared()) return std::nullopt;
        RoomWin win = replay->record;
        replay.reset();
        const auto weak = weakPress(win);
        if (!weak) return win;
        // A win that asks for a perfect hand is no win: plan again from just before the press that needs it.
        const int from = win.presses().at(*weak).first;
        std::erase_if(win.gestures, [from](const auto& gesture) { return gesture.first >= from; });
        replay.emplace(win);
        const Level& level = replay->driver.level();
        while (!replay->isOver() && (level.keyFrameNumber() + 2 < from || !level.playArea().noWallbuildersOut()))
            replay->step();
        if (replay->isOver()) return std::nullopt;
    }
    return std::nullopt;
}

}
