#pragma once

struct SavedGame;

/// What a game has counted so far, in its level and in all of it: for the bonus, the records and the end of the game.
class Totals {
public:
    int livesAtStartOfLevel() const { return livesAtStartOfLevel_; }
    int roundedScoreAtTheStartOfTheCurrentLevel() const { return roundedScoreAtTheStartOfTheCurrentLevel_; }
    double milliSecondsPlayed() const { return milliSecondsPlayed_; }
    /// The weight of this level's deployments at fast speed in that of all of them; 1 before the first.
    double fastPercentageThisLevel() const;

    int totalLivesTaken() const { return totalLivesTaken_; }
    int totalLivesHad() const { return totalLivesHad_; }
    int totalNumberOfBlackCells() const { return totalNumberOfBlackCells_; }
    int totalTimeUsed() const { return totalTimeUsed_; }
    /// The sum of the levels' fast percentages.
    double totalSpeed() const { return totalSpeed_; }

    void noteLivesAtStartOfLevel(int lives) { livesAtStartOfLevel_ = lives; }
    void noteScoreAtStartOfLevel(int roundedScore) { roundedScoreAtTheStartOfTheCurrentLevel_ = roundedScore; }
    void forgetDeploymentWeights() { fastGamePoints_ = slowGamePoints_ = 0; }
    void addTimePlayed(double milliseconds) { milliSecondsPlayed_ += milliseconds; }
    void weighDeployment(bool atFastSpeed, double weight) {
        (atFastSpeed ? fastGamePoints_ : slowGamePoints_) += weight;
    }
    void takeLives(int lives) { totalLivesTaken_ += lives; }
    void handOutLives(int lives) { totalLivesHad_ += lives; }
    void useTime(int time) { totalTimeUsed_ += time; }
    /// Books a level that has ended with so many black cells.
    void addLevel(int blackCells);

    void saveInto(SavedGame& saved) const;
    void resume(const SavedGame& saved);

private:
    /// Pairs each field with its slot of the saved record, so that saving and resuming cannot drift apart.
    template <class Part, class Saved, class Copy>
    static void pairWithRecord(Part& part, Saved& saved, Copy copy);

    int livesAtStartOfLevel_ = 1;
    int roundedScoreAtTheStartOfTheCurrentLevel_ = 0;
    double milliSecondsPlayed_ = 0;
    double fastGamePoints_ = 0;
    double slowGamePoints_ = 0;
    int totalLivesTaken_ = 0;
    int totalLivesHad_ = 0;
    int totalNumberOfBlackCells_ = 0;
    int totalTimeUsed_ = 0;
    double totalSpeed_ = 0;
};
