#include "platform/paint/Damage.h"

#include <utility>

namespace platform {

void Damage::add(PixelRect area) {
    // Starting on a rectangle costs about as much as painting this many pixels.
    constexpr int pixelsPerRectangle = 1024;
    if (area.isEmpty()) return;
    for (std::size_t i = 0; i < areas_.size();) {
        const PixelRect both = areas_[i].grown(8).intersects(area) ? areas_[i].united(area) : PixelRect{};
        if (both.isEmpty() || both.area() > areas_[i].area() + area.area() + pixelsPerRectangle) {
            ++i;
            continue;
        }
        area = both;
        areas_[i] = areas_.back();
        areas_.pop_back();
        i = 0;
    }
    areas_.push_back(area);
}

std::vector<PixelRect> Damage::take() {
    return std::exchange(areas_, {});
}

}
