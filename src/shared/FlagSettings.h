#pragma once

/// How the player likes the deployment flag to behave.
struct FlagSettings {
    /// Without this, only keys, buttons and the right click change the flag's orientation.
    bool normalTurningAllowed = true;
    bool dontDeployIfTurnedUnlessAfterAWhile = false;
    bool requireMoreFingerMovementToTurn = false;
    bool disableNudgeMovement = false;
    bool disableSidewaysMovement = false;
    bool lockToFinger = false;
    bool echoDirectionToggles = true;
    bool engageOnDeployment = false;
    /// A press has to turn the flag, by more than one cell of movement, in order to deploy.
    bool useTheMinimumTurningDistance = false;
    bool alwaysVisible = false;
};
