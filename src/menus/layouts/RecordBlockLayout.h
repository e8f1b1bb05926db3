#pragma once

#include <array>

#include "app/storage/LevelRecords.h"
#include "art/Results.h"
#include "menus/widgets/Decoration.h"
#include "menus/widgets/Label.h"

/// A card under its seal, with a titled value for each category in two rows of three.
struct RecordBlockLayout {
    struct Field {
        Label *title, *primary, *secondary;
    };

    RecordBlockLayout(platform::Node& root, platform::Size blockSize);

    /// Without the score, the two values of the lower row share it.
    void arrange(bool withScore);
    void showSeal(std::string_view text, art::Seal look);

    platform::Size size;
    Decoration& card;
    Decoration &sealbgcurve, &sealbg;
    Label& sealtxt;
    Label &emptytxt, &hinttxt;
    platform::Node &titles, &primaries, &secondaries;
    std::array<Field, LevelRecord::categories.size()> fields;
};
