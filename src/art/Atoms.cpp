/*
 * Renders an atom as a shaded sphere that can be painted at any turn. The constructor rasterises
 * the map from drawAtomSkin and works out, for each sample of the picture, which place of the map
 * it shows and how much light falls there. paint then only shifts the longitudes, looks up the
 * colours and averages each pixel's samples, so the trigonometry is done once per painter. The
 * light belongs to the samples and not to the skin, which is why it stands still while the
 * markings turn.
 */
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

// A sphere's half circumference is about 1.5 times its diameter, so a skin pixel is roughly the
// size of a sample in the middle of the atom. For 40 samples the skin is 120 by 60.
Bitmap makeSkin(C::Gfx kind, int samplesAcross) {
    const int height = 3 * samplesAcross / 2;
    Bitmap skin(2 * height, height);
    skin.draw(drawAtomSkin(kind), Matrix::scaling(height / 180.0));
    return skin;
}

/// Two channels at a time; the share runs to 256.
std::uint32_t mixed(std::uint32_t from, std::uint32_t to, std::uint32_t share) {
    const auto mix = [&](std::uint32_t mask) {
        return ((from & mask) * (256 - share) + (to & mask) * share) >> 8 & mask;
    };
    return mix(0xff00ff) | mix(0x00ff00);
}

/// Between the skin's pixels, at a place given in 256ths of them. It wraps around from east to west.
std::uint32_t colourAt(const Bitmap& skin, int column, int row) {
    const int west = (column >> 8) % skin.width(), east = west + 1 < skin.width() ? west + 1 : 0;
    const auto along = [&](const std::uint32_t* pixels) { return mixed(pixels[west], pixels[east], column & 0xff); };
    return mixed(along(skin.row(row >> 8)), along(skin.row((row >> 8) + 1)), row & 0xff);
}

int samplesPerSideAt(double scale) {
    if (scale < 2) return 3;
    return scale < 3 ? 2 : 1;
}

}

// The skin is built from size_ and samplesPerSide_, so these must stay declared before skin_ in
// the class.
AtomPainter::AtomPainter(C::Gfx kind, double scale)
    : size_(roundHalfUp(atomSize * scale)),
      samplesPerSide_(samplesPerSideAt(scale)),
      skin_(makeSkin(kind, size_ * samplesPerSide_)) {
    const double step = 1.0 * atomSize / (size_ * samplesPerSide_);
    // The half puts a sample in the middle of its cell: with 3 per side they lie at 1/6, 1/2 and
    // 5/6 of the pixel. The origin is the centre of the atom.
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
    // Falls from 1 to 0 over the width of one sample and is 0.5 exactly on the edge, which smooths
    // the rim even with a single sample per pixel.
    const double opacity = unit((radius - distance) * samplesPerUnit + 0.5);
    if (opacity == 0) return {};
    const double body = unit((radius - outline - distance) * samplesPerUnit + 0.5);

    // Never below the inner radius, so the centre causes no division by zero; in the outline it
    // equals the distance, which keeps the normal at length 1 with z at 0.
    const double reach = std::max(distance, radius - outline);
    const Vector normal{x / reach, y / reach, std::sqrt(unit(1 - distance * distance / (reach * reach)))};
    const double across = normal.x * std::cos(lean) + normal.y * std::sin(lean);
    const double along = normal.y * std::cos(lean) - normal.x * std::sin(lean);
    const double south = along * std::cos(nod) - normal.z * std::sin(nod);
    const double front = along * std::sin(nod) + normal.z * std::cos(nod);
    // The point that faces the player along the tilted axis gets 0.5, the middle of the map, where
    // the emblem is.
    const double longitude = 0.5 + std::atan2(across, front) / (2 * std::numbers::pi);
    const double latitude = 0.5 + std::asin(std::clamp(south, -1.0, 1.0)) / std::numbers::pi;

    const double diffuse = unit(0.5 + 0.58 * normal.dot(toLamp));
    const double bounced = unit(normal.dot(toFloor)) * (1 - normal.z) * (1 - normal.z);
    const double facing = unit(normal.dot(toGlint));
    const double sheen = unit(0.8 * unit((facing - 0.972) / 0.02) + 0.2 * unit((facing - 0.84) / 0.16) + 0.2 * bounced);
    // Taking the sheen's share off the skin's light makes the highlight replace the colour instead
    // of adding to it.
    const double lit = unit(0.24 + 0.81 * diffuse + 0.4 * bounced) * (1 - sheen);

    return {.column = truncate(256 * longitude * skin_.width()),
            .row = truncate(256 * latitude * (skin_.height() - 1.01)),
            .lit = float(opacity * (body * lit + (1 - body) * 0.2)),
            .sheen = float(255 * opacity * body * sheen),
            .opacity = float(255 * opacity)};
}

Bitmap AtomPainter::paint(double turn) const {
    // Only the fraction of the turn counts: 0.25, 1.25 and -0.75 all shift by three quarters of
    // the width. The shift stays positive, as colourAt requires.
    const int shift = truncate(256 * (1 - turn + std::floor(turn)) * skin_.width());
    const int perPixel = samplesPerSide_ * samplesPerSide_;
    const float share = 1.0f / float(perPixel);
    Bitmap atom(size_, size_);
    std::uint32_t* pixel = atom.edit(atom.rect());
    for (auto sample = samples_.begin(); sample != samples_.end(); ++pixel) {
        float red = 0, green = 0, blue = 0, opacity = 0;
        // Relies on the constructor's order, row by row with each pixel's samples together.
        for (const auto end = sample + perPixel; sample != end; ++sample) {
            if (sample->opacity == 0) continue;
            const std::uint32_t skin = colourAt(skin_, sample->column + shift, sample->row);
            red += float(skin >> 16 & 0xff) * sample->lit + sample->sheen;
            green += float(skin >> 8 & 0xff) * sample->lit + sample->sheen;
            blue += float(skin & 0xff) * sample->lit + sample->sheen;
            opacity += sample->opacity;
        }
        // The colours are premultiplied, so none may exceed the opacity. Skipped samples still
        // count in the average, which makes edge pixels partly transparent.
        const auto byte = [&](float sum) { return std::uint32_t(std::min(sum, opacity) * share + 0.5f); };
        *pixel = byte(opacity) << 24 | byte(red) << 16 | byte(green) << 8 | byte(blue);
    }
    return atom;
}

}
