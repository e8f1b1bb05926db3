/*
 * Lays out a value field between a minus and a plus button and binds both to one getter, setter
 * and label, so that either button works on the same number.
 */
#include "menus/widgets/Stepper.h"

#include "art/Panels.h"

using namespace platform;

namespace {

Rect valueBox(const Rect& area) {
    // In an area of 100 by 20 the inset is 24, a square button of 20 and a gap of 4, which leaves
    // 52 for the value.
    const double inset = area.height + 4;
    return {inset, 0, area.width - 2 * inset, area.height};
}

}

Stepper::Stepper(const std::string& valueName, const Rect& area)
    : field_(art::drawField(valueBox(area))),
      value_(valueName, valueBox(area), art::lettering::label.centred().fitted()),
      minus_(valueName + "minus", {0, 0, area.height, area.height}, ButtonPlusMinus::Sign::Minus),
      plus_(valueName + "plus", {area.width - area.height, 0, area.height, area.height}, ButtonPlusMinus::Sign::Plus) {
    setPosition(area.topLeft());
    addChild(field_);
    addChild(value_);
    addChild(minus_);
    addChild(plus_);
}

void Stepper::seed(Shell& app, const std::function<int()>& getter, const std::function<void(int)>& setter, Type type) {
    minus_.seed({&app, &value_, getter, setter, type});
    plus_.seed({&app, &value_, getter, setter, type});
}
