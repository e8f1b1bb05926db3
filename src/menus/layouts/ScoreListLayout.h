#pragma once

#include "menus/widgets/Cover.h"
#include "menus/widgets/Label.h"

/// One high-score table: a title over fifteen rows in three columns.
struct ScoreListLayout {
    static constexpr double width = 424, titleHeight = 28, rowPitch = 19.0666666;

    /// The card with its stripes and ranks, which lies below the highlight bar.
    static platform::Drawing drawCard(platform::Point corner);

    ScoreListLayout(platform::Node& root, platform::Point corner, const std::string& columnPrefix,
                    const std::string& titleName, const std::string& coverName);

    Label &title, &scores, &names, &levels;
    Cover& cover;
};
