/*
 * Decides frame by frame whether the wallcrawler is heard. It compares the end's position and
 * building state with those of the frame before, so that a sound comes only as it sets off or
 * starts a wall. The times of the last stop and of the last sounds then hold it back.
 */
#include "playfield/WallcrawlerVoice.h"

#include "playfield/PlayfieldOwner.h"
#include "playfield/Wallbuilder.h"
#include "rules/Grid.h"

namespace {

constexpr int MS_REQUIRED_STANDING_STILL_TO_MAKE_MOVE_NOISE = 1000;
constexpr int MS_REQUIRED_BETWEEN_MOVE_NOISE = 6000;
constexpr int MS_REQUIRED_BETWEEN_EMERGE_NOISE = 16000;
constexpr int cellsWorthAMoveNoise = 3;
constexpr int cellsWorthAnEmergeNoise = 5;

// A moment that has not come yet counts as long ago, so it holds nothing back.
bool isLongerAgo(std::optional<platform::Millis> moment, int ms) {
    return !moment || platform::clockMs() - *moment > ms;
}

// The start cell is counted too. Only black wall ends the walk, so there must be some ahead.
int cellsBeforeBlackWall(const Grid& grid, int cell, C::Direction direction) {
    int run = 0;
    for (; !grid.isBlack(cell); cell = C::getNumberOfCellNextToGivenCell(cell, direction)) ++run;
    return run;
}

}

WallcrawlerVoice::WallcrawlerVoice(const Wallbuilder& end, const Grid& grid, PlayfieldOwner& owner)
    : end_(end), grid_(grid), owner_(owner), frames_(platform::onFrame([this] { wallcrawlerAudioManager(); })) {}

void WallcrawlerVoice::wallcrawlerAudioManager() {
    followMovement();
    if (end_.isBuilding() && !wasBuilding_ && coolDown_ == 0) announceWall();
    wasBuilding_ = end_.isBuilding();
    if (coolDown_ > 0) --coolDown_;
}

void WallcrawlerVoice::followMovement() {
    // The first frame counts as movement, as no position has been seen yet; the cooldown keeps it
    // silent.
    const bool moving = lastSeenAt_ != end_.position();
    if (moving && !wasMoving_ && coolDown_ == 0 &&
        isLongerAgo(lastTimeStopped_, MS_REQUIRED_STANDING_STILL_TO_MAKE_MOVE_NOISE)) {
        sayMoveIfOk();
        // The 0 only marks that it has set off; the next stop replaces it with the real time.
        if (!lastTimeStopped_) lastTimeStopped_ = 0;
    }
    if (wasMoving_ && !moving && lastTimeStopped_) lastTimeStopped_ = platform::clockMs();
    wasMoving_ = moving;
    lastSeenAt_ = end_.position();
}

void WallcrawlerVoice::announceWall() {
    const int run = cellsBeforeBlackWall(grid_, end_.cell(), end_.direction());
    // A long run that may not have the emerge sound can still get the move sound below.
    if (run >= cellsWorthAnEmergeNoise && isLongerAgo(lastTimeSaidEmerge_, MS_REQUIRED_BETWEEN_EMERGE_NOISE) &&
        !owner_.isPlaying(C::AUDIO_EVENT_WALLCRAWLER_MOVE)) {
        owner_.raise(C::AUDIO_EVENT_WALLCRAWLER_EMERGE);
        owner_.withdraw(C::AUDIO_EVENT_WALLCRAWLER_MOVE);
        // The emerge sound restarts the pause of the move sound as well.
        lastTimeSaidMove_ = lastTimeSaidEmerge_ = platform::clockMs();
    } else if (run >= cellsWorthAMoveNoise) {
        sayMoveIfOk();
    }
}

void WallcrawlerVoice::sayMoveIfOk() {
    if (!isLongerAgo(lastTimeSaidMove_, MS_REQUIRED_BETWEEN_MOVE_NOISE)) return;
    owner_.raise(C::AUDIO_EVENT_WALLCRAWLER_MOVE);
    lastTimeSaidMove_ = platform::clockMs();
}
