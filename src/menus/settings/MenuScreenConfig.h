#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "menus/MenuScreen.h"
#include "menus/layouts/SettingsLayout.h"

class AudioPage;
class RecommendedOffer;
class SettingsPage;
struct OptionTable;

/// The settings: a root page that leads to five sections of one or more pages each.
class MenuScreenConfig : public MenuScreen {
public:
    explicit MenuScreenConfig(Shell& app);

    /// Shows the root page.
    void refresh() override;
    platform::Size size() const override { return SettingsLayout::size; }
    /// For the mute key.
    void reflectMuteButton();

    /// The running game needs new pictures. Enter and Escape do nothing meanwhile, so that BACK is sure to see to it.
    bool rebuildGraphics = false;

private:
    struct Section {
        std::string_view button;
        std::string_view label;
        std::string_view title;
        std::string_view summary;
        int firstFrame;
    };
    /// It is made when it is first opened, since it needs a profile.
    using PageMaker = std::function<SettingsPage&(platform::Node& holder)>;
    struct Page {
        std::string_view title;
        std::string_view topic;
        PageMaker make;
        SettingsPage* made = nullptr;
    };

    void addSection(int index, const Section& section);
    void addOptionPages(const Section& section, std::vector<OptionTable> tables);
    void openPage(int frameNumber);
    void showHeading(std::string_view title, std::string_view topic);
    void back();

    SettingsLayout layout_{*this};
    RecommendedOffer& offer_;
    /// By frame.
    std::map<int, Page> pages_;
    AudioPage* audioPage_ = nullptr;
};
