/*
 * Steps a bounded whole number while the button is held, at a growing pace. startHold() copies the
 * stored value into currentValue_ and steps once, repeat() steps again whenever the delay has
 * passed, and endHold() stores the result. Until then only the field shows the change, except for
 * the music volume, which is stored at every step.
 */
#include "menus/widgets/ButtonPlusMinus.h"

#include <algorithm>

#include "menus/Shell.h"
#include "platform/Runtime.h"

using platform::Millis;

namespace {

// Without a section, storing the value applies no configuration.
struct Range {
    int least, most;
    const char* unit;
    bool isVolume;
    std::optional<C::ConfigSection> section;
};

/// In the order of the types.
constexpr Range ranges[] = {
    {-500, 500, "", false, C::CONFIG_SECTION_GRAPHICS},
    {1, 120, " FPS", false, C::CONFIG_SECTION_GRAPHICS},
    {0, 100, "%", true, C::CONFIG_SECTION_AUDIO_BASIC},
    {0, 100, "%", true, C::CONFIG_SECTION_AUDIO_BASIC},
    {1, 200, "%", true, std::nullopt},
};

const Range& rangeOf(ButtonPlusMinus::Type type) {
    return ranges[static_cast<int>(type)];
}

constexpr Millis repeatDelay = 200;
constexpr int ticksToDoubleStep = 10, ticksToTopSpeed = 20;
/// Quiet volumes go in single steps, louder ones in fives.
constexpr int lastFineVolume = 25, coarseStep = 5;

}

ButtonPlusMinus::ButtonPlusMinus(std::string buttonName, const platform::Rect& area, Sign sign)
    : Button(std::move(buttonName), area, sign == Sign::Plus ? "+" : "-"), dir_(sign == Sign::Plus ? 1 : -1) {}

void ButtonPlusMinus::seed(Binding binding) {
    binding_ = std::move(binding);
    onHold([this] { startHold(); }, [this] { endHold(); });
    // One button of a pair is enough to fill a shared field.
    if (dir_ > 0) reflectCurrentValue();
}

void ButtonPlusMinus::reflectCurrentValue() {
    showValue(binding_.getter());
}

void ButtonPlusMinus::startHold() {
    currentValue_ = binding_.getter();
    ticks_ = 0;
    step();
    repeating_ = platform::onFrame([this] { repeat(); });
}

void ButtonPlusMinus::repeat() {
    // The first two repeats each wait 200 ms, the third to the twenty-first 50 and later ones 10,
    // as far as the frame rate allows.
    if (platform::clockMs() <= lastTimeGiven_ + repeatDelay) return;
    step();
    // Dating the step back brings the next one forward.
    if (ticks_ == ticksToTopSpeed)
        lastTimeGiven_ -= 190;
    else if (++ticks_ > 1)
        lastTimeGiven_ -= 150;
}

void ButtonPlusMinus::step() {
    const Range& range = rangeOf(binding_.type);
    // 25 goes up to 30 but down to 24, and 30 goes down to 25.
    const bool coarse =
        range.isVolume && (currentValue_ > lastFineVolume || (currentValue_ == lastFineVolume && dir_ > 0));
    const int haste = ticks_ >= ticksToTopSpeed ? 4 : ticks_ >= ticksToDoubleStep ? 2 : 1;

    // Wide enough that a stored value near the limits of int cannot overflow before the clamp.
    long long value = static_cast<long long>(currentValue_) + dir_ * (coarse ? coarseStep : 1) * haste;
    // A volume step may not end between 25 and 30: at double speed 24 + 2 becomes 30, and 32 - 5
    // becomes 25.
    if (range.isVolume && value > lastFineVolume && value < lastFineVolume + coarseStep)
        value = dir_ > 0 ? lastFineVolume + coarseStep : lastFineVolume;
    currentValue_ = static_cast<int>(std::clamp<long long>(value, range.least, range.most));

    showValue(currentValue_);
    lastTimeGiven_ = platform::clockMs();
    // The music is playing, so the player can set it by ear.
    if (binding_.type == Type::MusicVolume) store();
}

void ButtonPlusMinus::endHold() {
    repeating_.stop();
    store();
}

void ButtonPlusMinus::showValue(int value) {
    binding_.valueField->setText(std::to_string(value) + rangeOf(binding_.type).unit);
}

void ButtonPlusMinus::store() {
    binding_.setter(currentValue_);
    if (const auto section = rangeOf(binding_.type).section) binding_.app->reflectProfileConfig(*section);
}
