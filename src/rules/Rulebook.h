#pragma once

#include <string_view>
#include <vector>

#include "rules/ModSet.h"

class Game;
struct Course;

/// Answers every question that depends on a game's mods. A game that takes on another mod string takes a new book.
class Rulebook {
public:
    Rulebook() = default;
    explicit Rulebook(std::string_view modStr) : mods_(modStr) {}

    int getStartLevelNumber() const;
    int getNumberOfBallsAtTheStartOfLevel(int level) const;
    int getNumberOfLivesAtTheStartOfLevel(int currentLives, int level) const;
    bool getsNewBatchOfLivesThisLevel(int level) const { return level == 1 || !modIsOn("LIV"); }
    /// The part of a level's time that does not grow with the level.
    int getBaseTime() const;
    /// In tenths of a second.
    int getAmountOfTimeAtTheStartOfLevel(int level) const;
    /// The factor on the length of a key frame: lower is faster.
    double getGameSpeedModifierNumber() const;

    /// Rows of black wall along the top edge, and as many along the bottom.
    int getTopBottomPadding() const;
    int getLeftRightPadding() const;
    /// In the order of the course table; empty without a course.
    std::vector<const Course*> useCourse() const;
    bool useMaps() const { return modIsOn("STA"); }
    bool useHelpfulStart() const { return modIsOn("HLP"); }
    bool ignoreCourseBalls() const { return modIsOn("IGN"); }
    bool useMiddleCover() const { return modIsOn("COV"); }
    bool shouldWallsBeVisible() const { return !modIsOn("INV"); }
    bool enforceMinimumArea() const { return modIsOn("MIN"); }
    bool slowMovingLava() const { return modIsOn("SLO"); }
    bool lavaIsOn() const { return modIsOn("LAV") || modIsOn("HML") || modIsOn("VML"); }
    bool lavaMoves() const { return modIsOn("HML") || modIsOn("VML"); }
    /// The room's code is among the mods, whether the game is played in that room or has its rules as a mod.
    bool roomIsOn(std::string_view room) const { return modIsOn(room); }
    const ModSet& mods() const { return mods_; }

    /// A level is won by area with more black cells than this.
    int getNumberOfClearedCellsNeededToCompleteALevel() const;
    enum class SpecialWin { None, ByBounces, InAZone };
    /// A win in a zone puts off the level's victory by a key frame, so that the atom is seen there.
    SpecialWin wonBySpecialConditions(const Game& game) const;
    bool winningBySpecialConditionsIgnoresWallbuildersBeingOut() const { return !modIsOn("BOU"); }
    bool ballsMustBeInTheirOwnSpace() const { return modIsOn("SOL"); }
    bool redBallsMustNotBeMixedWithBlueBalls() const { return modIsOn("GRP"); }
    bool isGameOverThroughTime(int time) const { return time <= 0 && !modIsOn("ETE"); }
    bool isGameOverThroughLives(int lives) const { return lives <= 0 && !modIsOn("IMM"); }
    bool allowFinalBuild() const { return modIsOn("FIN"); }

    bool speedIsKey() const { return modIsOn("KEY"); }
    bool extraValueToLivesOnEndBonus() const { return modIsOn("LVA"); }
    bool boostedBuildingBonus() const { return modIsOn("BBB"); }

    bool shouldLoseLifeWhenWallbuilderEndDeploy() const { return modIsOn("LIM"); }
    bool shouldLoseLifeWhenWallbuilderEndFail() const { return !modIsOn("LIM"); }
    bool useYellowGreenWallbuilder() const { return modIsOn("2WA"); }
    bool canDeployMoreThanOneWallbuilderEndAtATime() const { return !modIsOn("ONE"); }
    bool turboWallbuilders() const { return modIsOn("TRB"); }
    bool notFortifiedWallbuilders() const { return modIsOn("SEN"); }
    bool pendingWallsAreShielded() const { return modIsOn("SHI"); }
    bool wallbuilderHasBreaks() const { return modIsOn("STO"); }
    bool drawingWalls() const { return modIsOn("DRA"); }
    bool wallcrawlerMode() const { return modIsOn("WAL"); }
    bool giveReactionTime() const { return modIsOn("REA"); }

    bool ballEmitsRadiation() const { return modIsOn("RAD"); }
    bool noHuggingAllowed() const { return modIsOn("HUG"); }
    bool noStuckAllowed() const { return modIsOn("FRE"); }
    bool notOnlyBlueWhiteButAllBallAppearancesCanTeleport() const { return !modIsOn("BLT"); }
    bool useMedkitBall() const { return modIsOn("MED"); }
    bool useBonusBall() const { return modIsOn("BON"); }
    bool canGetFreezeBalls() const { return modIsOn("FRZ"); }
    bool useGeneralBall() const { return modIsOn("GEN"); }
    bool useMissileBall() const { return modIsOn("MIS"); }
    bool useDashBall() const { return modIsOn("DSH"); }
    bool useAdrenalineBall() const { return modIsOn("ADR"); }

private:
    bool modIsOn(std::string_view code) const { return mods_.has(code); }

    ModSet mods_;
};
