#include "art/Results.h"

#include <string>

#include "art/Lettering.h"

namespace art {
namespace {

using platform::Drawing;
using platform::Path;
using platform::rgb;

// Deep enough for white lettering.
constexpr Rgb sealColours[] = {colour::navy, colour::inkSoft, 0x8a5600, colour::accentDeep};
// In order of rank. The length also decides how many ranks get a medal.
constexpr Rgb medalColours[] = {colour::amber, 0xc3cedc, 0xe5ab7c};

platform::Colour colourOf(Seal seal) {
    // The enumerator's value is the index, so the table must keep the order of Seal and have an
    // entry for each.
    return rgb(sealColours[static_cast<int>(seal)]);
}

}

Drawing drawSeal(Seal seal, double width) {
    const Path tab = Path::roundedRect({-sealIndent, 0, sealIndent + width, sealHeight}, grid::radius, 0, 0, 0);
    return Drawing().fill(tab, colourOf(seal));
}

Drawing drawSealEnd(Seal seal) {
    // It begins under the tab, so that no seam shows between the two.
    return Drawing().fill(Path::polygon({{-2, 0}, {20, 0}, {8, sealHeight}, {-2, sealHeight}}), colourOf(seal));
}

Drawing drawDraggedBlock(platform::Size size) {
    const platform::Rect area{0, 0, size.width, size.height};
    const Path outline = Path::roundedRect(area, grid::radius);
    return Drawing()
        .fill(outline, rgb(colour::accentPale, 0.85))
        .stroke(outline, rgb(colour::accent), 2)
        .text("Drop on another record to compare", lettering::label.coloured(rgb(colour::accentDeep)).centred(),
              area.centre());
}

Drawing drawRank(int rank, platform::Point centre) {
    const bool hasMedal = rank <= std::ssize(medalColours);
    Drawing drawing;
    // Ranks count from 1, so rank 1 takes entry 0; a rank below 1 has no entry.
    if (hasMedal) drawing.fill(Path::circle(centre, 7.5), rgb(medalColours[rank - 1]));
    const platform::TextStyle style{.size = type::small,
                                    .colour = rgb(hasMedal ? colour::navy : colour::inkSoft),
                                    .weight = platform::Weight::Bold};
    return drawing.text(std::to_string(rank), style.centred(), centre);
}

}
