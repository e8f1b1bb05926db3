/*
 * Builds the flag, the direction button and the missile as vector drawings, and keeps nothing
 * between calls. The flag and the button share one path: an arrow shaped toward the west is
 * doubled, turned to the axis, moved to the centre and coloured by end. The missile is shaped
 * about the origin with its tip upward, and is turned and moved into its picture as the last step.
 */
#include "art/Pieces.h"
#include "art/PlayTheme.h"

namespace art {

using namespace platform;

namespace {

/// From the origin toward the west.
Path arrow(double length, double head, double headHalfWidth, double shaftHalfWidth) {
    // Negative, since the arrow runs toward smaller x: a length of 25 with a head of 14 puts the
    // neck at -11 and the tip at -25.
    const double neck = head - length;
    return Path::polygon({{0, -shaftHalfWidth},
                          {neck, -shaftHalfWidth},
                          {neck, -headHalfWidth},
                          {-length, 0},
                          {neck, headHalfWidth},
                          {neck, shaftHalfWidth},
                          {0, shaftHalfWidth}});
}

/// Two arrows back to back, in the colours of the ends that will leave that way.
Drawing arrowPair(const Path& west, Axis axis, EndColour first, Point centre) {
    // The turn comes before the move, because it is about the origin, where both shafts begin.
    const Matrix place = Matrix::rotation(axis == Axis::UpDown ? 90 : 0).then(Matrix::translation(centre.x, centre.y));
    const Path one = west.transformed(place), other = west.transformed(Matrix::rotation(180).then(place));
    Drawing pair;
    // Both outlines go down before either fill, so that neither one cuts across the other arrow
    // where the shafts meet.
    pair.stroke(one, play::white, 4).stroke(other, play::white, 4);
    return pair.fill(one, play::ends[first].base).fill(other, play::ends[partnerOf(first)].base);
}

}

Drawing drawFlag(Axis axis, EndColour first) {
    constexpr Rect plate{1, 1, flagSize.width - 2, flagSize.height - 2};
    Drawing flag;
    flag.fill(Path::roundedRect(plate, 9), play::glow);
    // The radius shrinks by the same 2.5 as the plate, which keeps the bright rim even round the
    // corners.
    flag.fill(Path::roundedRect(plate.grown(-2.5), 6.5), play::navy);
    return flag.add(
        arrowPair(axis == Axis::UpDown ? arrow(17.5, 11, 13, 5) : arrow(25, 14, 12, 4.5), axis, first, plate.centre()));
}

Drawing drawDirectionButton(Axis axis) {
    constexpr Point centre{directionButtonSize.width / 2, directionButtonSize.height / 2};
    // The 3 pixels spare hold the wider stroke: 59 and half of 5 make 61.5, within the 62 to the
    // edge.
    constexpr double radius = directionButtonSize.width / 2 - 3;
    Drawing button;
    button.fill(Path::circle(centre, radius),
                RadialGradient{centre, radius, {{0, play::navy.withAlpha(0.3)}, {1, play::navy.withAlpha(0.55)}}});
    button.stroke(Path::circle(centre, radius), play::navy.withAlpha(0.8), 5);
    button.stroke(Path::circle(centre, radius), play::glow, 2.5);
    return button.add(arrowPair(arrow(33, 17, 15, 6), axis, EndColour::Red, centre));
}

Drawing drawMissile(EndColour colour, double degrees) {
    const play::Tones& tones = play::ends[colour];
    // Shades across the hull's width, in the missile's own coordinates, so the highlight turns
    // with it.
    const auto rounded = [](const play::Tones& of) {
        return LinearGradient{{-4, 0}, {4, 0}, {{0, of.base}, {0.35, of.light}, {0.7, of.base}, {1, of.dark}}};
    };
    Path hull, nose, flame;
    nose.moveTo({-3.8, -10}).quadTo({-3.4, -15.5}, {0, -19.2}).quadTo({3.4, -15.5}, {3.8, -10}).close();
    hull.moveTo({-3.8, -10}).lineTo({3.8, -10}).lineTo({3.8, 3}).lineTo({2.6, 6}).lineTo({-2.6, 6}).lineTo({-3.8, 3});
    hull.close();
    flame.moveTo({-2.6, 6}).quadTo({-4.6, 11}, {0, 19.5}).quadTo({4.6, 11}, {2.6, 6}).close();
    const Path fins = Path::polygon({{-3, -3}, {3, -3}, {8, 3.5}, {8, 8}, {3, 4.5}, {-3, 4.5}, {-8, 8}, {-8, 3.5}});

    Drawing missile;
    missile.fill(
        flame,
        LinearGradient{
            {0, 6}, {0, 19.5}, {{0, play::fire.light}, {0.4, play::fire.base}, {1, play::fire.dark.withAlpha(0.3)}}});
    missile.stroke(fins, play::ink, 1.4).fill(fins, tones.base);
    // Hull and nose are both outlined before they are filled, which hides the line along the edge
    // they share.
    missile.stroke(hull, play::ink, 1.4).stroke(nose, play::ink, 1.4);
    missile.fill(hull, rounded(play::steel)).fill(nose, rounded(tones));
    missile.fill(Path::rect({-3.8, -5.5, 7.6, 2.6}), rounded(tones));
    // The tip lies 19.2 from the origin, within the 20 that the picture offers at every angle.
    return Drawing().add(
        missile, Matrix::rotation(degrees).then(Matrix::translation(missileSize.width / 2, missileSize.height / 2)));
}

}
