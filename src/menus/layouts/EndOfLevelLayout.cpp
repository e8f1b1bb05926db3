/*
 * The constructor adds the widgets to the clip and binds the layout's references to them. The
 * blocks of other profiles go into the `WithOthers` frame, while the rest, their covers included,
 * hang directly on the root. At the end two children are added again to settle what lies on top.
 */
#include "menus/layouts/EndOfLevelLayout.h"

#include "art/Panels.h"

namespace {

// Both end 12 above what follows: the praise at 144, the own block at 256, with the buttons at 268
// when the window is 340 high.
constexpr platform::Rect ownBlockArea{12, 156, 322, 100}, praiseArea{12, 98, 322, 46};

}

// The buttons are created at y 0; `buttonsY` gives their row for the frame that is shown.
EndOfLevelLayout::EndOfLevelLayout(platform::Clip& root)
    : youhave(root.add<Label>("youhave", Rect{12, 14, 322, 72}, art::lettering::title.centred())),
      ribbon(root.add<Decoration>(art::drawHintCard(praiseArea))),
      welldone(root.add<Label>("welldone", praiseArea, art::lettering::heading.centred())),
      buttonnext(root.add<Button>("buttonnext", Rect{12, 0, 206, 60}, "NEXT LEVEL", Button::Style::Primary,
                                  art::Symbol::Play)),
      buttonmenu(root.add<Button>("buttonmenu", Rect{226, 0, 108, 60}, "MENU")),
      myrecords(root.add<Block>("myrecords", ownBlockArea)),
      myowncoverFrame1(root.add<Cover>("myowncoverFrame1", ownBlockArea)),
      myowncoverFrame2(root.add<Cover>("myowncoverFrame2", ownBlockArea)),
      comparer(root.add<Comparer>()) {
    platform::Node& others = root.frame(WithOthers);
    for (std::size_t i = 0; i < otherrecords.size(); ++i) {
        const std::string number = std::to_string(i + 1);
        // The third block starts at 12 + 216 = 228 and ends at 328, which is 12 short of the full
        // height.
        const Rect area{342, 12 + 108.0 * i, 322, 100};
        otherrecords[i] = &others.add<Block>("otherrecords" + number, area);
        othercovers[i] = &root.add<Cover>("other" + number + "cover", area);
    }
    // A cover is dragged over the blocks, and the card lies over everything.
    root.addChild(myowncoverFrame1);
    // Both are already children of the root; adding them again moves them to the end, the comparer
    // last.
    root.addChild(comparer);
}
