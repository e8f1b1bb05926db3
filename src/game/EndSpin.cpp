/*
 * Counts 240 steps down, two per call when hurried; winding down, the turns fall from 8 a step to
 * one every other step.
 */
#include "game/EndSpin.h"

int EndSpin::advance() {
    int turns = spinStep();
    if (hurried_ && !isOver()) turns += spinStep();
    return turns;
}

int EndSpin::spinStep() {
    --stepsLeft_;
    if (!windsDown_) return 1;
    if (stepsLeft_ >= 210) return 8;
    if (stepsLeft_ >= 180) return 4;
    if (stepsLeft_ >= 120) return 2;
    return stepsLeft_ >= 60 || stepsLeft_ % 2 == 0 ? 1 : 0;
}
