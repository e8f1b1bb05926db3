#pragma once

#include "menus/layouts/FocuserLayout.h"
#include "menus/results/Card.h"

struct HighScoreEntry;

/// All that is known about one high-score entry.
class Focuser : public Card {
public:
    Focuser();

    /// A stored entry may hold anything; impossible values are shown as the nearest possible ones.
    void seed(const HighScoreEntry& entry, const std::string& seal, std::int64_t ageMs);

private:
    FocuserLayout layout_{*this};
};

/// The entry's name on one line, whatever a file holds.
std::string oneLineName(const HighScoreEntry& entry);
