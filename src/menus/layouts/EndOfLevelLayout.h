#pragma once

#include <array>

#include "art/Panels.h"
#include "menus/results/Comparer.h"
#include "menus/results/MenuScreenEndOfLevelRecordBlock.h"
#include "menus/widgets/Button.h"

/// The result, the own block and the buttons in one column, and the other profiles' blocks in a second.
struct EndOfLevelLayout {
    using Rect = platform::Rect;
    using Block = MenuScreenEndOfLevelRecordBlock;
    enum Frame { WithOthers = 1, OwnOnly, WithoutRecords };

    static constexpr double column = 346, secondColumn = 330;
    static constexpr Rect ownArea{12, 156, 322, 100};
    static constexpr Rect otherArea(int index) { return {342, 12 + 108.0 * index, 322, 100}; }

    static constexpr platform::Size sizeOf(int frame) {
        return {frame == WithOthers ? column + secondColumn : column, frame == WithoutRecords ? 228.0 : 340.0};
    }
    static constexpr double buttonsY(int frame) { return sizeOf(frame).height - 72; }
    static constexpr platform::Point comparerCorner(int frame) {
        return {frame == WithOthers ? 30 : 30 - secondColumn / 2, 12};
    }

    platform::Clip& root;
    Label& youhave = root.add<Label>("youhave", Rect{12, 14, 322, 72}, art::lettering::title.centred());
    Decoration& ribbon = root.add<Decoration>(art::drawHintCard({12, 98, 322, 46}));
    Label& welldone = root.add<Label>("welldone", Rect{12, 98, 322, 46}, art::lettering::heading.centred());
    Button& buttonnext =
        root.add<Button>("buttonnext", Rect{12, 0, 206, 60}, "NEXT LEVEL", Button::Style::Primary, art::Symbol::Play);
    Button& buttonmenu = root.add<Button>("buttonmenu", Rect{226, 0, 108, 60}, "MENU");

    Block& myrecords = root.add<Block>("myrecords", ownArea);
    Label& hint = myrecords.add<Label>("hint", Rect{160, 5, 152, 14},
                                       art::lettering::note.sized(art::type::tiny).aligned(platform::Align::Right),
                                       "Press to compare");
    std::array<Block*, 3> otherrecords{&root.frame(WithOthers).add<Block>("otherrecords1", otherArea(0)),
                                       &root.frame(WithOthers).add<Block>("otherrecords2", otherArea(1)),
                                       &root.frame(WithOthers).add<Block>("otherrecords3", otherArea(2))};
    Cover& myowncoverFrame1 = root.add<Cover>("myowncoverFrame1", ownArea);
    Cover& myowncoverFrame2 = root.add<Cover>("myowncoverFrame2", ownArea);
    std::array<Cover*, 3> othercovers{&root.add<Cover>("other1cover", otherArea(0)),
                                      &root.add<Cover>("other2cover", otherArea(1)),
                                      &root.add<Cover>("other3cover", otherArea(2))};
    Comparer& comparer = root.add<Comparer>();
};
