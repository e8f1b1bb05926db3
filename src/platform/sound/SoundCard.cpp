/*
 * Owns an OpenAL device with its context and runs the voices on it. Both ways of opening go
 * through Context::cardOn, which makes the context current; the voices' OpenAL calls name no
 * context and depend on that.
 */
#include "platform/sound/SoundCard.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include <cstdlib>
#include <utility>

namespace platform {

namespace {

void ignoreComplaint(const char*, int, const char*, int, const char*, ...) {}

/// OpenAL loads ALSA by itself where there is one, so it is looked up rather than linked.
void hushAlsa() {
    // Looked up once and never closed.
    static void* const alsa = dlopen("libasound.so.2", RTLD_LAZY);
    if (!alsa) return;
    using SetHandler = int (*)(decltype(&ignoreComplaint));
    if (auto setHandler = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        setHandler(ignoreComplaint);
}

}

class SoundCard::Context {
public:
    /// Takes the device over.
    static std::unique_ptr<SoundCard> cardOn(ALCdevice* device, const ALCint* attributes) {
        if (!device) return nullptr;
        // A context takes over the closing of the device; if none can be made, the device is
        // closed here.
        if (ALCcontext* context = alcCreateContext(device, attributes))
            return std::unique_ptr<SoundCard>(new SoundCard(std::make_unique<Context>(context)));
        alcCloseDevice(device);
        return nullptr;
    }

    explicit Context(ALCcontext* context) : context_(context) { alcMakeContextCurrent(context_); }
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    ~Context() {
        // Asked for first, because a destroyed context can't name its device. The context must
        // stop being current before it is destroyed, and the device goes last.
        ALCdevice* const opened = device();
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(opened);
    }

    ALCdevice* device() const { return alcGetContextsDevice(context_); }

private:
    ALCcontext* context_;
};

void SoundCard::hushLibraries() {
    // A level already set in the environment is kept.
    setenv("ALSOFT_LOGLEVEL", "0", /*overwrite=*/0);
}

std::unique_ptr<SoundCard> SoundCard::openSpeakers() {
    hushAlsa();
    // Many loud sounds at once are turned down together instead of clipping.
    const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    return Context::cardOn(alcOpenDevice(nullptr), attributes);
}

std::unique_ptr<SoundCard> SoundCard::openLoopback(int rate) {
    // clang-format off
    const ALCint attributes[] = {
        ALC_FREQUENCY, rate,
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
        ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
        ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE,
        0};
    // clang-format on
    return Context::cardOn(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

SoundCard::SoundCard(std::unique_ptr<Context> context) : context_(std::move(context)) {}

// The voices are declared after the context and so are destroyed before it, while their sources
// can still be deleted.
SoundCard::~SoundCard() = default;

void SoundCard::feedVoices() {
    // Removing a voice destroys it, which marks its play complete.
    voices_.remove_if([](Voice& voice) { return !voice.feed(); });
}

void SoundCard::setPaused(bool paused) {
    if (paused)
        alcDevicePauseSOFT(context_->device());
    else
        alcDeviceResumeSOFT(context_->device());
}

void SoundCard::render(std::span<float> samples) {
    // OpenAL counts frames, not samples: 882 samples are 441 frames.
    alcRenderSamplesSOFT(context_->device(), samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

}
