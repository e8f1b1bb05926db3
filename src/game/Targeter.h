#pragma once

#include <memory>
#include <optional>

#include "game/FlagAim.h"
#include "platform/Node.h"
#include "shared/FlagSettings.h"

class Animation;
class DirectionToggler;
class Level;

/// The deployment flag, which says where the next ends start and which way they build. Columns and rows are the
/// pointer's and may lie off the board.
class Targeter : public platform::Node {
public:
    Targeter(Level& level, DirectionToggler& dirToggler, int renderScale);
    ~Targeter() override;

    void setLevelReference(Level& level) { level_ = &level; }

    /// These three wait for `update`, which carries out the last of each kind, in this order.
    void deployNextUpdate(int column, int row);
    void turnTowardsNextUpdate(int column, int row) { queuedTurn_ = {column, row}; }
    void engageNextUpdate() { queuedEngage_ = true; }
    /// First thing in every display frame.
    void update();
    /// Whether `update` would change anything: something waits for it, it pulses, or it shows.
    bool hasWork() const {
        return queuedDeploy_ || queuedTurn_ || queuedEngage_ || pulse_ != Pulse::None || visibleState_ ||
               turnRetriesLeft_ > 0;
    }

    void abort();
    /// Answers a refused press.
    void fail(int column, int row);
    void beGone();

    bool isUpDown() const { return aim_.isUpDown(); }
    /// The direction button follows by itself. A toggle turns the flag even where the settings keep it from turning.
    enum class TurnedBy { Key, Toggle };
    void setDirection(bool vertical, TurnedBy by);
    void rightClickTurn(int column, int row);

    /// The cell in which the flag is drawn and would deploy.
    int column() const;
    int row() const;
    void setFlagPositionIfNotVisible(int column, int row);
    void forcePosition(int column, int row);
    /// Offsets a shown flag by whole cells, until it is next placed.
    void reposition(int columns, int rows);
    int repositionCols() const { return offset_.column; }
    int repositionRows() const { return offset_.row; }

    /// As the player likes it, from here on.
    void configure(const FlagSettings& settings);
    /// A flag that the player keeps in view comes back for a new level.
    void reappearIfAlwaysShown();

    /// The orientation was last chosen on purpose, so the release must not turn the flag again.
    bool turnedByRightClickOrToggle = false;

private:
    struct Cells {
        int column = 0;
        int row = 0;
    };
    enum class Pulse { None, Stays, Fades };

    void deploy(int column, int row);
    void turnTowards(Cells pointer);
    void retryTurn();
    void engage();
    void setUpDown(bool vertical);
    void announceOrientation();
    void echoAt(int column, int row);
    bool standsFirm() const { return visibleState_ && pulse_ != Pulse::Fades; }
    void setVisibleState(bool shown);
    void updateAnimation();
    void doPulse(Pulse kind);
    void pulseTick();
    void setSwell(double swell);

    Level* level_;
    DirectionToggler& dirToggler_;
    FlagSettings settings_;
    int renderScale_;
    std::unique_ptr<Animation> animation_;
    FlagAim aim_;
    Cells offset_;

    std::optional<Cells> queuedDeploy_;
    std::optional<Cells> queuedTurn_;
    bool queuedEngage_ = false;
    Cells lastPointer_;
    int turnRetriesLeft_ = 0;

    /// Placed, and neither engaged nor faded away yet.
    bool visibleState_ = false;
    bool isDismissed_ = false;
    Pulse pulse_ = Pulse::None;
    platform::Millis pulseStartTime_ = 0;
};
