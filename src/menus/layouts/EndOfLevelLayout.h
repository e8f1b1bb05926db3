/*
 * The window has three forms, numbered by `Frame`, and the static functions derive its size, the
 * row of the buttons and the comparer's corner from that number. The widgets are created once by
 * the constructor and reached through the references and pointers kept here.
 */
#pragma once

#include <array>

#include "menus/results/Comparer.h"
#include "menus/results/MenuScreenEndOfLevelRecordBlock.h"
#include "menus/widgets/Button.h"

/// The result, the own block and the buttons in one column, and the other profiles' blocks in a second.
struct EndOfLevelLayout {
    using Rect = platform::Rect;
    using Block = MenuScreenEndOfLevelRecordBlock;
    enum Frame { WithOthers = 1, OwnOnly, WithoutRecords };

    static constexpr double column = 346, secondColumn = 330;

    // `WithOthers` gives 676 by 340, `OwnOnly` 346 by 340, and `WithoutRecords` 346 by 228.
    static constexpr platform::Size sizeOf(int frame) {
        return {frame == WithOthers ? column + secondColumn : column, frame == WithoutRecords ? 228.0 : 340.0};
    }
    static constexpr double buttonsY(int frame) { return sizeOf(frame).height - 72; }
    // Without the second column the corner moves left by half of it, to -135. That keeps it 308
    // left of the window's middle in both widths.
    static constexpr platform::Point comparerCorner(int frame) {
        return {frame == WithOthers ? 30 : 30 - secondColumn / 2, 12};
    }

    explicit EndOfLevelLayout(platform::Clip& root);

    Label& youhave;
    Decoration& ribbon;
    Label& welldone;
    Button &buttonnext, &buttonmenu;
    Block& myrecords;
    std::array<Block*, 3> otherrecords{};
    Cover &myowncoverFrame1, &myowncoverFrame2;
    std::array<Cover*, 3> othercovers{};
    Comparer& comparer;
};
