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
        for (const Gesture& gesture : ahead.gesturesFor(move))
            if (const int at = when++; !gesture.none()) gestures[at] = gesture;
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
    while (!replay.isOver() && (level.levelWon() || level.isGameOverPending() || !level.playArea().noWallbuildersOut()))
        replay.step();

    if (!replay.isOver()) return game.totals().totalLivesTaken() <= ahead.livesLost;
    return !RoomsAndMissions::hasRoomBeenLost(game, game.room()) && RoomsAndMissions::hasRoomBeenWon(game, game.room());
}

/// The shadows of the presses made so far: each moved a key frame either way, played from the start of the room in
/// quiet, up to where the game stands now. Those that stand otherwise than the game after their ends are in are
/// left to the real game to judge, and those that have come back to it are of no more use.
std::vector<Shadow> shadowsOf(const RoomWin& record, Rehearsal ahead, const Rehearsal& now) {
    std::vector<Shadow> shadows;
    const std::vector<Press> presses = record.presses();
    for (std::size_t press = 0; press < presses.size(); ++press) {
        while (ahead.keyFrame + 2 < presses[press].first && !ahead.doomed)
            ahead.play(dueAt(record.gestures, ahead.keyFrame + 1));
        for (const int keyFrames : {-1, 1}) {
            const RoomWin moved = record.withPressMoved(press, keyFrames);
            Shadow shadow{ahead};
            for (const auto& [keyFrame, gesture] : moved.gestures)
                if (keyFrame > now.keyFrame) shadow.due[keyFrame] = gesture;
            while (shadow.world.keyFrame < now.keyFrame && !shadow.world.doomed)
                shadow.world.play(dueAt(moved.gestures, shadow.world.keyFrame + 1));
            const Rehearsal& world = shadow.world;
            const bool settled = !world.endsOut() && !now.endsOut();
            if (world.doomed || world.lives != now.lives || world.livesLost != now.livesLost ||
                (settled && world.black != now.black))
                continue;
            if (!shadow.due.empty() || !world.sameAs(now)) shadows.push_back(std::move(shadow));
        }
    }
    return shadows;
}

}

std::optional<RoomWin> attempt(const std::string& room, std::uint64_t seed, int width, std::uint64_t throwOfDice,
                               std::size_t shadows) {
    // A person reads the room before the first press and takes a moment to decide after each.
    // Measured before the game is made, for only one runs at a time.
    const Pace pace = paceOf(room, seed);
    const Timing timing{pace.firstKeyFrame(), std::max(Timing{}.between, pace.keyFramesOf(hand::decision)), pace.slip(),
                        0, shadows};
    Dice dice(static_cast<Dice::result_type>(seed + throwOfDice * 7'919));
    std::optional<RoomReplay> replay(RoomWin{room, seed, {}});
    const Rulebook rulebook = replay->driver.game().rulebook();
    Setup setup(rulebook, replay->driver.game());
    setup.crawlPause = std::max(timing.between, 2 * timing.slip + 1);
    const Goal goal = goalFor(setup, replay->driver.game());
    // The room as it began, in quiet, for the shadows; it lasts as long as the game that it was copied from.
    std::optional<Rehearsal> opening(std::in_place, setup, replay->driver.game());
    const auto playAgain = [&](const RoomWin& win) {
        opening.reset();
        replay.emplace(RoomWin{win.room, win.seed, {}});
        opening.emplace(setup, replay->driver.game());
        for (const auto& [keyFrame, gesture] : win.gestures) {
            while (!replay->isOver() && replay->driver.level().keyFrameNumber() + 1 < keyFrame) replay->step();
            if (!replay->isOver()) replay->step(&gesture);
        }
    };

    for (int plans = 0; plans < mostPlans; ++plans) {
        const Rehearsal start(setup, replay->driver.game());
        const std::optional<Plan> plan =
            search(start, goal, width, dice, shadowsOf(replay->record, *opening, start), timing);
        if (!plan) return std::nullopt;

        if (!follow(*plan, start, *replay)) {
            // Take the last gesture back: play the same game again up to the moment before it.
            RoomWin shorter = replay->record;
            if (shorter.gestures.empty()) return std::nullopt;
            const int regretted = shorter.gestures.rbegin()->first;
            shorter.gestures.erase(regretted);
            playAgain(shorter);
            const Level& level = replay->driver.level();
            while (!replay->isOver() && (level.keyFrameNumber() < regretted || !level.playArea().noWallbuildersOut()))
                replay->step();
        }
        if (!replay->isOver()) continue;
        if (!replay->endsCleared()) return std::nullopt;
        RoomWin win = replay->record;
        opening.reset();
        replay.reset();
        const auto weak = weakPress(win);
        if (!weak) return win;
        // A win that asks for a perfect hand is no win: plan again from just before the press that needs it.
        const int from = win.presses().at(*weak).first;
        std::erase_if(win.gestures, [from](const auto& gesture) { return gesture.first >= from; });
        playAgain(win);
        const Level& level = replay->driver.level();
        while (!replay->isOver() && (level.keyFrameNumber() + 2 < from || !level.playArea().noWallbuildersOut()))
            replay->step();
        if (replay->isOver()) return std::nullopt;
    }
    return std::nullopt;
}

}
