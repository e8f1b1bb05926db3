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

void fireball(Drawing& blast, double age, int billows, double reach, const play::Tones& tones) {
    const double grown = easeOut(age), opacity = std::min(1.0, 2.2 * (1 - age));
    for (int index = 0; index < billows; ++index) {
        const double own = scatter(index + billows), cooling = age * (0.75 + 0.35 * own);
        // Late in the blast the smoke carries the colour of what burnt.
        const Colour core = cooled(cooling + 0.2), edge = cooled(cooling + 0.45);
        const double tinted = std::clamp(2 * cooling - 0.5, 0.0, 0.6);
        billow(blast, toward(360.0 * (index + 0.6 * own) / billows, reach * grown * (0.6 + 0.4 * own)),
               (4.5 + 7 * grown) * (1.2 - 0.4 * own), core.mixed(tones.base, tinted), edge.mixed(tones.dark, tinted),
               opacity);
    }
    billow(blast, {}, 6 + 7 * grown, cooled(age * 0.9), cooled(age * 0.8 + 0.25), opacity * (1 - age * age));
}

void sparks(Drawing& blast, double age, int count, double reach) {
    Path streaks;
    for (int index = 0; index < count; ++index) {
        const double heading = 360.0 * (index + scatter(index + 3)) / count;
        const double head = 5 + reach * easeOut(age) * (0.6 + 0.4 * scatter(index + 11));
        streaks.add(Path::line(toward(heading, head), toward(heading, head - 6 * (1 - age))));
    }
    const double opacity = std::min(1.0, 2 * (1 - age));
    blast.stroke(streaks, play::fire.dark.withAlpha(opacity), 1.4 - 0.6 * age);
    blast.stroke(streaks, play::fire.light.withAlpha(opacity), 0.6 - 0.25 * age);
}

/// A flying piece of a lost end is this much larger than the pieces that an explosion throws.
constexpr double shardSize = 1.3;

/// Pieces of the end itself, thrown clear of the fire.
void wreckage(Drawing& blast, double age, int count, double reach, EndColour colour) {
    const double opacity = std::clamp(3.5 * (1 - age), 0.0, 1.0);
    for (int index = 0; index < count; ++index) {
        const double heading = 360.0 * (index + 0.7 * scatter(index + 5)) / count;
        const double spin = 360 * scatter(index + 9) + 400 * age * (scatter(index + 13) - 0.5);
        const Point place = toward(heading, 3 + reach * easeOut(age) * (0.65 + 0.35 * scatter(index + 7)));
        blast.add(
            drawShard(colour, index % 4),
            Matrix::scaling(0.55 / shardSize).then(Matrix::rotation(spin)).then(Matrix::translation(place.x, place.y)),
            opacity);
    }
}

void shockWave(Drawing& blast, double age, const play::Tones& tones) {
    const Path ring = Path::circle({}, 6 + 26 * easeOut(age));
    const double left = (1 - age) * (1 - age);
    blast.stroke(ring, tones.base.withAlpha(left), 0.6 + 3.4 * left)
        .stroke(ring, play::white.withAlpha(left), 1.2 * left);
}

void flash(Drawing& blast, double age, const play::Tones& tones) {
    const double left = std::max(0.0, 1 - 2.5 * age);
    const Path star = emblem::placed(emblem::star(8, 0.36), {}, 12 + 22 * easeOut(age));
    blast.fill(star, RadialGradient{{},
                                    24,
                                    {{0.2, play::white.withAlpha(left)},
                                     {0.55, play::fire.light.withAlpha(left)},
                                     {1, tones.base.withAlpha(left)}}});
}

}

Drawing drawShard(EndColour colour, int shape) {
    // Torn pieces of the end's casing, big enough to read as wreckage and not as confetti.
    static const std::vector<Point> outlines[] = {
        {{-5.5, -4}, {5, -2.5}, {1, 4.5}},
        {{-6.5, -1.5}, {-1, -3}, {6.5, 0.5}, {0, 2.5}},
        {{-4, -4.5}, {3, -4}, {5, 1}, {1, 4.5}, {-4.5, 2}},
        {{-5, -3}, {4.5, -4.5}, {3, 0}, {5, 4}, {-3.5, 3.5}},
    };
    const play::Tones& tones = play::ends[colour];
    const std::vector<Point>& outline = outlines[std::clamp(shape, 0, 3)];
    const Path shard = Path::polygon(outline), glint = Path::line(outline[0] * 0.55, outline[1] * 0.55);
    const Drawing piece =
        Drawing()
            .stroke(shard, tones.dark.mixed(play::ink, 0.4), 1.6)
            .fill(shard, LinearGradient{{-3, -4}, {3, 4}, {{0, tones.light}, {0.55, tones.base}, {1, tones.dark}}})
            .stroke(glint, play::white.withAlpha(0.85), 0.9);
    return Drawing().add(piece, Matrix::scaling(shardSize));
}

Bitmap paintSmokePuff(EndColour colour) {
    const play::Tones& tones = play::ends[colour];
    // A burst of the end's own colour around fire, with a ragged edge and soot in it, so that even as it swells and
    // fades it reads as something that blew up there, and as which end it was.
    const Colour soot = play::soot.dark.mixed(tones.dark, 0.35), rim = tones.dark.mixed(play::ink, 0.25);
    const Colour body = tones.base, heat = play::fire.base.mixed(tones.light, 0.3);
    Drawing puff;
    const Path burst = emblem::placed(emblem::star(11, 0.62), {}, 23);
    puff.fill(burst, RadialGradient{
                         {}, 23, {{0, soot.withAlpha(0.9)}, {0.8, soot.withAlpha(0.85)}, {1, soot.withAlpha(0.5)}}});
    for (int index = 0; index < 7; ++index) {
        const double bulk = scatter(index + 2);
        const Point centre = toward(360.0 * index / 7 + 25 * scatter(index), 12.5 - 4 * bulk);
        const double radius = 5.5 + 3.5 * bulk;
        puff.fill(Path::circle(centre, radius + 1.2), rim.withAlpha(0.9));
        puff.fill(Path::circle(centre, radius),
                  RadialGradient{centre * 0.6, radius * 1.6, {{0, tones.light}, {0.45, body}, {1, tones.dark}}});
    }
    const Path core = emblem::placed(emblem::star(7, 0.5), {-0.5, -0.5}, 12);
    puff.fill(
        core,
        RadialGradient{
            {-0.5, -0.5}, 12, {{0, play::white}, {0.35, play::fire.light}, {0.75, heat}, {1, heat.withAlpha(0.6)}}});
    // Flecks of soot and of the end's casing, thrown about in the cloud.
    for (int index = 0; index < 9; ++index) {
        const Point fleck = toward(360.0 * scatter(index + 31), 6 + 14 * scatter(index + 37));
        puff.fill(Path::circle(fleck, 0.9 + 0.8 * scatter(index + 41)), index % 3 ? soot : tones.light);
    }
    // Wider than a cell from the first moment, so that the crash is seen at once, and no wider: all that the smoke
    // covers is shown again at every frame, and it swells to three times this. The cloud fills the picture, so that
    // none of that is spent on empty corners.
    constexpr int reach = 25;
    Bitmap picture(2 * reach * smokePuffDetail, 2 * reach * smokePuffDetail);
    picture.draw(puff, Matrix::scaling(reach / 23.5 * smokePuffDetail)
                           .then(Matrix::translation(reach * smokePuffDetail, reach * smokePuffDetail)));
    return picture;
}

Drawing drawExplosion(int frame, EndColour colour) {
    const int row = frame >= explosions[2].born ? 2 : frame >= explosions[1].born ? 1 : 0;
    const double age = (frame - explosions[row].born + 0.5) / (explosions[row].final - explosions[row].born + 1);
    const play::Tones& tones = play::ends[colour];
    Drawing blast;
    switch (row) {
    case 0:
        sparks(blast, age, 12, 32);
        fireball(blast, age, 9, 16, tones);
        wreckage(blast, age, 8, 27, colour);
        break;
    case 1:
        shockWave(blast, age, tones);
        fireball(blast, age, 7, 12, tones);
        wreckage(blast, age, 6, 22, colour);
        break;
    default:
        flash(blast, age, tones);
        sparks(blast, age, 18, 30);
        fireball(blast, age, 8, 13, tones);
        wreckage(blast, age, 7, 25, colour);
    }
    return blast;
}

}
