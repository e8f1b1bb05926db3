/*
 * Places the controls of the audio page around the list of events. Two volume columns and the mute
 * box share the top row, the list starts below them at 105, and the paging buttons sit at the
 * height of the settings footer.
 */
#pragma once

#include "art/Panels.h"
#include "menus/layouts/SettingsLayout.h"
#include "menus/widgets/Button.h"
#include "menus/widgets/CheckBox.h"
#include "menus/widgets/Stepper.h"

/* The name is the stem for all three nodes: "sfxvol" gives "sfxvoltxt", "sfxvol" and
   "coversfxvolshortcut". */
struct VolumeLayout {
    using Rect = platform::Rect;

    platform::Node& root;
    std::string name;
    std::string_view title;
    double left;
    Label& caption = root.add<Label>(name + "txt", Rect{left, 46, 188, 14}, art::lettering::caption.centred(), title);
    Stepper& stepper = root.add<Stepper>(name, Rect{left, 62, 188, 34});
    /* Has to be declared after stepper, whose value area gives it its place. */
    Cover& shortcut = root.add<Cover>("cover" + name + "shortcut", stepper.valueArea());
};

struct AudioPageLayout {
    using Rect = platform::Rect;
    static constexpr platform::Point eventList{0, 105};

    platform::Node& root;
    /* The columns are 188 wide: this one ends at 198, and the next starts 8 further on, at 206. */
    VolumeLayout sfxvol{root, "sfxvol", "SOUND EFFECTS", 10};
    VolumeLayout musicvol{root, "musicvol", "MUSIC", 206};
    CheckBox& checkboxmute = root.add<CheckBox>("checkboxmute", Rect{410, 62, 180, 34}, "Mute all sound (M)");
    CheckBox& checkboxinsanityprevention =
        root.add<CheckBox>("checkboxinsanityprevention", Rect{14, 344, 560, 34},
                           "Insanity prevention: atoms shut in a small space bounce in silence");

    Label& hint = root.add<Label>("eventlisthint", Rect{140, SettingsLayout::footer, 240, 40},
                                  art::lettering::note.centred(), "Click an event to choose its sounds.");
    Button& buttongoleft = root.add<Button>("buttongoleft", Rect{388, SettingsLayout::footer, 96, 40}, "<");
    Button& buttongoright = root.add<Button>("buttongoright", Rect{492, SettingsLayout::footer, 96, 40}, ">");
};
