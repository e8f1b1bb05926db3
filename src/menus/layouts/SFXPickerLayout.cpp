/*
 * Draws the fixed parts of the sound picker and makes the pieces that its member initialisers ask
 * for. The window and the hint are built by static functions, which need nothing from the
 * half-built layout. The radio buttons go into `screen`, which must exist by then.
 */
#include "menus/layouts/SFXPickerLayout.h"

#include "shared/Constants.h"

using platform::Node;

Node& SFXPickerLayout::addWindow(Node& parent) {
    auto& window = parent.add<platform::Shape>(art::drawWindow(size, "SOUNDS"));
    // Centres the content across the game, so the border is taken off the left. Down the game it
    // is the content together with its title bar that is centred.
    window.setPosition({(C::GAME_WIDTH - size.width) / 2 - art::windowBorder,
                        (C::GAME_HEIGHT - size.height - art::titleBarHeight) / 2});

    const auto caption = art::lettering::caption.coloured(platform::rgb(art::colour::onNavy)).aligned(Row::middle);
    const platform::Point band{listCard.x, listCard.y + bandHeight / 2};
    platform::Drawing surfaces = art::drawHeadedCard(listCard, bandHeight);
    surfaces.text("FILE", caption, band + platform::Point{Row::nameArea.x, 0})
        .text("LENGTH", caption.aligned(platform::Align::Right), band + platform::Point{Row::lengthArea.right(), 0})
        .text("PLAY", caption.centred(), band + platform::Point{Row::listenArea.centre().x, 0})
        .add(art::drawCard(eventCard))
        .add(art::drawRule({eventCard.x + 12, 81.5}, {eventCard.right() - 12, 81.5}))
        .add(art::drawField(volumeField));

    auto& inside = window.add<platform::Shape>(std::move(surfaces));
    // Shifts the origin past the frame, so that all places in the layout count from the content's
    // corner.
    inside.setPosition({art::windowBorder, art::titleBarHeight});
    return inside;
}

Node& SFXPickerLayout::addHint(Node& parent) {
    auto& card = parent.add<Decoration>(art::drawHintCard(modeArea));
    card.add<Label>("txthint", modeArea.grown(-18), art::lettering::small.wrapped().aligned(Row::middle),
                    "Select a sound to use it for this event, or several for variety.\n\n"
                    "To hear one without selecting it, press the arrow beside it.");
    return card;
}

CheckBox* SFXPickerLayout::addRadio(int number, std::string_view text) {
    // Numbers start at 1: in the mode area at y 176, radio 2 gets y 176 + 10 + 36 = 222.
    const Rect area{modeArea.x + 10, modeArea.y + 10 + 36 * (number - 1), modeArea.width - 16, 36};
    return &screen.add<CheckBox>("radio" + std::to_string(number), area, text, CheckBox::Kind::Radio);
}
