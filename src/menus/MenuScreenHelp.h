/*
 * Declares the help screen, which keeps its pages beside the layout that shows them.
 */
#pragma once

#include <vector>

#include "menus/MenuScreen.h"
#include "menus/help/HelpPages.h"
#include "menus/layouts/HelpLayout.h"

/// The index is frame 1, and its pages follow.
class MenuScreenHelp : public MenuScreen {
public:
    explicit MenuScreenHelp(Shell& app);

    void refresh() override;
    platform::Size size() const override { return HelpLayout::size; }

private:
    void showPage(int place);

    // A page's place fixes both its topic button and its frame, so the order must not change after
    // construction.
    std::vector<HelpPage> pages_ = helpPages();
    HelpLayout layout_{*this};
};
