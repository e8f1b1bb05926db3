#include "audio/AudioMaster.h"
#include "platform/Runtime.h"
#include "support/TestDevice.h"

/// Any ini file, and then a play of everything that it lists.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    TestDevice device;
    device.places.application = ASSETS_FOLDER;
    platform::Runtime runtime(device, 1);
    AudioMaster master;
    // The headers are given, so that the time goes into the entries.
    const std::string_view input(data, size);
    master.init(size % 3 == 0 ? std::string(input) : (size % 3 == 1 ? "# SFX\n" : "# MUSIC\n") + std::string(input));
    master.activate(false, 80, 20, true);
    for (SFX& entry : master.sfx()) {
        master.sfx().queueForPlay(entry, 1);
        runtime.runFrame();
        entry.getLengthOfAudioInMillisecondsss();
    }
    return 0;
}
