/*
 * Runs a level forward on copies of its state. The play field is built with this object as its
 * owner, so what play reports comes back to the overrides here, which change the copied counts or
 * do nothing. A caller makes a move with flag, drawPath or the keys and then calls
 * playToNextKeyFrame, which runs whole display frames. Copying a QuietLevel forks it, so several
 * moves can be tried from one position.
 */
#include "game/QuietLevel.h"

#include "game/Game.h"
#include "game/Lasting.h"
#include "game/Level.h"
#include "game/Scoring.h"
#include "game/Zones.h"
#include "platform/Runtime.h"
#include "playfield/PlayArea.h"
#include "rules/Rulebook.h"

namespace {
/// Beyond this a hold or a wait is given up, as a player would.
constexpr int mostFramesToAKeyFrame = 2'400;
}

// The rulebook is only pointed to and must outlive this object. field_ is declared last, so the
// members it may ask its owner for are ready when it is built, and it is destroyed before them.
QuietLevel::QuietLevel(const Level& level, std::optional<std::uint64_t> ownChance)
    : LevelPlay(level),
      rulebook_(&level.game().rulebook()),
      levelNumber_(level.levelNumber),
      fast_(level.game().isCurrentSpeedFast()),
      fastShare_(level.game().totals().fastPercentageThisLevel()),
      time_(level.game().time()),
      lives_(level.game().lives()),
      score_(level.game().score()),
      blackCellCount_(level.game().blackCellCount()),
      freeze_(level.game().freeze()),
      roomRun_(level.game().roomRun()),
      steering_(level.game().steering()),
      stroke_(zvc->stroke()),
      lastLaunchAngle_(zvc->lasting().lastLaunchAngle),
      frames_(level.game().frameClock()),
      microseconds_(platform::clockMs() * 1000LL),
      chance_(ownChance ? platform::SeededChance(*ownChance) : platform::followingPlay()),
      field_(std::make_unique<PlayArea>(level.playArea(), *this)) {
    field_->grid.drawFrom(chance_);
    if (level.drawnPath().isPendingDeployment()) path_ = level.drawnPath().cells();
    maze_ = RoomsAndMissions::mazeOf(level, level.game().room());
    // Moving lava changes the zones, so they are copied whole. Otherwise the two answers per cell
    // gathered below are enough.
    if (level.game().isLavaMoving()) flowingZones_ = level.zones().cells();
    for (int cell = 0; cell < C::CELLS; ++cell)
        zoneAttributes_[cell] = {level.zoneHas(cell, C::HIGHLIGHT_ATTRIBUTE_GAME_OVER_IF_WALLBUILDER_ENTER),
                                 level.zoneHas(cell, C::HIGHLIGHT_ATTRIBUTE_DESTROY_WALLBUILDER_IF_WALLBUILDER_ENTER)};
}

// Written out because the field must be built anew with this object as its owner. A new member has
// to be added to this list by hand, or a copy will start with its default value.
QuietLevel::QuietLevel(const QuietLevel& other)
    : LevelPlay(other),
      rulebook_(other.rulebook_),
      levelNumber_(other.levelNumber_),
      fast_(other.fast_),
      fastShare_(other.fastShare_),
      time_(other.time_),
      lives_(other.lives_),
      livesTaken_(other.livesTaken_),
      score_(other.score_),
      blackCellCount_(other.blackCellCount_),
      freeze_(other.freeze_),
      roomRun_(other.roomRun_),
      steering_(other.steering_),
      stroke_(other.stroke_),
      lastLaunchAngle_(other.lastLaunchAngle_),
      path_(other.path_),
      maze_(other.maze_),
      zoneAttributes_(other.zoneAttributes_),
      flowingZones_(other.flowingZones_),
      frames_(other.frames_),
      microseconds_(other.microseconds_),
      clockRemainder_(other.clockRemainder_),
      chance_(other.chance_),
      field_(std::make_unique<PlayArea>(*other.field_, *this)) {
    // Ties the copied grid to this copy's own stream, which starts where the other's stands and
    // then runs on separately.
    field_->grid.drawFrom(chance_);
}

QuietLevel::~QuietLevel() = default;

void QuietLevel::playToNextKeyFrame() {
    const int next = keyFrameNumber() + 1;
    // A frame may run no step or several, so the key frame number decides when to stop, and the
    // frame limit ends a wait that would bring none.
    for (int frame = 0; frame < mostFramesToAKeyFrame && keyFrameNumber() < next; ++frame) {
        if (outcome() != C::OUTCOME_UNDECIDED) return;
        playFrame();
    }
}

/// As the program's frames run its steps: the clock moves on by a frame, and the last step due draws the pictures.
void QuietLevel::playFrame() {
    // The remainder carries the fraction of a microsecond that division drops. At 60 frames a
    // second the frames last 16,666, 16,667 and 16,667 microseconds, together exactly 50,000, so
    // the clock does not drift.
    const int due = 1'000'000 + clockRemainder_, rate = platform::frameRate();
    microseconds_ += due / rate;
    clockRemainder_ = due % rate;
    for (auto steps = frames_.stepsDue(clockMs(), FrameClock::Pace::Normal); steps > 0; --steps) {
        // The maze is worked before each step, not once per frame, so its timing does not hang on
        // the frame rate.
        if (maze_) RoomsAndMissions::playMaze(*maze_, roomRun_, *field_);
        playStep(steps == 1, fast_);
    }
}

// A flick north or south passes true for the last argument, one to the side passes false.
void QuietLevel::flag(int cell, C::Direction flick) {
    stroke_ = {flick, true, false};
    playArea().deployment.shouldRedAndBlueBeDeployed();
    deployWallbuildersASAP(C::columnOf(cell), C::rowOf(cell),
                           flick == C::DIRECTION_NORTH || flick == C::DIRECTION_SOUTH);
}

void QuietLevel::drawPath(std::vector<int> cells) {
    // The path must be in place before the deployment below, as pathAwaitingEnds answers from it
    // until endsDeployedOnPath clears it.
    path_ = std::move(cells);
    playArea().deployment.shouldRedAndBlueBeDeployed();
    deployAlongDrawnPath();
}

void QuietLevel::pressKey(C::Direction direction) {
    stroke_ = {direction, true, false};
    steering_.holdStroke();
}

void QuietLevel::releaseKey(C::Direction direction) {
    // Only the direction pressed last can be released. After north and then east, letting go of
    // north changes nothing and east stays held.
    if (stroke_.strokeDirection != direction) return;
    stroke_ = {direction, false, true};
    steering_.releaseStroke();
}

std::optional<std::span<const int>> QuietLevel::pathAwaitingEnds() const {
    if (!path_) return std::nullopt;
    return *path_;
}

bool QuietLevel::zoneHas(int cell, C::HighlightAttribute attribute) const {
    // Once lava flows the table from the constructor is out of date, so the moving zones answer
    // instead.
    if (!flowingZones_.empty()) return Zones::hasAttribute(flowingZones_, cell, attribute);
    if (cell < 0 || cell >= C::CELLS) return false;
    // Slot 0 is the attribute that ends the game; whatever else is asked for reads slot 1, the one
    // that destroys the end.
    return zoneAttributes_[cell][attribute == C::HIGHLIGHT_ATTRIBUTE_GAME_OVER_IF_WALLBUILDER_ENTER ? 0 : 1];
}

void QuietLevel::moveLava() {
    // The same flow as the level's, from this level's own stream of chance.
    if (!flowingZones_.empty()) Zones::moveLava(flowingZones_, chance_);
}

void QuietLevel::blackCellsCounted(int count) {
    // The recount returns the points to add. The fast share is the one taken when the level was
    // copied; play here does not change it.
    score_ += blackCellCount_.recount(count, *rulebook_, fastShare_);
}

void QuietLevel::lifeLost() {
    // Losses are counted even when no life is left: at 0 lives another loss leaves lives_ at 0 but
    // still raises livesTaken_.
    ++livesTaken_;
    lives_ = std::max(lives_ - 1, 0);
}

void QuietLevel::drawingBonusEarned(int cells) {
    score_ += scoring::bountyAtSpeed(scoring::drawingBounty(levelNumber_, cells), fastShare_);
}

void QuietLevel::bonusAtomCaught(bool whileFrozen) {
    const int startTime = rulebook_->getAmountOfTimeAtTheStartOfLevel(levelNumber_);
    // Worked out from the level's starting time and the time left on this copy, so the moment of
    // the catch matters.
    score_ += scoring::bountyAtSpeed(scoring::bonusAtomBounty(startTime, time_, whileFrozen), fastShare_);
}

void QuietLevel::judge(bool allowFinalBuild) {
    // Once won, later calls return here, so the win is entered in roomRun_ only once. A pending
    // game over blocks a win by area unless the caller allows the final build.
    if (won || (gameOverPending && !allowFinalBuild) || !isWonByArea(blackCellCount_.enoughToWin())) return;
    won = true;
    roomRun_.winByNormalMeans();
}
