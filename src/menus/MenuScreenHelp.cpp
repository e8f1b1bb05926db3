/*
 * Shows an index of help topics and a page for each, all as frames of one clip. A topic's button
 * opens its page, and the back button returns from a page to the index, or from the index to the
 * main menu.
 */
#include "menus/MenuScreenHelp.h"

#include "menus/Menu.h"
#include "menus/Shell.h"

namespace {

constexpr int indexFrame = 1;

}

MenuScreenHelp::MenuScreenHelp(Shell& app) : MenuScreen(app, "HELP") {
    for (int place = 0; place < std::ssize(pages_); ++place)
        HelpLayout::addTopic(frame(indexFrame), pages_[place], place).onClick([this, place] { showPage(place); });
    layout_.buttonback.onClick([this] {
        if (currentFrame() == indexFrame)
            app_.showScreen(C::MENU_SCREEN_MAIN);
        else
            refresh();
    });
}

// Returns to the index at every show, so a page left open earlier does not reappear.
void MenuScreenHelp::refresh() {
    gotoAndStop(indexFrame);
    layout_.title.setText("What would you like to know?");
    layout_.tip.setText(helpIndexTip());
}

void MenuScreenHelp::showPage(int place) {
    const HelpPage& page = pages_[place];
    // Place 0 is frame 2 and place 3 is frame 5, since the index takes frame 1.
    const int number = indexFrame + 1 + place;
    // A page's picture is painted only if the page is ever read.
    if (frame(number).children().empty()) HelpLayout::fillPage(frame(number), page);
    gotoAndStop(number);
    layout_.title.setText(page.title);
    layout_.tip.setText(page.tip);
}
