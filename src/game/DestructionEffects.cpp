/*
 * Moves, scales and fades the pieces of a destroyed end over a fixed life. Each `init` picks a
 * piece's random traits and ends in `beBorn`, which makes it visible and shows it at age 0. From
 * then on `tick` adds up the time and hands the share of life passed to the piece's own `show`. A
 * piece whose life is over merely turns invisible, ready for another `init`.
 */
#include "game/DestructionEffects.h"

#include <algorithm>
#include <cmath>

#include "art/Effects.h"
#include "game/Host.h"
#include "game/Lasting.h"
#include "platform/Numbers.h"
#include "platform/Runtime.h"

using platform::decorRandom;
using platform::Point;

namespace {

/// 0 is north, and degrees run clockwise.
Point toward(double degrees, double distance) {
    return platform::Matrix::rotation(degrees).map({0, -distance});
}

/// The three take turns, but the middle one is mostly skipped.
int nextExplosion() {
    std::optional<int>& last = zvc->lasting().lastExplosion;
    int row = last ? (*last + 1) % 3 : platform::decorRandomBelow(3);
    if (row == 1 && decorRandom() < 0.75) row = 2;
    last = row;
    return row;
}

}

void DestructionBase::tick(bool fast, bool lastSubstep) {
    lifePassedSec_ += fast ? 1.0 / 120 : 1.0 / 240;
    // Time counts on every substep, but the end of a life is noticed only on the last one, so
    // `show` never gets an age of 1 or more.
    if (!lastSubstep) return;
    const double age = lifePassedSec_ / lifeTimeSec_;
    if (age < 1)
        show(age);
    else
        visible = false;
}

void DestructionBase::beBorn(Point place, double lifeTimeSec) {
    born_ = place;
    lifePassedSec_ = 0;
    lifeTimeSec_ = lifeTimeSec;
    visible = true;
    setPosition(place);
    // `show` reads what the derived `init` has set, so `init` must call `beBorn` last.
    show(0);
}

void PoofShapes::init(EndColour colour, Point centre, int renderScale, double size, bool upward) {
    setScale((0.666666 + 0.333333 * size) * renderScale);
    rotation = 360 * decorRandom();
    shard_.setDrawing(art::drawShard(colour, platform::truncate(4 * decorRandom() + 1) % 4));

    // Upward headings run from -90 to 90, the others from 90 to 270. Negative ones are wrapped for
    // the test below: -60 becomes 300, which counts as sideways.
    double heading = 180 * decorRandom() + (upward ? -90 : 90);
    if (heading < 0) heading += 360;
    const bool sideways = (heading > 45 && heading < 135) || (heading > 225 && heading < 315);
    const double stretch = sideways ? 1.0 * C::CELL_WIDTH / C::CELL_HEIGHT : 1;
    flight_ = toward(heading, (6 + 18 * size) * renderScale * stretch);
    beBorn(centre, 1 + 0.5 * size);
}

void PoofShapes::show(double age) {
    // The flight slows down and ends at 0.8 of the life: at age 0.4 it has covered 1 - 0.5 * 0.5 *
    // 0.5 = 0.875 of the way. The shape then fades, and is gone at 0.9.
    setPosition(born_ + flight_ * (1 - std::pow(1 - std::min(age / 0.8, 1.0), 3)));
    alpha = std::clamp(1 - (age - 0.8) / 0.1, 0.0, 1.0);
}

void PoofSmoke::init(Role role, platform::SharedBitmap picture, Point centre, int renderScale,
                     std::optional<double> headingDegrees) {
    alphaLeader_ = role == Role::Leader;
    bornRotation_ = 360 * decorRandom();
    const int rotationDirection = decorRandom() < 0.5 ? 1 : -1;
    rotationAmount_ = rotationDirection * (45 + 90 * decorRandom());
    puff_.setScale(1.0 / art::smokePuffDetail);
    // Puts the picture's middle on the node's origin, so that the puff grows and turns about its
    // centre. This reads the picture, so it must precede the move.
    puff_.setPosition(picture->rect().toRect().centre() * (-1.0 / art::smokePuffDetail));
    puff_.setBitmap(std::move(picture));

    drift_ = headingDegrees ? toward(*headingDegrees, (12 + 24 * decorRandom()) * renderScale) : Point{};
    bornScale_ = (headingDegrees ? 0.5 : 1) * renderScale;
    targetScale_ = (headingDegrees ? 2 + decorRandom() : 3) * renderScale;
    beBorn(centre, 3.5);
}

void PoofSmoke::show(double age) {
    setPosition(born_ + drift_ * (0.25 + 0.75 * age));
    setScale(std::lerp(bornScale_, targetScale_, age));
    rotation = bornRotation_ + rotationAmount_ * age;
    // All puffs of a group live equally long, so one can set the alpha for all: 0.975 at birth,
    // about 0.17 at half the life.
    if (alphaLeader_) parent()->alpha = 0.975 * std::pow(1 - age, 2.5);
}

void PoofExplosion::init(EndColour colour, Point centre, int renderScale) {
    colour_ = colour;
    frame_ = 0;
    const art::ExplosionFrames frames = art::explosions[nextExplosion()];
    bornFrame_ = frames.born;
    finalFrame_ = frames.final;
    const int scale = 2 * renderScale;
    setScale(scale);
    // The bitmap is kept until the scale changes. The picture's 1 / scale cancels the node's
    // scale, so that the bitmap is not enlarged again.
    if (pixelsPerUnit_ != scale) {
        pixelsPerUnit_ = scale;
        const int side = platform::truncate(std::ceil(2 * art::explosionReach * scale));
        pixels_ = std::make_shared<platform::Bitmap>(side, side);
        blast_.setBitmap(pixels_);
        blast_.setScale(1.0 / scale);
        blast_.setPosition({-art::explosionReach, -art::explosionReach});
    }
    beBorn(centre, 0.8);
}

void PoofExplosion::show(double age) {
    const int frame = bornFrame_ + platform::roundHalfUp((finalFrame_ - bornFrame_) * age);
    if (frame == frame_) return;
    frame_ = frame;
    const double middle = art::explosionReach * pixelsPerUnit_;
    pixels_->clear();
    pixels_->draw(art::drawExplosion(frame, colour_),
                  platform::Matrix::scaling(pixelsPerUnit_).then(platform::Matrix::translation(middle, middle)));
}
