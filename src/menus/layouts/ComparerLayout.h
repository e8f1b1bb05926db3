#pragma once

#include <array>

#include "app/storage/LevelRecords.h"
#include "menus/widgets/Cover.h"
#include "menus/widgets/Decoration.h"
#include "menus/widgets/Label.h"

/// The two names over a row for each category. A legend lies to their right, and is slid in by the foot.
struct ComparerLayout {
    static constexpr platform::Size size{616, 316};

    struct Side {
        Label *value, *fast, *game;
    };
    struct Row {
        Side my, his;
        Label* difference;
    };

    explicit ComparerLayout(platform::Node& root);

    Decoration& card;
    Cover& cover;
    platform::Node& window;
    platform::Node& content;
    Decoration& ruling;
    Label &myname, &hisname, &lvl;
    Cover& contentCover;
    std::array<Row, LevelRecord::categories.size()> rows;
};
