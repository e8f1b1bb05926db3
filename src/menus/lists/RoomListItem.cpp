/*
 * Lays out one row of the room list as a heading that can open onto the room's description and
 * rules. The constructor places the parts that stay, then calls collapse() to start closed.
 * expand() and collapse() attach or detach the two body texts, redraw the frame and set height_,
 * on which currentHeight() depends. Texts are filled in only on opening.
 */
#include "menus/lists/RoomListItem.h"

#include <cmath>

#include "app/storage/Profile.h"
#include "art/Panels.h"
#include "menus/RoomTexts.h"
#include "rules/Mods.h"
#include "stages/RoomsAndMissions.h"

using platform::Rect;

namespace {

constexpr double headingHeight = 35, roomIndent = 16;
/// Kept free for the view's scroll indicator.
constexpr double gutter = 10;

std::string ruleLine(const Mod& mod) {
    return modLabelHtml(mod) + " &nbsp; " + platform::escapeHtml(mod.description);
}

std::string rulesHtml(const Room& room) {
    // The room is dressed up as a Mod, so its own rule passes through the same formatting and
    // escaping as the mods listed after it.
    std::string html =
        ruleLine({std::string(room.code), "Room " + std::to_string(RoomsAndMissions::getRoomNumber(room.code)),
                  std::string(room.ruleText.value_or("No special rules apply."))});
    // A code that findMod() does not know adds no line.
    for (const std::string_view code : C::codesOf(room.mods))
        if (const Mod* mod = C::findMod(code)) html += "<br>" + ruleLine(*mod);
    return html;
}

}

// The room is kept by reference and must outlive the row. The first row is recognised by address,
// so listedRoom has to be the element of ROOMS itself, since a copy would get a separator.
RoomListItem::RoomListItem(const Room& listedRoom, double width)
    : Node(std::string(listedRoom.code)),
      room(listedRoom),
      width_(width - gutter),
      top_(&listedRoom == RoomsAndMissions::ROOMS.data() ? 0 : separator),
      completedtxt_(art::drawCompletedMark({width_ - 64, top_ + headingHeight / 2}), "completedtxt"),
      descriptiontxt_("descriptiontxt", {roomIndent, top_ + headingHeight + 10, width_ - 2 * roomIndent, 0},
                      art::lettering::label.wrapped()),
      modtxt_("modtxt", {roomIndent, 0, width_ - 2 * roomIndent, 0},
              art::lettering::paragraph.sized(art::type::small)) {
    constexpr auto middle = platform::VerticalAlign::Middle;
    addChild(frame_);
    add<Label>("roomtxt", Rect{roomIndent, top_, 100, headingHeight}, art::lettering::strong.aligned(middle),
               "ROOM " + std::to_string(RoomsAndMissions::getRoomNumber(room.code)));
    add<Label>("objectivetxt", Rect{128, top_, 400, headingHeight}, art::lettering::body.aligned(middle),
               room.objective);
    addChild(completedtxt_);
    collapse();
}

void RoomListItem::expand() {
    descriptiontxt_.setText(room.description);
    modtxt_.setHtml(rulesHtml(room));
    // The description must have its text by now, because its measured height decides where the
    // rules begin.
    modtxt_.y = descriptiontxt_.y + descriptiontxt_.textHeight() + 10;
    addChild(descriptiontxt_);
    addChild(modtxt_);
    height_ = std::floor(modtxt_.y - top_ + modtxt_.textHeight() + 12);
    frame_.setDrawing(art::drawOpenRow({0, top_, width_, height_}, headingHeight));
}

void RoomListItem::collapse() {
    descriptiontxt_.removeFromParent();
    modtxt_.removeFromParent();
    height_ = headingHeight;
    // With top_ at 2 the rule lies at 2 + 35 + 1 = 38, just beyond currentHeight(), which is 37.
    const double below = top_ + height_ + separator / 2;
    frame_.setDrawing(art::drawRule({roomIndent, below}, {width_ - gutter, below}));
}

void RoomListItem::determineIfCompleted(const Profile& profile) {
    completedtxt_.visible = RoomsAndMissions::roomCompletedByProfile(room, profile.progress);
}
