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

    enum class Best { Score, ScoreThisSession, TopLevel, TopLevelThisSession };
    /// Whether the last booked games broke this best with this mod string.
    bool isNewlyBroken(Best best, const std::string& modStr) const;
    /// The high-score screen has shown a broken best: the next game forgets that it is new.
    void brokenRecordShown() { forgetAllNewlyBrokenMyRecords_ = true; }
    /// A game starts: broken bests that the high-score screen has shown are no longer new.
    void forgetShownRecords();

private:
    int ofAllTime(const std::string& family, const std::string& modStr) const;
    int ofThisSession(const std::string& family, const std::string& modStr) const;

    ProfileMemory& memory_;
    std::int64_t currentSessionId_ = 0;
    bool newMyPersonalBest_ = false;
    bool newMyTopLevel_ = false;
    bool newMyPersonalBestThisSession_ = false;
    bool newMyTopLevelThisSession_ = false;
    std::string newMyWasSetWithThisModStr_;
    bool forgetAllNewlyBrokenMyRecords_ = false;
};
