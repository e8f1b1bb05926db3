/*
 * Builds the rows of all missions once and afterwards only restacks them to suit a profile. The
 * constructor makes a title whenever the mods change from one mission to the next, and measures
 * each row's height as it goes. `update` then sets the completion marks, hides secret missions and
 * closes the gaps they leave. Until it has run, the rows have no places and the list's height is
 * 0.
 */
#include "menus/lists/MissionList.h"

#include "app/storage/Profile.h"
#include "art/Panels.h"
#include "menus/RoomTexts.h"
#include "menus/widgets/Label.h"
#include "rules/Mods.h"
#include "stages/RoomsAndMissions.h"

using platform::Rect;
namespace mark = art::mark;

namespace {

constexpr double titleHeight = 50, indent = 16;
// In the order of Mission::Grade from Bronze on, since the grade's distance from Bronze is the
// index.
constexpr const char* gradeNames[] = {"Bronze", "Silver", "Gold", "Zorv"};

// No mods make a regular game, a known preset goes by its title, and other mods are shown as their
// string.
std::string groupHtml(std::string_view mods) {
    if (mods.empty()) return tinted("Regular game", mark::red) + " " + tinted("(no mods)", mark::midGrey);
    const auto title = C::getPresetTitle(mods);
    return title ? tinted(platform::escapeHtml(*title), mark::blue) : tinted(mods, mark::purple);
}

}

MissionList::MissionList(double width) : ScrollContent("missionlist"), width_(width) {
    for (const Mission& mission : RoomsAndMissions::MISSIONS) {
        // Only neighbours are compared, so missions with the same mods must stand together or they
        // get a second title. The last row is a mission's here, because a title is followed at
        // once by its first mission.
        if (rows_.empty() || rows_.back().mission->mods != mission.mods) rows_.push_back(makeTitleRow(mission));
        rows_.push_back(makeMissionRow(mission));
    }
}

MissionList::Row MissionList::makeTitleRow(const Mission& first) {
    const Rect band{6, 10, width_ - 18, 34};
    Node& row = add<Node>();
    row.add<Decoration>(art::drawRowStripe(band));
    row.add<Label>("titletxt", Rect{indent, band.y, width_ - 3 * indent, band.height},
                   art::lettering::strong.aligned(platform::VerticalAlign::Middle).fitted())
        .setHtml(tinted("Missions for:", mark::midGrey) + " " + groupHtml(first.mods));
    return {&row, titleHeight};
}

MissionList::Row MissionList::makeMissionRow(const Mission& mission) {
    const int grade = static_cast<int>(mission.grade) - static_cast<int>(Mission::Grade::Bronze);
    const art::Rgb metal = mark::grades[grade];
    Node& row = add<Node>(std::string(mission.id));
    row.add<Label>("difficultytxt", Rect{46, 4, 80, 0}, art::lettering::label.weighted(platform::Weight::ExtraBold))
        .setHtml(tinted(gradeNames[grade], metal) + " ");
    Label& desctxt = row.add<Label>("desctxt", Rect{128, 4, 400, 0}, art::lettering::body.wrapped());
    desctxt.setHtml(tinted("+", metal) + " " + mission.objective());

    // Measured after the text is set, as it may wrap: a text 40 high gives 4 + 20 = 24, and the
    // medal and mark are centred on that.
    const double middle = desctxt.y + desctxt.textHeight() / 2;
    row.add<Decoration>(art::drawMedal({indent + 10, middle}, metal));
    Node& completedMark = row.add<Decoration>(art::drawCompletedMark({width_ - 74, middle}), "completedtxt");
    // Keeps the address of the mission, which is why the loop in the constructor goes by
    // reference.
    return {&row, desctxt.y + desctxt.textHeight() + 13, &mission, &completedMark};
}

void MissionList::update(const Profile& profile) {
    height_ = 0;
    bool hideNext = false;
    for (const Row& row : rows_) {
        if (row.mission) {
            row.completedMark->visible = RoomsAndMissions::missionCompletedByProfile(*row.mission, profile.progress);
            // A Zorv row stays hidden behind an unfinished Gold one even if it is completed
            // itself.
            row.node->visible = !(hideNext && row.mission->grade == Mission::Grade::Zorv);
        }
        // Set anew in each row, so it reaches only the very next one, and a title row clears it.
        // It reads the mark that was updated just above.
        hideNext = row.mission && row.mission->grade == Mission::Grade::Gold && !row.completedMark->visible;
        row.node->y = height_;
        // A hidden row adds no height, so the next row takes its y.
        if (row.node->visible) height_ += row.height;
    }
}
