/*
 * Keeps the stroke's state and the ends' remaining paths. Saved games carry the paths and the
 * spirit's cell, but not the stroke.
 */
#include "game/Steering.h"

#include "game/SavedGame.h"

void Steering::press() {
    if (!listenToStroke_) listenToStroke_ = listenToStrokeState_ = true;
}

void Steering::release() {
    // The first release leaves listening on until catchUpWithStroke(). Another one before that
    // ends it at once.
    if (listenToStrokeState_)
        listenToStrokeState_ = false;
    else
        listenToStroke_ = false;
}

void Steering::stepAlongPath(EndColour end) {
    if (std::optional<std::string>& way = wallBuilderPaths_[end]) way->erase(0, 1);
}

void Steering::saveInto(SavedGame& saved) const {
    saved.wallBuilderPaths = wallBuilderPaths_;
    saved.redWallcrawlerSpiritCellNumber = redWallcrawlerSpiritCellNumber_;
}

void Steering::resume(const SavedGame& saved) {
    wallBuilderPaths_ = saved.wallBuilderPaths;
    redWallcrawlerSpiritCellNumber_ = saved.redWallcrawlerSpiritCellNumber;
}
