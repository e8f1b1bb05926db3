/*
 * Starts hidden, appears at a given corner, and closes in two steps: a press on the cover dims it,
 * and the next release hides it and calls closed if that is set.
 */
#include "menus/results/Card.h"

#include "platform/Runtime.h"

Card::Card(std::string cardName) : Node(std::move(cardName)) {
    visible = false;
    grouped = true;
}

void Card::showAt(platform::Point corner) {
    setPosition(corner);
    visible = true;
}

void Card::closeOnPressOf(Cover& cover) {
    cover.onPress([this] {
        alpha = 0.5;
        releasing_ = platform::onNextRelease([this](platform::PointerEvent&) {
            alpha = 1;
            visible = false;
            if (closed) closed();
        });
    });
}
