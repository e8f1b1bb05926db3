#include "app/storage/Storage.h"

#include <algorithm>

#include "platform/Utf8.h"

namespace {

/// Capitals are wide, so the more of them a name has, the shorter it is cut. What the seal shows is plain.
std::string startOfName(const std::string& name) {
    constexpr std::size_t longest = 10;
    const std::u32string start = platform::decodeUtf8(platform::plainLine(name)).substr(0, longest);
    const auto wide = std::ranges::count_if(start, platform::isOwnUpperCase);
    return platform::encodeUtf8(start.substr(0, longest - static_cast<std::size_t>(wide * 0.333333)));
}

}

std::string Storage::getSealOfProfileId(int id) const {
    if (id == ProfileMemory::guestId) return "GUEST";
    const std::string letter = id == 0 ? "A" : id == 1 ? "B" : "C";
    const std::string name = startOfName(memory_.get(ProfileMemory::prefixOf(id) + "name").text());
    return name.empty() ? letter : letter + ": " + name;
}
