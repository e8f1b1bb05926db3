#include "art/Atoms.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/AtomSkins.h"
#include "platform/Numbers.h"

namespace art {

using namespace platform;

namespace {

/// In game pixels; the outline lies within the radius.
constexpr double radius = 11.6, outline = 0.6;
/// The axis leans to the right and nods toward the player, in radians.
constexpr double lean = 0.36, nod = 0.16;

struct Vector {
    double x, y, z;

    double dot(const Vector& other) const { return x * other.x + y * other.y + z * other.z; }
};

/// Of length 1, with y down and z toward the player.
constexpr Vector toLamp{-0.42, -0.56, 0.714}, toGlint{-0.36, -0.48, 0.8}, toFloor{0.55, 0.8, 0.24};

double unit(double value) {
    return std::clamp(value, 0.0, 1.0);
}

Bitmap makeSkin(C::Gfx kind, int samplesAcross) {
    Bitmap skin(4 * samplesAcross, 2 * samplesAcross);
    skin.draw(drawAtomSkin(kind), Matrix::scaling(skin.width() / 360.0));
    return skin;
}

}

AtomPainter::AtomPainter(C::Gfx kind, double scale)
    : size_(roundHalfUp(atomSize * scale)),
      samplesPerSide_(scale < 2   ? 3
                      : scale < 4 ? 2
                                  : 1),
      skin_(makeSkin(kind, size_ * samplesPerSide_)) {
    const double step = 1.0 * atomSize / (size_ * samplesPerSide_);
    const auto offset = [&](int pixel, int sample) {
        return (pixel * samplesPerSide_ + sample + 0.5) * step - atomSize / 2.0;
    };
    samples_.reserve(std::size_t(size_) * size_ * samplesPerSide_ * samplesPerSide_);
    for (int y = 0; y < size_; ++y)
        for (int x = 0; x < size_; ++x)
            for (int sample = 0; sample < samplesPerSide_ * samplesPerSide_; ++sample)
                samples_.push_back(sampleAt(offset(x, sample % samplesPerSide_), offset(y, sample / samplesPerSide_)));
}

AtomPainter::Sample AtomPainter::sampleAt(double x, double y) const {
    const double distance = std::sqrt(x * x + y * y), samplesPerUnit = 1.0 * size_ * samplesPerSide_ / atomSize;
    const double opacity = unit((radius - distance) * samplesPerUnit + 0.5);
    if (opacity == 0) return {};
    const double body = unit((radius - outline - distance) * samplesPerUnit + 0.5);

    const double reach = std::max(distance, radius - outline);
    const Vector normal{x / reach, y / reach, std::sqrt(unit(1 - distance * distance / (reach * reach)))};
    const double across = normal.x * std::cos(lean) + normal.y * std::sin(lean);
    const double along = normal.y * std::cos(lean) - normal.x * std::sin(lean);
    const double south = along * std::cos(nod) - normal.z * std::sin(nod);
    const double front = along * std::sin(nod) + normal.z * std::cos(nod);
    const double longitude = 0.5 + std::atan2(across, front) / (2 * std::numbers::pi);
    const double latitude = 0.5 + std::asin(std::clamp(south, -1.0, 1.0)) / std::numbers::pi;

    const double diffuse = unit(0.5 + 0.58 * normal.dot(toLamp));
    const double bounced = unit(normal.dot(toFloor)) * (1 - normal.z) * (1 - normal.z);
    const double facing = unit(normal.dot(toGlint));
    const double sheen =
        unit(0.8 * unit((facing - 0.972) / 0.02) + 0.2 * unit((facing - 0.84) / 0.16) + 0.16 * bounced);
    const double lit = unit(0.2 + 0.82 * diffuse + 0.35 * bounced) * (1 - sheen);

    return {float(longitude * skin_.width()), std::min(truncate(latitude * skin_.height()), skin_.height() - 1),
            float(opacity * (body * lit + (1 - body) * 0.2)), float(255 * opacity * body * sheen),
            float(255 * opacity)};
}

Bitmap AtomPainter::paint(double turn) const {
    const int around = skin_.width(), perPixel = samplesPerSide_ * samplesPerSide_;
    const float shift = float((1 - turn + std::floor(turn)) * around), share = 1.0f / float(perPixel);
    Bitmap atom(size_, size_);
    std::uint32_t* pixel = atom.edit(atom.rect());
    for (auto sample = samples_.begin(); sample != samples_.end(); ++pixel) {
        float red = 0, green = 0, blue = 0, opacity = 0;
        for (const auto end = sample + perPixel; sample != end; ++sample) {
            if (sample->opacity == 0) continue;
            const std::uint32_t skin = skin_.row(sample->row)[int(sample->column + shift) % around];
            red += float(skin >> 16 & 0xff) * sample->lit + sample->sheen;
            green += float(skin >> 8 & 0xff) * sample->lit + sample->sheen;
            blue += float(skin & 0xff) * sample->lit + sample->sheen;
            opacity += sample->opacity;
        }
        const auto byte = [&](float sum) { return std::uint32_t(std::min(sum, opacity) * share + 0.5f); };
        *pixel = byte(opacity) << 24 | byte(red) << 16 | byte(green) << 8 | byte(blue);
    }
    return atom;
}

}
