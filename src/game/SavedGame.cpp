/*
 * Turns a game into a flat array of values and back. The layout templates name the slots in order
 * and run with either a Writer, which appends each field, or a Reader, which takes the next slot
 * and fills the field, so both directions share one order. The Reader does not stop at a bad slot
 * but remembers it, and fromValue() refuses the record once the layout has run. Only then does it
 * check that the fields fit together and that the board is usable under the game's mods.
 */
#include "game/SavedGame.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "game/Game.h"
#include "game/Standstill.h"
#include "platform/Colour.h"
#include "rules/GridRepresentator.h"
#include "rules/Rulebook.h"
#include "shared/Value.h"
#include "stages/RoomsAndMissions.h"

namespace {
// Reaches from the first slot of gameLayout to the outcome. Whatever follows, from modStr on, may
// be missing and then keeps the value it had before reading.
constexpr std::size_t shortestRecord = 16;
// One for each slot in missileLayout, so the two must change together. A shorter missile record is
// refused.
constexpr std::size_t missileSlots = 9;

struct Range {
    double least, most;
};
/// Far beyond what play can reach, yet far from overflow.
constexpr double plenty = 1e9;
// The upper bound also fits in an int, so the Reader's cast cannot overflow.
constexpr Range counted{0, plenty};
// For fields of type double only, as the upper bound is too large for a 32-bit int. Whole numbers
// up to it are still exact in a double.
constexpr Range summed{0, 1e15};
// Has to include the lowest int, which marks an untouched joker.
constexpr Range anyInteger{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
constexpr Range nearChamber{-C::GAME_WIDTH, 2 * C::GAME_WIDTH};
constexpr Range degrees{0, 360};
constexpr Range pace{0, 10};

// The stored layouts, slot by slot. `slot` is a Reader or a Writer.

template <class Missile, class Slots>
void missileLayout(Missile& missile, Slots& slot) {
    slot.code(missile.gfx, {C::GFX_MISSILE_RED, C::GFX_MISSILE_BLUE, C::GFX_MISSILE_YELLOW, C::GFX_MISSILE_GREEN});
    slot(missile.inFlight);
    slot(missile.x, nearChamber);
    slot(missile.y, nearChamber);
    slot(missile.theMaxTurn, degrees);
    slot(missile.angle, degrees);
    slot(missile.acceleration, pace);
    slot(missile.valueModifier, pace);
    slot(missile.hasBounced);
}

// The order of these lines is the stored format. A slot put in the middle would shift those after
// it in existing records, while one added at the end is simply absent from them and leaves its
// field at the default.
template <class Saved, class Slots>
void gameLayout(Saved& game, Slots& slot) {
    slot(game.currentSpeedIsFast);
    slot(game.gameOver);
    slot(game.lives, counted);
    slot(game.score, summed);
    slot(game.time, counted);
    slot(game.numberOfBlackCells, {0, C::CELLS});
    slot(game.gameRunning);
    slot(game.fastGamePoints, summed);
    slot(game.slowGamePoints, summed);
    slot(game.totalLivesTaken, counted);
    slot(game.totalNumberOfBlackCells, counted);
    slot(game.totalTimeUsed, counted);
    slot(game.totalSpeed, summed);
    slot(game.levelNumber, {1, Game::lastLevel});
    slot(game.board);
    slot.code(game.outcome, {C::OUTCOME_UNDECIDED, C::OUTCOME_LEVEL_COMPLETED, C::OUTCOME_GAME_OVER});
    slot(game.modStr);
    slot(game.currentWallGraphicsNumber, counted);
    slot(game.livesAtStartOfLevel, counted);
    slot(game.numberOfBalls, {0, C::CELLS});
    slot(game.medkitBallWasActivated);
    slot(game.freezeBallsUsed, counted);
    slot(game.freezeTimeLeft, counted);
    slot(game.freezeBallShouldBeRemovedAfterThisManyKeyFrames, counted);
    slot(game.freezeBallWallbuilderDeploymentsLeft, {-plenty, plenty});
    slot(game.roundedScoreAtTheStartOfTheCurrentLevel, {0, anyInteger.most});
    slot(game.totalLivesHad, counted);
    slot(game.currentWallColorHex);
    slot(game.room);
    slot(game.roomWonByNormalMeans);
    slot(game.roomData);
    for (auto& path : game.wallBuilderPaths) slot(path);
    slot(game.redWallcrawlerSpiritCellNumber, {0, C::CELLS - 1});
    slot(game.milliSecondsPlayed, summed);
    slot(game.missiles);
    slot(game.lavaString);
    slot(game.movingLava);
    // The upper bound lets a game saved in the key frame just before a standstill come back.
    slot(game.logicFrozen, {0, ReactionHold::startsNextKeyFrame});
}

/// Stands for an absent number.
constexpr int noNumber = -1;

struct Writer {
    Value::Array slots;

    void operator()(bool flag) { slots.emplace_back(flag); }
    // The ranges matter only when reading, so the Writer ignores them.
    void operator()(double number, Range) { slots.emplace_back(number); }
    void operator()(const std::optional<int>& number, Range) { slots.emplace_back(number.value_or(noNumber)); }
    void operator()(const std::string& text) { slots.emplace_back(text); }
    void operator()(const std::optional<std::string>& text) { text ? slots.emplace_back(*text) : slots.emplace_back(); }
    void operator()(const RoomCounters& counters) {
        slots.emplace_back(Value::Array(counters.begin(), counters.end()));
    }
    // An end without a missile still gets an empty slot, since the position in the list tells
    // whose missile it is.
    void operator()(const PerEnd<std::optional<MissileState>>& missiles) {
        Value::Array records;
        for (const auto& missile : missiles) {
            Writer record;
            if (missile) missileLayout(*missile, record);
            records.push_back(missile ? Value(std::move(record.slots)) : Value());
        }
        slots.emplace_back(std::move(records));
    }
    template <class Code>
    void code(Code value, std::initializer_list<Code>) {
        slots.emplace_back(static_cast<int>(value));
    }
};

/// Takes slots in order, and notes any of the wrong kind or out of range. Past the end, fields keep their values.
class Reader {
public:
    // Keeps a reference to the record's slots, so the record must outlive the reader. Too few
    // slots spoil the result at once, but reading still goes on.
    Reader(const Value& record, std::size_t leastSlots) : slots_(record.array()), ok_(slots_.size() >= leastSlots) {}

    bool ok() const { return ok_; }

    void operator()(bool& flag) {
        if (const Value* value = next(&Value::isBoolean)) flag = value->boolean();
    }
    template <class Number>
    void operator()(Number& number, Range range) {
        const Value* value = next(&Value::isNumber);
        // A NaN fails both comparisons and is refused too. A fraction bound for an int field loses
        // its decimals.
        if (value && require(value->number() >= range.least && value->number() <= range.most))
            number = static_cast<Number>(value->number());
    }
    // The range's own lower bound gives way to -1, the mark of an absent number. That suits
    // callers whose range starts at 0, as both do here. If the slots have run out, the present
    // value passes through unchanged.
    void operator()(std::optional<int>& number, Range range) {
        int stored = number.value_or(noNumber);
        (*this)(stored, {noNumber, range.most});
        number = stored == noNumber ? std::nullopt : std::optional(stored);
    }
    void operator()(std::string& text) {
        if (const Value* value = next(&Value::isText)) text = value->text();
    }
    void operator()(std::optional<std::string>& text) {
        // The string must exist before it can be read into. A slot of the wrong kind leaves it
        // empty, but the record is then refused anyway.
        if (!skipsNone()) (*this)(text.emplace());
    }
    void operator()(RoomCounters& counters) {
        readList(counters.size(), [&](Reader& list) {
            for (std::size_t i = 0; i < counters.size(); ++i)
                list(counters[i], i < C::ROOM_DATA_JOKER_INTEGER_1 ? counted : anyInteger);
        });
    }
    void operator()(PerEnd<std::optional<MissileState>>& missiles) {
        readList(allEndColours.size(), [&](Reader& list) {
            for (auto& missile : missiles)
                if (!list.skipsNone())
                    list.readList(missileSlots, [&](Reader& record) { missileLayout(missile.emplace(), record); });
        });
    }
    template <class Code>
    void code(Code& value, std::initializer_list<Code> allowed) {
        // Starts from the field's present code, which is what gets checked if the slots have run
        // out. The range check only keeps the number within an int, and the list of allowed codes
        // decides.
        int stored = value;
        (*this)(stored, counted);
        if (require(std::ranges::count(allowed, stored) > 0)) value = static_cast<Code>(stored);
    }

private:
    bool require(bool condition) {
        ok_ = ok_ && condition;
        return condition;
    }
    // A slot of the wrong kind is used up as well, so the later fields still meet their own slots.
    const Value* next(bool (Value::*isOfKind)() const) {
        if (at_ >= slots_.size()) return nullptr;
        const Value& value = slots_[at_++];
        return require((value.*isOfKind)()) ? &value : nullptr;
    }
    // Tells whether an optional field has nothing to read, which is also so past the end. On false
    // the slot is not used up, and the read that follows takes it.
    bool skipsNone() {
        if (at_ < slots_.size() && !slots_[at_].isNone()) return false;
        ++at_;
        return true;
    }
    template <class Read>
    void readList(std::size_t length, Read read) {
        const Value* value = next(&Value::isArray);
        if (!value) return;
        // The nested reader has its own position and verdict, so the verdict must be handed up or
        // a bad inner slot would go unnoticed.
        Reader list(*value, length);
        read(list);
        require(list.ok());
    }

    const Value::Array& slots_;
    std::size_t at_ = 0;
    bool ok_;
};

// Absent and empty paths both pass.
bool isPath(const std::optional<std::string>& path) {
    return !path || path->find_first_not_of("NESW*") == std::string::npos;
}

// Checks what no single slot can show. A game may be neither over nor running, but not both at
// once, and a lava string needs one character for each cell.
bool makesSense(const SavedGame& game) {
    return !(game.gameOver && game.gameRunning) && (game.room.empty() || RoomsAndMissions::findRoom(game.room)) &&
           platform::Colour::fromHex(game.currentWallColorHex) && std::ranges::all_of(game.wallBuilderPaths, isPath) &&
           (!game.lavaString || game.lavaString->size() == C::CELLS);
}
}

std::optional<SavedGame> SavedGame::fromValue(const Value& record, const std::string& currentRoom,
                                              const std::string& currentModStr) {
    SavedGame game;
    // Room and mods must be set before the layout runs, because a short record never reaches their
    // slots and keeps these.
    game.room = currentRoom;
    game.modStr = currentRoom.empty() ? currentModStr : RoomsAndMissions::getRoomModStr(currentRoom);
    Reader reader(record, shortestRecord);
    gameLayout(game, reader);
    if (!reader.ok() || !makesSense(game)) return std::nullopt;

    // Has to wait until the mods are known, as they decide whether yellow and green atoms belong
    // on the board.
    const auto atoms =
        GridRepresentator::countAtomsIfUsable(game.board, Rulebook(game.modStr).useYellowGreenWallbuilder());
    if (!atoms) return std::nullopt;
    // The board has the last word: a stored 5 with 3 atoms on the board becomes 3. An absent
    // number stays absent.
    if (game.numberOfBalls) game.numberOfBalls = std::min(*game.numberOfBalls, *atoms);
    return game;
}

Value SavedGame::toValue() const {
    Writer writer;
    gameLayout(*this, writer);
    return writer.slots;
}
