#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Memory;

/// The play history: every mod string with which any profile has started a free game.
class ModMapPlayedData {
public:
    explicit ModMapPlayedData(Memory& memory) : memory_(memory) {}

    void justStartedPlaying(const std::string& modStr);
    /// The latest or the most played first; equals in the order of their first start.
    std::vector<std::string> getSortedListOfPlayedModStrings(bool byLastPlayed) const;

private:
    struct Played {
        std::string modStr;
        std::int64_t last;
        std::int64_t times;
    };

    std::vector<Played> load() const;
    void save(const std::vector<Played>& history);

    Memory& memory_;
};
