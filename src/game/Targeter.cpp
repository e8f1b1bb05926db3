/*
 * Runs the flag with which the player aims a deployment. Requests are queued, and update() carries
 * them out in the order of placing, turning and engaging, then moves the pulse on. The aim holds
 * the cell and the orientation, and each change of orientation is announced by sound and passed to
 * the direction toggler. A flag goes away by being engaged, which sends the ends out, or by being
 * dismissed, which fades it. With the always visible setting the picture stays on show even when
 * no flag is placed.
 */
#include "game/Targeter.h"

#include <algorithm>
#include <utility>

#include "game/Animation.h"
#include "game/DirectionToggler.h"
#include "game/Host.h"
#include "game/Level.h"
#include "platform/Runtime.h"
#include "playfield/PlayArea.h"
#include "rules/Geometry.h"

namespace {
constexpr int turnRetryFrames = 5;
/// A press that turned the flag but is released sooner than this may have been a slip.
constexpr platform::Millis deliberatePress = 200;
// How long a pulse lasts.
constexpr double pulseMs = 500;
}

Targeter::Targeter(Level& level, DirectionToggler& dirToggler, int renderScale)
    : level_(&level),
      dirToggler_(dirToggler),
      renderScale_(renderScale),
      animation_(std::make_unique<Animation>(C::GFX_TARGET, renderScale)) {
    takesPointer = false;
    addChild(*animation_);
    dirToggler_.setDirection(isUpDown());
    setSwell(0);
    updateAnimation();
    setVisibleState(false);
}

Targeter::~Targeter() = default;

void Targeter::configure(const FlagSettings& settings) {
    settings_ = settings;
    visible = settings.alwaysVisible;
    if (visible) alpha = 1;
}

void Targeter::reappearIfAlwaysShown() {
    if (settings_.alwaysVisible) visible = true;
}

void Targeter::deployNextUpdate(int column, int row) {
    queuedDeploy_ = {column, row};
    if (settings_.engageOnDeployment) engageNextUpdate();
}

void Targeter::update() {
    // Read before the queued turn runs, so that a turn refused in this update is first tried again
    // in the next.
    const bool retryIsDue = turnRetriesLeft_ > 0;
    // Each queue is emptied before its request is carried out, so a request queued meanwhile waits
    // for the next update instead of being lost.
    if (const auto cell = std::exchange(queuedDeploy_, std::nullopt)) deploy(cell->column, cell->row);
    if (const auto pointer = std::exchange(queuedTurn_, std::nullopt)) turnTowards(*pointer);
    if (std::exchange(queuedEngage_, false)) engage();
    pulseTick();
    // The picture keeps showing the pair of ends that would go out.
    if (visibleState_) updateAnimation();
    if (retryIsDue) retryTurn();
}

void Targeter::deploy(int column, int row) {
    aim_.place(column, row, platform::clockMs());
    offset_ = {};
    isDismissed_ = false;
    // A fade left over from the previous flag would hide the new one when it ended, so it becomes
    // a pulse that leaves the flag standing.
    if (pulse_ == Pulse::Fades) pulse_ = Pulse::Stays;
    alpha = 1;
    setSwell(0);
    updateAnimation();
    setVisibleState(true);
}

void Targeter::turnTowards(Cells pointer) {
    if (isDismissed_) return;
    const bool wasUpDown = isUpDown();
    if (!aim_.turnTowards(pointer.column, pointer.row, settings_, platform::clockMs()))
        turnRetriesLeft_ = turnRetryFrames;
    lastPointer_ = pointer;
    if (isUpDown() != wasUpDown) announceOrientation();
    updateAnimation();
}

void Targeter::retryTurn() {
    // Counts down before turning, because a turn that is refused again sets the count back to 5.
    --turnRetriesLeft_;
    if (standsFirm()) turnTowards(lastPointer_);
}

void Targeter::engage() {
    if (isDismissed_) return;
    // A flag that has turned is held back only by its age, and 200 ms still counts as too soon.
    // One that has not turned is held back whenever a minimum turning distance is in use.
    const bool refused = aim_.hasTurned() ? settings_.dontDeployIfTurnedUnlessAfterAWhile &&
                                                aim_.age(platform::clockMs()) <= deliberatePress
                                          : settings_.useTheMinimumTurningDistance;
    if (refused) {
        doPulse(Pulse::Fades);
    } else if (visibleState_) {
        level_->deployWallbuildersASAP(column(), row(), isUpDown());
        setVisibleState(false);
    }
}

void Targeter::abort() {
    // Only the first dismissal starts the fade, so repeated calls do not restart it.
    if (!std::exchange(isDismissed_, true)) doPulse(Pulse::Fades);
}

// Placing the flag first lifts an earlier dismissal, so abort() is sure to start a fade at the
// cell that failed.
void Targeter::fail(int column, int row) {
    deploy(column, row);
    abort();
    zvc->raise(C::AUDIO_EVENT_DEPLOY_FAIL_PAUSE_PENALTY);
}

void Targeter::beGone() {
    if (settings_.alwaysVisible) {
        // The end of a pulse would bring the flag back.
        pulse_ = Pulse::None;
        setSwell(0);
        isDismissed_ = true;
        setVisibleState(false);
        // Must come after setVisibleState(), which shows an always visible flag again.
        visible = false;
    } else if (visibleState_) {
        isDismissed_ = true;
        doPulse(Pulse::Fades);
    }
}

// A toggle turns the flag whatever the settings. Other sources do nothing to a flag locked to the
// finger. Otherwise they mark the aim as turned even where normal turning is not allowed, and
// engage() then judges it as a turned flag.
void Targeter::setDirection(bool vertical, TurnedBy by) {
    const bool byToggle = by == TurnedBy::Toggle;
    if (turnedByRightClickOrToggle) zvc->stroke().toggleStrokeDirection(vertical);
    if (byToggle || !settings_.lockToFinger) {
        if (byToggle || settings_.normalTurningAllowed) setUpDown(vertical);
        aim_.markTurned();
    }
    if (byToggle && settings_.echoDirectionToggles) echoAt(aim_.column(), aim_.row());
}

void Targeter::rightClickTurn(int column, int row) {
    setUpDown(!isUpDown());
    // Comes after the turn, so that the stroke gets the new direction.
    zvc->stroke().toggleStrokeDirection(isUpDown());
    if (settings_.echoDirectionToggles) echoAt(column, row);
}

void Targeter::setUpDown(bool vertical) {
    if (vertical == isUpDown()) return;
    aim_.setUpDown(vertical);
    announceOrientation();
    updateAnimation();
}

void Targeter::announceOrientation() {
    zvc->raise(isUpDown() ? C::AUDIO_EVENT_DIRECTION_UPDOWN : C::AUDIO_EVENT_DIRECTION_LEFTRIGHT);
    dirToggler_.setDirection(isUpDown());
}

// A standing flag pulses where it is. Without one, a flag appears at the given cell just to show
// the new direction, and fades.
void Targeter::echoAt(int column, int row) {
    if (standsFirm()) return doPulse(Pulse::Stays);
    deploy(column, row);
    abort();
}

int Targeter::column() const {
    return C::nearestColumn(aim_.column() + offset_.column);
}

int Targeter::row() const {
    return C::nearestRow(aim_.row() + offset_.row);
}

void Targeter::setFlagPositionIfNotVisible(int column, int row) {
    if (!standsFirm()) aim_.moveTo(column, row);
}

void Targeter::forcePosition(int column, int row) {
    offset_ = {};
    aim_.moveTo(column, row);
    updateAnimation();
}

void Targeter::reposition(int columns, int rows) {
    if (!visibleState_) return;
    offset_ = {columns, rows};
    updateAnimation();
}

// A placed flag and a drawn picture are separate states, and engage() goes by the first alone.
void Targeter::setVisibleState(bool shown) {
    visibleState_ = shown;
    visible = shown || settings_.alwaysVisible;
    if (settings_.alwaysVisible) alpha = 1;
}

void Targeter::updateAnimation() {
    x = column() * C::CELL_WIDTH + 1;
    y = row() * C::CELL_HEIGHT - 1;
    // Frames 0 and 1 show the red and blue pair, 2 and 3 the other, with up-down first. The other
    // pair set left-right is thus frame 3.
    const int pairsFirstFrame = level_->playArea().deployment.shouldRedAndBlueBeDeployed() ? 0 : 2;
    animation_->setBitmapIndex(pairsFirstFrame + (isUpDown() ? 0 : 1));
}

void Targeter::doPulse(Pulse kind) {
    pulse_ = kind;
    pulseStartTime_ = platform::clockMs();
}

void Targeter::pulseTick() {
    if (pulse_ == Pulse::None) return;
    const double elapsed = static_cast<double>(platform::clockMs() - pulseStartTime_) / pulseMs;
    // Falls slowly at first and then faster: 0.75 after 250 ms and 0 after 500.
    const double strength = std::max(0.0, 1 - elapsed * elapsed);
    const bool fades = pulse_ == Pulse::Fades;
    setSwell(strength);
    alpha = fades && !settings_.alwaysVisible ? strength : 1;
    if (strength > 0) return;

    // By now the swell has been set to 0, so the flag is left at its normal size.
    pulse_ = Pulse::None;
    if (fades) setVisibleState(false);
}

void Targeter::setSwell(double swell) {
    // The picture is drawn at twice a cell's size, so that it is still sharp when fully swollen.
    animation_->setScale((1 + swell) / 2 / renderScale_);
    // Fully swollen, the picture is two cells wide and high, and moving it half a cell left and up
    // keeps it centred on its cell.
    animation_->setPosition({-swell * C::CELL_WIDTH / 2, -swell * C::CELL_HEIGHT / 2});
}
