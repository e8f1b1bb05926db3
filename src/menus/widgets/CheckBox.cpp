/*
 * Draws the box or radio button from ticked_ and the pointer's state; a click leaves ticked_ alone
 * until setTicked() is called.
 */
#include "menus/widgets/CheckBox.h"

using namespace platform;

CheckBox::CheckBox(const std::string& boxName, const Rect& area, std::string_view text, Kind kind)
    : Control(boxName, area), kind_(kind) {
    constexpr double indent = art::tickBoxSide + art::grid::gap;
    cover_.name = boxName + "cover";
    // Centres the box on the height, as the label's middle alignment does for the text.
    box_.y = (area.height - art::tickBoxSide) / 2;
    addChild(box_);
    add<Label>(boxName + "txt", Rect{indent, 0, area.width - indent, area.height},
               art::lettering::body.aligned(VerticalAlign::Middle).wrapped().fitted(), text);
    setTicked(false);
}

void CheckBox::setTicked(bool ticked) {
    ticked_ = ticked;
    redraw();
}

void CheckBox::redraw() {
    box_.setDrawing(kind_ == Kind::Tick ? art::drawTickBox(ticked_, state()) : art::drawRadio(ticked_, state()));
}
