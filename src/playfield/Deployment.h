#pragma once

#include "shared/EndColour.h"

class PlayArea;

/// Decides which ends go out when the flag is engaged, in which order, and what that costs.
class Deployment {
public:
    explicit Deployment(PlayArea& playArea) : playArea_(&playArea) {}
    /// The same counts in a copy of the play field.
    Deployment(const Deployment& other, PlayArea& playArea) : Deployment(other) { playArea_ = &playArea; }

    /// Chooses the pair for the next deployment, so that it is the pair that the flag or the cursor last showed.
    bool shouldRedAndBlueBeDeployed();
    void deployWallbuilders(int cell, bool vertical);
    /// An end that leaves on its first update was as good as never placed, so its pair gets another turn.
    void noteEndLeftAtOnce(EndColour colour);

private:
    Deployment(const Deployment&) = default;

    bool isOut(EndColour colour) const;
    bool place(EndColour colour, int cell, bool vertical);
    void spendFreezeAllowance(bool placedAny);
    void raiseFailureSound() const;
    int& timesLaunchedJustOne(EndColour ofPair);

    PlayArea* playArea_;
    bool deployRedAndBlue_ = true;
    /// Deployments in a row that placed exactly one end of the pair.
    int timesLaunchedJustOneOfRedOrBlue_ = 0;
    int timesLaunchedJustOneOfYellowOrGreen_ = 0;
    int timesPressedWithoutDeploymentDuringFreezeTime_ = 0;
};
