#pragma once

#include <cstdint>
#include <string>

class ProfileMemory;

/// A profile's best final score and highest level for each mod string: of all time, and of this play session.
class PersonalBests {
public:
    explicit PersonalBests(ProfileMemory& memory) : memory_(memory) {}

    /// The profile is entered: its session goes on unless the pause was long.
    void startOrContinueSession();
    /// Books a finished game; level 51 means that all levels were completed.
    void saveAsMyPersonalBestEtcIfTrue(int score, int level, const std::string& modStr);

    int getMyPersonalBest(const std::string& modStr) const;
    int getMyPersonalBestThisSession(const std::string& modStr) const;
    std::string getMyPersonalHighestLevelAsString(const std::string& modStr) const;
    std::string getMyPersonalHighestLevelAsStringThisSession(const std::string& modStr) const;

    /// A game starts: broken bests that the high-score screen has shown are no longer new.
    void forgetShownRecords();

    bool newMyPersonalBest = false;
    bool newMyTopLevel = false;
    bool newMyPersonalBestThisSession = false;
    bool newMyTopLevelThisSession = false;
    std::string newMyWasSetWithThisModStr;
    bool fogetAllNewlyBrokenMyRecords = false;

private:
    int ofAllTime(const std::string& family, const std::string& modStr) const;
    int ofThisSession(const std::string& family, const std::string& modStr) const;

    ProfileMemory& memory_;
    std::int64_t currentSessionId_ = 0;
};
