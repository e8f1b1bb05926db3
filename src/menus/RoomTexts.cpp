/*
 * Turns rooms, mods and profile labels into short pieces of HTML for the screens. Colour is added
 * last, by tinted, so modLabelHtml escapes its plain text before handing it over.
 */
#include "menus/RoomTexts.h"

#include "app/storage/Profile.h"
#include "art/Theme.h"
#include "platform/Html.h"
#include "rules/Mods.h"
#include "stages/RoomsAndMissions.h"

namespace mark = art::mark;

std::string roomNumberHtml(const Room& room, const Profile& profile) {
    const bool completed = RoomsAndMissions::roomCompletedByProfile(room, profile.progress);
    return tinted("Room " + std::to_string(RoomsAndMissions::getRoomNumber(room.code)),
                  completed ? mark::completed : mark::unfinished);
}

std::string roomModsHtml(const Room& room) {
    if (room.mods.empty()) return {};
    return tinted("[", mark::grey) + tinted(C::makeModStringPresentable(room.mods), mark::darkGrey) +
           tinted("]", mark::grey);
}

bool hasSeveralObjectives(const Room& room) {
    return room.objective.find('&') != std::string_view::npos;
}

std::string modLabelHtml(const Mod& mod) {
    return tinted(platform::escapeHtml("[" + mod.code + ": " + mod.title + "]"), mark::red);
}

std::string shortModStringHtml(std::string_view modStr, std::size_t mostCodes) {
    const auto codes = C::codesOf(modStr);
    if (codes.size() <= mostCodes) return C::makeModStringPresentable(modStr);
    // Two places are given up for the count: 6 codes with mostCodes 5 show 3 and "+3 more". Once
    // codes are left out, mostCodes has to be 3 or more.
    const std::size_t shown = mostCodes - 2;
    // The codes point into modStr, so this difference is the offset of the first one left out; the
    // 1 drops the separator before it.
    const auto length = static_cast<std::size_t>(codes[shown].data() - modStr.data()) - 1;
    return C::makeModStringPresentable(modStr.substr(0, length)) +
           tinted(" +" + std::to_string(codes.size() - shown) + " more", mark::grey);
}

// Returns plain text, whose angle brackets must be escaped before it is used as HTML.
std::string bracketed(const std::string& label) {
    return "< " + label + " >";
}

std::string tinted(std::string_view html, std::uint32_t colour) {
    return platform::colouredHtml(html, platform::rgb(colour));
}
