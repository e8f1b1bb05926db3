#pragma once

#include <optional>
#include <string>

#include "shared/EndColour.h"

struct SavedGame;

/// How the player steers the ends, when not by the flag: the wallcrawler follows the stroke, and drawn walls follow
/// their path.
class Steering {
public:
    Steering() = default;
    /// The modes are fixed by the mods.
    Steering(bool wallcrawlerMode, bool drawingWallsMode)
        : wallcrawlerMode_(wallcrawlerMode), drawingWallsMode_(drawingWallsMode) {}

    bool wallcrawlerMode() const { return wallcrawlerMode_; }
    bool drawingWallsMode() const { return drawingWallsMode_; }
    /// In either mode the flag does not send the ends out.
    bool bypassesFlag() const { return wallcrawlerMode_ || drawingWallsMode_; }

    /// The wallcrawler follows the stroke. This lags the press by up to a key frame, so that a tap still steers.
    bool listensToStroke() const { return listenToStroke_; }
    bool isStrokeHeld() const { return listenToStrokeState_; }
    void press();
    void release();
    /// A direction pressed or let go of.
    void holdStroke() { listenToStroke_ = listenToStrokeState_ = true; }
    void releaseStroke() { listenToStroke_ = listenToStrokeState_ = false; }
    void catchUpWithStroke() { listenToStroke_ = listenToStrokeState_; }
    void stopListening() { listenToStroke_ = false; }

    /// The part of a drawn path that an end has yet to travel. None if the end goes its own way.
    const std::optional<std::string>& pathOf(EndColour end) const { return wallBuilderPaths_[end]; }
    void followPath(EndColour end, std::optional<std::string> way) { wallBuilderPaths_[end] = std::move(way); }
    void stepAlongPath(EndColour end);

    /// Where the wallcrawler is while it is not building; none while it is.
    std::optional<int> spiritCell() const { return redWallcrawlerSpiritCellNumber_; }
    void moveSpiritTo(int cell) { redWallcrawlerSpiritCellNumber_ = cell; }
    void spiritEmerged() { redWallcrawlerSpiritCellNumber_.reset(); }

    void saveInto(SavedGame& saved) const;
    void resume(const SavedGame& saved);

private:
    bool wallcrawlerMode_ = false;
    bool drawingWallsMode_ = false;
    bool listenToStroke_ = false;
    bool listenToStrokeState_ = false;
    PerEnd<std::optional<std::string>> wallBuilderPaths_{};
    std::optional<int> redWallcrawlerSpiritCellNumber_ = 0;
};
