/*
 * Stores the best score and top level for each mod string, once for all time and once for the
 * current session, and remembers in the object which of them were broken lately. Entering a
 * profile has to come first, because it fixes the session id that session bests are written and
 * read with. A finished game is then compared with both stored bests, and the flags it raises last
 * until a game starts after the high-score screen has reported showing them.
 */
#include "app/storage/PersonalBests.h"

#include "app/storage/HighScores.h"
#include "app/storage/ProfileMemory.h"
#include "platform/Runtime.h"

namespace {

constexpr platform::Millis longestPauseInASession = 45 * 60 * 1000;

constexpr char sessionId[] = "currentSessionId";
constexpr char lastSessionEvent[] = "currentSessionIdTimeStamp";
constexpr char bestScore[] = "mypersonalbest";
constexpr char topLevel[] = "mytoplvl";
constexpr char thisSession[] = "ThisSession";
constexpr char thisSessionId[] = "ThisSessionId";

std::string levelText(int level) {
    return level >= HighScoreEntry::theEnd ? "END" : std::to_string(level);
}

}

void PersonalBests::startOrContinueSession() {
    const platform::Millis now = platform::wallClockMs();
    const platform::Millis lastEvent = memory_.stored(lastSessionEvent).time();
    // A pause of exactly 45 minutes (2,700,000 ms) still continues the session, and so does a
    // clock that was set back, as the difference is then negative. A new session takes its start
    // time as its id.
    if (lastEvent == 0 || now - lastEvent > longestPauseInASession) memory_.store(sessionId, now);
    const Value& id = memory_.stored(sessionId);
    // This substitute for a stored id that is not a number is kept in the object only and is not
    // written to the memory.
    currentSessionId_ = id.isNumber() ? id.time() : platform::truncate(std::ceil(1985 * platform::decorRandom()));
    memory_.store(lastSessionEvent, now);
}

void PersonalBests::saveAsMyPersonalBestEtcIfTrue(int score, int level, const std::string& modStr) {
    const auto book = [&](const std::string& family, int value, bool& newOfAllTime, bool& newThisSession) {
        // Only a higher value counts, an equal one does not. With 500 of all time and 300 this
        // session, a score of 400 skips this branch and takes the next.
        if (value > ofAllTime(family, modStr)) {
            memory_.store(family + modStr, value);
            newOfAllTime = true;
            newMyWasSetWithThisModStr_ = modStr;
        }
        if (value > ofThisSession(family, modStr)) {
            memory_.store(family + thisSession + modStr, value);
            // The id marks the session that the value belongs to, so bests of an earlier session
            // lapse without being deleted.
            memory_.store(family + thisSessionId + modStr, currentSessionId_);
            newThisSession = true;
            newMyWasSetWithThisModStr_ = modStr;
        }
    };
    book(bestScore, score, newMyPersonalBest_, newMyPersonalBestThisSession_);
    book(topLevel, level, newMyTopLevel_, newMyTopLevelThisSession_);
    memory_.store(lastSessionEvent, platform::wallClockMs());
}

int PersonalBests::getMyPersonalBest(const std::string& modStr) const {
    return ofAllTime(bestScore, modStr);
}

int PersonalBests::getMyPersonalBestThisSession(const std::string& modStr) const {
    return ofThisSession(bestScore, modStr);
}

std::string PersonalBests::getMyPersonalHighestLevelAsString(const std::string& modStr) const {
    return levelText(ofAllTime(topLevel, modStr));
}

std::string PersonalBests::getMyPersonalHighestLevelAsStringThisSession(const std::string& modStr) const {
    return levelText(ofThisSession(topLevel, modStr));
}

bool PersonalBests::isNewlyBroken(Best best, const std::string& modStr) const {
    const bool broken = [&] {
        switch (best) {
        case Best::Score: return newMyPersonalBest_;
        case Best::ScoreThisSession: return newMyPersonalBestThisSession_;
        case Best::TopLevel: return newMyTopLevel_;
        case Best::TopLevelThisSession: return newMyTopLevelThisSession_;
        }
        return false;
    }();
    return broken && newMyWasSetWithThisModStr_ == modStr;
}

void PersonalBests::forgetShownRecords() {
    // The exchange uses up the request, so one showing clears the flags once. Records that were
    // not shown stay new through further games.
    if (!std::exchange(forgetAllNewlyBrokenMyRecords_, false)) return;
    newMyPersonalBest_ = newMyTopLevel_ = newMyPersonalBestThisSession_ = newMyTopLevelThisSession_ = false;
}

int PersonalBests::ofAllTime(const std::string& family, const std::string& modStr) const {
    return memory_.stored(family + modStr).integer();
}

int PersonalBests::ofThisSession(const std::string& family, const std::string& modStr) const {
    // The id is 0 in an object that has not started a session, so 0 is ruled out before the
    // comparison. A best from another session reads as 0, which any positive value beats.
    const auto setIn = memory_.stored(family + thisSessionId + modStr).time();
    return setIn != 0 && setIn == currentSessionId_ ? memory_.stored(family + thisSession + modStr).integer() : 0;
}
