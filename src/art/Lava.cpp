#include "art/Lava.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>

#include "platform/paint/Pixels.h"
#include "shared/Constants.h"

namespace art {

using platform::Bitmap;
using platform::Colour;
using platform::PixelRect;

namespace {

/// The pattern repeats every four cells each way, which is more than the eye follows across a pool.
constexpr int tileWidth = 4 * C::CELL_WIDTH, tileHeight = 4 * C::CELL_HEIGHT;
constexpr int crustSteps = 8;
constexpr double crustStepSeconds = 0.8;
/// Game pixels a second, of the slow and of the fast glowing streaks of flowing lava.
constexpr double bodyPace = 14, streakPace = 30;
/// Game pixels of darker, cooler melt along a bank.
constexpr int bankDepth = 3;
/// How much the coolest and the hottest melt hide of what lies under them.
constexpr double filmOpacity = 0.16, hotOpacity = 0.88;
/// The crust's flakes hide most, but not all, of what lies under them.
constexpr double flakeOpacity = 0.85;

/// Value noise on a lattice that repeats in space and in time, so that what it makes tiles and loops.
class LoopingNoise {
public:
    LoopingNoise(int columns, int rows, int steps, std::uint32_t salt)
        : columns_(columns), rows_(rows), steps_(steps), values_(std::size_t(columns) * rows * steps) {
        for (std::size_t index = 0; index < values_.size(); ++index) {
            std::uint32_t mixed = static_cast<std::uint32_t>(index) * 0x9e3779b9u ^ salt * 0x85ebca6bu;
            mixed ^= mixed >> 15, mixed *= 0x2c1b3c6du, mixed ^= mixed >> 12, mixed *= 0x297a2d39u,
                mixed ^= mixed >> 15;
            values_[index] = static_cast<float>(mixed >> 8) / static_cast<float>(1 << 24);
        }
    }

    /// In lattice units; 0 to 1.
    double at(double x, double y, double t = 0) const {
        const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y)),
                  t0 = static_cast<int>(std::floor(t));
        const double fx = smooth(x - x0), fy = smooth(y - y0), ft = smooth(t - t0);
        const auto corner = [&](int dx, int dy, int dt) {
            return values_[(std::size_t(wrap(t0 + dt, steps_)) * rows_ + wrap(y0 + dy, rows_)) * columns_ +
                           wrap(x0 + dx, columns_)];
        };
        const auto plane = [&](int dt) {
            return std::lerp(std::lerp(corner(0, 0, dt), corner(1, 0, dt), fx),
                             std::lerp(corner(0, 1, dt), corner(1, 1, dt), fx), fy);
        };
        return std::lerp(plane(0), plane(1), ft);
    }

private:
    static int wrap(int value, int period) { return ((value % period) + period) % period; }
    static double smooth(double share) { return share * share * (3 - 2 * share); }

    int columns_, rows_, steps_;
    std::vector<float> values_;
};

/// Octaves of noise, each of twice the detail and half the weight of the one before.
class Turbulence {
public:
    /// Lattice cells across one tile in the first octave, and steps over one loop.
    Turbulence(int columns, int rows, int steps, int octaves, std::uint32_t salt)
        : columns_(columns), rows_(rows), steps_(steps) {
        for (int octave = 0; octave < octaves; ++octave)
            octaves_.emplace_back(columns << octave, rows << octave, steps, salt + 17 * octave);
    }

    /// Where x and y run over the tile from 0 to 1 and t over the loop from 0 to 1.
    double at(double x, double y, double t = 0) const {
        double sum = 0, weight = 1, total = 0;
        for (std::size_t octave = 0; octave < octaves_.size(); ++octave) {
            sum += weight * octaves_[octave].at(x * (columns_ << octave), y * (rows_ << octave), t * steps_);
            total += weight;
            weight *= 0.5;
        }
        return sum / total;
    }

private:
    int columns_, rows_, steps_;
    std::vector<LoopingNoise> octaves_;
};

double ridgeOf(double noise) {
    return 1 - std::abs(2 * noise - 1);
}

double rise(double from, double to, double value) {
    const double share = std::clamp((value - from) / (to - from), 0.0, 1.0);
    return share * share * (3 - 2 * share);
}

/// From cold crust at 0 to white heat at 1.
Colour glowing(double heat) {
    struct Stop {
        double heat;
        Colour colour;
    };
    static constexpr Stop ramp[] = {
        {0.00, platform::rgb(0x1a0604)}, {0.16, platform::rgb(0x3b0c06)}, {0.32, platform::rgb(0x7c1a08)},
        {0.50, platform::rgb(0xc9330b)}, {0.66, platform::rgb(0xf26612)}, {0.80, platform::rgb(0xffa024)},
        {0.92, platform::rgb(0xffd65c)}, {1.00, platform::rgb(0xfff5c8)},
    };
    const double clamped = std::clamp(heat, 0.0, 1.0);
    const Stop* above =
        std::find_if(std::begin(ramp), std::end(ramp), [&](const Stop& stop) { return stop.heat >= clamped; });
    if (above == std::begin(ramp)) return above->colour;
    const Stop* below = above - 1;
    return below->colour.mixed(above->colour, (clamped - below->heat) / (above->heat - below->heat));
}

/// Over the zone's own tint: cool crust is a thin film that the wall and floor show through, and only the hottest
/// melt hides much of what lies under it.
Colour molten(double heat) {
    return glowing(heat).withAlpha(filmOpacity * rise(0.1, 0.5, heat) +
                                   (hotOpacity - filmOpacity) * rise(0.7, 0.95, heat));
}

Colour dimmed(Colour colour, double glow) {
    return colour.withAlpha(colour.a / 255.0 * glow);
}

/// A field of values over one tile, worked out coarsely and then read smoothly at the render scale, with the tile's
/// edges joining the opposite ones.
class Field {
public:
    Field(int scale, const std::function<double(double x, double y)>& value)
        : width_(tileWidth * scale), height_(tileHeight * scale), values_(std::size_t(width_) * height_) {
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                values_[std::size_t(y) * width_ + x] =
                    static_cast<float>(value((x + 0.5) / width_, (y + 0.5) / height_));
    }

    Bitmap paint(int renderScale, const std::function<Colour(double)>& colour) const {
        const double step = 1.0 * width_ / (tileWidth * renderScale);
        return Bitmap::shaded(tileWidth * renderScale, tileHeight * renderScale, [&](int x, int y) {
            const double u = (x + 0.5) * step - 0.5, v = (y + 0.5) * step - 0.5;
            const int x0 = static_cast<int>(std::floor(u)), y0 = static_cast<int>(std::floor(v));
            const double fx = u - x0, fy = v - y0;
            const auto at = [&](int dx, int dy) {
                const int column = (x0 + dx + width_) % width_, row = (y0 + dy + height_) % height_;
                return values_[std::size_t(row) * width_ + column];
            };
            return colour(std::lerp(std::lerp(at(0, 0), at(1, 0), fx), std::lerp(at(0, 1), at(1, 1), fx), fy));
        });
    }

private:
    int width_, height_;
    std::vector<float> values_;
};

/// Plates of dark crust, and between them cracks that glow, widen and fade as the melt below heaves.
Bitmap crustAt(int step, int fieldScale, int renderScale, double glow) {
    const Turbulence seams(tileWidth / 24, tileHeight / 24, crustSteps, 3, 11);
    const Turbulence grain(tileWidth / 8, tileHeight / 8, 1, 2, 23);
    const Turbulence heave(2, 2, crustSteps, 1, 37);
    const double t = 1.0 * step / crustSteps;
    const Field field(fieldScale, [&](double x, double y) {
        const double ridge = ridgeOf(seams.at(x, y, t)), swell = heave.at(x, y, t);
        const double crack = rise(0.87 - 0.06 * swell, 0.985, ridge), ember = rise(0.6, 0.9, ridge);
        return 0.06 + 0.16 * grain.at(x, y) + 0.16 * ember + crack * (0.46 + 0.3 * swell);
    });
    return field.paint(renderScale, [glow](double heat) { return dimmed(molten(heat), glow); });
}

/// Thin threads of white heat, see-through elsewhere, drawn out along the flow over the crust that all lava shares,
/// so that a run of lava is one body whatever flows in it.
Bitmap streaksOf(LavaFlow flow, int fieldScale, int renderScale, std::uint32_t salt, double glow) {
    const bool east = flow == LavaFlow::East;
    const Turbulence threads = east ? Turbulence(2, 10, 1, 2, salt) : Turbulence(14, 2, 1, 2, salt);
    const Turbulence breaks = east ? Turbulence(6, 4, 1, 1, salt + 12) : Turbulence(5, 6, 1, 1, salt + 12);
    const Field field(fieldScale, [&](double x, double y) {
        return rise(0.9, 0.99, ridgeOf(threads.at(x, y))) * rise(0.4, 0.7, breaks.at(x, y));
    });
    return field.paint(renderScale, [glow](double strength) {
        return glowing(0.8 + 0.15 * strength).withAlpha(0.45 * strength * glow);
    });
}

std::uint32_t hashed(std::uint32_t value) {
    value ^= value >> 16, value *= 0x7feb352du, value ^= value >> 15, value *= 0x846ca68bu, value ^= value >> 16;
    return value;
}

/// 0 to 1, the same for the same numbers.
double scattered(int column, int row, std::uint32_t salt, int which) {
    const std::uint32_t key = static_cast<std::uint32_t>(column) * 73856093u ^
                              static_cast<std::uint32_t>(row) * 19349663u ^ salt * 83492791u ^
                              static_cast<std::uint32_t>(which) * 2654435761u;
    return (hashed(key) >> 8) / static_cast<double>(1 << 24);
}

/// Flakes of dark crust adrift on the melt, two to a cell, so that lava is known by them on every floor and by
/// every eye, also where little of its glow shows. They are dark, so that wall and floor stay almost as far apart
/// under them as beside them, and a little of what lies under them still shows.
Bitmap flakesOf(int renderScale, std::uint32_t salt, double glow) {
    // One flake somewhere within each half of a cell, so that every cell has its share and none has many.
    constexpr int blockWidth = C::CELL_WIDTH / 2, blockHeight = C::CELL_HEIGHT;
    constexpr int columns = tileWidth / blockWidth, rows = tileHeight / blockHeight;
    constexpr double margin = 4;
    struct Flake {
        double x, y, length, width, turn, phase;
    };
    std::vector<Flake> flakes;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const auto at = [&](int which) { return scattered(column, row, salt, which); };
            const double length = 2.9 + 1.7 * at(2);
            flakes.push_back({column * blockWidth + margin + at(0) * (blockWidth - 2 * margin),
                              row * blockHeight + margin + at(1) * (blockHeight - 2 * margin), length,
                              length * (0.5 + 0.2 * at(3)), at(4) * std::numbers::pi, at(5) * 2 * std::numbers::pi});
        }
    const double s = renderScale;
    return Bitmap::shaded(tileWidth * renderScale, tileHeight * renderScale, [&](int px, int py) {
        const double x = (px + 0.5) / s, y = (py + 0.5) / s;
        const int column = static_cast<int>(x / blockWidth), row = static_cast<int>(y / blockHeight);
        double cover = 0, ember = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const Flake& flake =
                    flakes[std::size_t((row + dy + rows) % rows) * columns + (column + dx + columns) % columns];
                // The tile repeats, so a flake near one edge also reaches over the opposite one.
                double ox = x - flake.x, oy = y - flake.y;
                ox -= std::round(ox / tileWidth) * tileWidth, oy -= std::round(oy / tileHeight) * tileHeight;
                const double along = ox * std::cos(flake.turn) + oy * std::sin(flake.turn);
                const double across = -ox * std::sin(flake.turn) + oy * std::cos(flake.turn);
                const double angle = std::atan2(across / flake.width, along / flake.length);
                // An ellipse with a ragged outline, in its own units: 1 on the edge.
                const double reach =
                    std::hypot(along / flake.length, across / flake.width) /
                    (1 + 0.12 * std::sin(3 * angle + flake.phase) + 0.07 * std::sin(7 * angle - flake.phase));
                // A pixel's width of soft edge at any scale, measured across the narrow way.
                const double beyond = (reach - 1) * flake.width * s;
                cover = std::max(cover, std::clamp(0.5 - beyond, 0.0, 1.0));
                // The melt glows in a thin line where it meets the cold crust.
                ember = std::max(ember, std::clamp(1 - std::abs(beyond / s - 0.35) / 0.5, 0.0, 1.0));
            }
        const Colour rim = glowing(0.8).withAlpha(0.6 * glow * ember * (1 - cover));
        const Colour crust = platform::rgb(0x1c0805).withAlpha(flakeOpacity * cover);
        return crust.a >= rim.a ? crust : rim;
    });
}

/// Moves the pixels at (x, y) that far toward those of an area of the tile, opacity and all, so that a film fades
/// into the next without growing denser on the way.
void mixInto(Bitmap& layer, const Bitmap& tile, const PixelRect& area, int x, int y, double share) {
    const PixelRect target = PixelRect{x, y, area.width, area.height}.intersected(layer.rect());
    if (target.isEmpty()) return;
    const int weight = static_cast<int>(share * 256 + 0.5);
    std::uint32_t* first = layer.edit(target);
    for (int row = 0; row < target.height; ++row) {
        std::uint32_t* pixel = first + std::size_t(target.y + row) * layer.width() + target.x;
        const std::uint32_t* from = tile.row(area.y + target.y - y + row) + area.x + target.x - x;
        platform::pixels::mixRow(pixel, from, target.width, weight);
    }
}

int shiftOf(double seconds, double pace, int scale, int period) {
    const double travelled = std::fmod(seconds * pace * scale, period);
    return static_cast<int>(travelled);
}

}

namespace {
/// The fields are smooth, so beyond twice the game's size they are worked out coarsely and read between.
int fieldScaleFor(int renderScale) {
    return std::min(renderScale, 2);
}
}

double glowOn(int floor) {
    // By floor 1 to 7: the darker the floor, the nearer it is to black wall under the tint, and the less glow it
    // takes before the two look alike.
    constexpr double shown[]{1, 1, 1, 0.14, 0.9, 0.5, 0.28};
    return shown[std::clamp(floor, 1, 7) - 1];
}

/// Two layers of streaks, and flakes of crust drifting with the slower.
std::array<Bitmap, 2> flowingOf(LavaFlow flow, int renderScale, double glow) {
    const int fieldScale = fieldScaleFor(renderScale);
    std::array<Bitmap, 2> tiles{streaksOf(flow, fieldScale, renderScale, 71, glow),
                                streaksOf(flow, fieldScale, renderScale, 91, glow)};
    tiles[0].blend(flakesOf(renderScale, flow == LavaFlow::East ? 13 : 29, glow), 0, 0);
    return tiles;
}

Lava::Lava(int renderScale, double glow)
    : renderScale_(renderScale),
      glow_(glow),
      eastward_(flowingOf(LavaFlow::East, renderScale, glow)),
      southward_(flowingOf(LavaFlow::South, renderScale, glow)),
      stillFlakes_(flakesOf(renderScale, 5, glow)) {
    for (int step = 0; step < crustSteps; ++step)
        crust_.push_back(crustAt(step, fieldScaleFor(renderScale), renderScale, glow));
    const int s = renderScale, depth = bankDepth * s;
    for (int side = 0; side < 4; ++side) {
        const bool across = side % 2 == 0;
        const int width = across ? C::CELL_WIDTH * s : depth, height = across ? depth : C::CELL_HEIGHT * s;
        banks_.push_back(Bitmap::shaded(width, height, [=](int x, int y) {
            const int inward = side == 0 ? y : side == 1 ? width - 1 - x : side == 2 ? height - 1 - y : x;
            const double share = 1 - (inward + 0.5) / depth;
            return platform::rgb(0x1a0604).withAlpha(0.4 * share * share * glow);
        }));
    }
}

void Lava::coolEdge(Bitmap& layer, int side, int x, int y, const PixelRect& clip) const {
    const Bitmap& bank = banks_[side];
    const int s = renderScale_;
    const int left = x + (side == 1 ? C::CELL_WIDTH * s - bank.width() : 0);
    const int top = y + (side == 2 ? C::CELL_HEIGHT * s - bank.height() : 0);
    const PixelRect shown = PixelRect{left, top, bank.width(), bank.height()}.intersected(clip);
    if (shown.isEmpty()) return;
    layer.blend(bank, shown.moved(-left, -top), shown.x, shown.y);
}

void Lava::paint(Bitmap& layer, const PixelRect& area, LavaFlow flow, double seconds) const {
    const int s = renderScale_;
    const double place = std::fmod(seconds / crustStepSeconds, crustSteps);
    const int step = static_cast<int>(place);
    copyWrapped(layer, crust_[step], area, 0, 0, 1);
    copyWrapped(layer, crust_[(step + 1) % crustSteps], area, 0, 0, place - step);
    if (flow == LavaFlow::Still) {
        copyWrapped(layer, stillFlakes_, area, 0, 0, -1);
        return;
    }
    const bool east = flow == LavaFlow::East;
    const auto& tiles = east ? eastward_ : southward_;
    const int period = east ? tileWidth * s : tileHeight * s;
    const int slow = shiftOf(seconds, bodyPace, s, period), fast = shiftOf(seconds, streakPace, s, period);
    // The flakes, which ride with the slower streaks, float over the faster.
    copyWrapped(layer, tiles[1], area, east ? fast : 0, east ? 0 : fast, -1);
    copyWrapped(layer, tiles[0], area, east ? slow : 0, east ? 0 : slow, -1);
}

/// An opacity of 1 replaces the pixels, a lower one fades the tile in over them, and a negative one lays the tile
/// over them as it is.
void Lava::copyWrapped(Bitmap& layer, const Bitmap& tile, const PixelRect& area, int shiftX, int shiftY,
                       double opacity) const {
    const int width = tile.width(), height = tile.height();
    for (int y = area.y; y < area.bottom();) {
        const int sourceY = (((y - shiftY) % height) + height) % height,
                  rows = std::min(area.bottom() - y, height - sourceY);
        for (int x = area.x; x < area.right();) {
            const int sourceX = (((x - shiftX) % width) + width) % width,
                      columns = std::min(area.right() - x, width - sourceX);
            const PixelRect part{sourceX, sourceY, columns, rows};
            if (opacity >= 1)
                layer.copy(tile, part, x, y);
            else if (opacity < 0)
                layer.blend(tile, part, x, y);
            else
                mixInto(layer, tile, part, x, y, opacity);
            x += columns;
        }
        y += rows;
    }
}

}
