/*
 * Gives a test a device, a runtime on it and short cuts to its inputs and stage, with helpers that
 * add a filled box or make a left click.
 */
#pragma once

#include <gtest/gtest.h>

#include "platform/Inputs.h"
#include "platform/Node.h"
#include "platform/Runtime.h"
#include "support/TestDevice.h"

/// The platform layer with an empty stage and no program on it.
struct OnADevice : testing::Test {
    // The order matters: run is built on machine, and inputs and root are references got from run.
    TestDevice machine;
    platform::Runtime run{machine, 1};
    platform::Inputs& inputs = run.inputs();
    platform::Node& root = run.stage();

    static platform::Shape& addBox(platform::Node& parent, const platform::Rect& box,
                                   platform::Colour colour = platform::rgb(0xffffff)) {
        return parent.add<platform::Shape>(platform::Drawing().fill(platform::Path::rect(box), colour));
    }

    void clickAt(platform::Point point) {
        inputs.movePointer(point);
        inputs.press(platform::MouseButton::Left);
        inputs.release(platform::MouseButton::Left);
    }
};
