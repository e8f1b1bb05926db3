#pragma once

#include <span>

#include "menus/layouts/ModsPageLayout.h"
#include "menus/settings/SettingsPage.h"
#include "rules/Mods.h"

class ModChoice;
class Shell;

/// The mods catalogue, four to a page. What is switched here holds for games started afterwards.
class ModsPage : public SettingsPage {
public:
    explicit ModsPage(Shell& app);

    void open() override;

private:
    ModChoice& choice() const;
    std::span<const Mod> listedMods() const;
    int pageCount() const;
    /// None beyond the end of the list.
    const Mod* modIn(const ModSlotLayout& slot) const;

    void showPage(int page);
    void reflectChoice();
    void explain(const ModSlotLayout& slot);
    void openMap();

    Shell& app_;
    ModsPageLayout layout_{*this};
    int currentModQuad_ = 0;
};
