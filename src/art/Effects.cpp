#include "art/Effects.h"

#include <algorithm>
#include <cmath>

#include "art/Emblems.h"
#include "art/PlayTheme.h"

namespace art {

using namespace platform;

namespace {

/// A number in [0, 1) that looks random but is the same in every frame.
double scatter(int index) {
    const double value = index * index * 0.7548776662 + index * 0.5698402910;
    return value - std::floor(value);
}

Point toward(double degrees, double distance) {
    return Matrix::rotation(degrees).map({0, -distance});
}

double easeOut(double share) {
    return 1 - std::pow(1 - share, 3);
}

/// A ball of gas with a soft edge.
void billow(Drawing& cloud, Point centre, double radius, Colour core, Colour edge, double opacity) {
    cloud.fill(
        Path::circle(centre, radius),
        RadialGradient{centre,
                       radius,
                       {{0, core.withAlpha(opacity)}, {0.7, edge.withAlpha(0.9 * opacity)}, {1, edge.withAlpha(0)}}});
}

/// From white heat at 0 to soot at 1.
Colour cooled(double share) {
    constexpr Colour heat[]{play::white,     play::fire.light, play::fire.base,
                            play::fire.dark, play::soot.base,  play::soot.light};
    const double place = std::clamp(share, 0.0, 0.999) * 5;
    const int step = static_cast<int>(place);
    return heat[step].mixed(heat[step + 1], place - step);
}

void fireball(Drawing& blast, double age, int billows, double reach) {
    const double grown = easeOut(age), opacity = std::min(1.0, 2.2 * (1 - age));
    for (int index = 0; index < billows; ++index) {
        const double own = scatter(index + billows), cooling = age * (0.75 + 0.35 * own);
        billow(blast, toward(360.0 * (index + 0.6 * own) / billows, reach * grown * (0.6 + 0.4 * own)),
               (3 + 4.5 * grown) * (1.2 - 0.4 * own), cooled(cooling + 0.2), cooled(cooling + 0.45), opacity);
    }
    billow(blast, {}, 4.5 + 5 * grown, cooled(age * 0.9), cooled(age * 0.8 + 0.25), opacity * (1 - age * age));
}

void sparks(Drawing& blast, double age, int count, double reach) {
    Path streaks;
    for (int index = 0; index < count; ++index) {
        const double heading = 360.0 * (index + scatter(index + 3)) / count;
        const double head = 4 + reach * easeOut(age) * (0.6 + 0.4 * scatter(index + 11));
        streaks.add(Path::line(toward(heading, head), toward(heading, head - 4 * (1 - age))));
    }
    const double opacity = std::min(1.0, 2 * (1 - age));
    blast.stroke(streaks, play::fire.dark.withAlpha(opacity), 1.1 - 0.5 * age);
    blast.stroke(streaks, play::fire.light.withAlpha(opacity), 0.45 - 0.2 * age);
}

void shockWave(Drawing& blast, double age) {
    const Path ring = Path::circle({}, 4 + 20 * easeOut(age));
    const double left = (1 - age) * (1 - age);
    blast.stroke(ring, play::fire.base.withAlpha(left), 0.4 + 2.6 * left)
        .stroke(ring, play::white.withAlpha(left), left);
}

void flash(Drawing& blast, double age) {
    const double left = std::max(0.0, 1 - 2.5 * age);
    const Path star = emblem::placed(emblem::star(8, 0.36), {}, 9 + 18 * easeOut(age));
    blast.fill(star,
               RadialGradient{{}, 18, {{0.2, play::fire.light.withAlpha(left)}, {1, play::fire.dark.withAlpha(left)}}});
}

}

Drawing drawShard(EndColour colour, int shape) {
    const play::Tones& tones = play::ends[colour];
    const Path shard = emblem::placed(emblem::token(shape), {}, 3);
    return Drawing()
        .stroke(shard, tones.dark, 1)
        .fill(shard, LinearGradient{{0, -3}, {0, 2}, {{0, tones.light}, {1, tones.base}}});
}

Bitmap paintSmokePuff(EndColour colour) {
    const play::Tones& tones = play::ends[colour];
    // Sooty, or it would be lost against the pale floor and the fading wall of the same colour.
    const Colour core = tones.base.mixed(play::soot.light, 0.45), edge = tones.dark.mixed(play::soot.base, 0.6);
    Drawing puff;
    for (int index = 0; index < 6; ++index) {
        const double bulk = scatter(index + 2);
        billow(puff, toward(60 * index + 30 * scatter(index), 9 - 4 * bulk), 4.5 + 5 * bulk, core, edge, 0.7);
    }
    billow(puff, {}, 8, core, core.mixed(edge, 0.5), 0.8);
    constexpr int reach = 17;
    Bitmap picture(2 * reach, 2 * reach);
    picture.draw(puff, Matrix::translation(reach, reach));
    return picture;
}

Drawing drawExplosion(int frame) {
    const int row = frame >= explosions[2].born ? 2 : frame >= explosions[1].born ? 1 : 0;
    const double age = (frame - explosions[row].born + 0.5) / (explosions[row].final - explosions[row].born + 1);
    Drawing blast;
    switch (row) {
    case 0:
        sparks(blast, age, 9, 23);
        fireball(blast, age, 9, 11);
        break;
    case 1:
        shockWave(blast, age);
        fireball(blast, age, 6, 7);
        break;
    default:
        flash(blast, age);
        sparks(blast, age, 16, 22);
        fireball(blast, age, 7, 8);
    }
    return blast;
}

}
