#pragma once

#include <optional>

#include "shared/Constants.h"

class PlayArea;

/// The dash atom's eye: it looks along the atom's way for building work to rush at.
class DashScanner {
public:
    struct Sighting {
        bool spotted = false;
        /// The previous scan saw nothing.
        bool isNew = false;
        /// The pending wall that the atom may jump onto.
        std::optional<int> leapTo;
    };

    /// A stuck atom sees nothing. One that is already in turbo mode leaps without a run-up.
    Sighting scan(const PlayArea& playArea, int cell, C::Direction direction, bool stuck, bool turbo);

private:
    /// How many sightings make the run-up to a leap.
    static constexpr int DASH_TP_LIMIT = 4;

    int dashingCounter_ = DASH_TP_LIMIT;
    bool spottingConstructionLastFrame_ = false;
};
