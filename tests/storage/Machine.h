/*
 * Joins a test device to temporary folders, so that code asking the platform for its folders, time
 * or frames works in a test.
 */
#pragma once

#include "platform/Runtime.h"
#include "support/TemporaryFolder.h"
#include "support/TestDevice.h"

/// A device with empty folders and a running clock, but without the program.
class Machine {
public:
    enum Kind { Desktop, Touch };

    explicit Machine(Kind kind = Desktop) {
        if (kind == Touch) device_.version = "AND";
        device_.places = {home_.path() / "application", home_.path() / "documents", home_.path() / "data", false};
        // The data folder is not made here, so whatever writes there has to make it.
        std::filesystem::create_directory(device_.places.application);
        std::filesystem::create_directory(device_.places.documents);
    }

    void runFrame() { runtime_.runFrame(); }
    void passTime(platform::Millis duration) { device_.microseconds += duration * 1000; }

private:
    TemporaryFolder home_;
    TestDevice device_;
    // Declared after the device that it uses, so it is destroyed first.
    platform::Runtime runtime_{device_, 1};
};
