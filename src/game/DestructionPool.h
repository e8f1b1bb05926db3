#pragma once

#include <cstddef>
#include <vector>

#include "platform/Node.h"
#include "shared/EndColour.h"

class DestructionBase;

/// Shows the effects of destroyed ends, in the style that the profile chooses, and reuses them once all have ended.
/// Positions are in pixels at the render scale.
class DestructionPool : public platform::Node {
public:
    explicit DestructionPool(int renderScale);

    void makeDestructionVisualEffect(EndColour colour, double centreX, double centreY);
    /// At the end of every logic step.
    void updateDestructionVisualEffects(bool fast, bool renderStep);

    /// A child for each effect.
    const platform::Node& groups() const { return groups_; }

private:
    C::DestructionStyle getAndCheckCurrentDestructionStyle();
    template <class Effect>
    void prepareNewIfNeeded(int groupSize);
    template <class Effect>
    Effect& handOut();
    void scatterShapes(EndColour colour, platform::Point centre);
    void puffSmoke(EndColour colour, platform::Point centre);
    void explode(EndColour colour, platform::Point centre);

    void paintHaze();

    int renderScale_;
    platform::Node groups_;
    /// All smoke is painted into this one picture, a pixel to a game pixel, which is shown enlarged.
    platform::Picture haze_;
    std::shared_ptr<platform::Bitmap> hazePixels_;
    /// Where the haze is drawn afresh, before what differs is taken into it.
    std::unique_ptr<platform::Bitmap> hazeDrawn_;
    /// A puff of each end's colour, made at its first crash: a blast is no time to draw one.
    PerEnd<platform::SharedBitmap> puffs_;
    C::DestructionStyle currentDestructionStyle_ = C::DESTRUCTION_STYLE_OFF;
    /// Owned by their groups, and all of the current style.
    std::vector<DestructionBase*> booms_;
    /// How many have been handed out since the pool was last idle.
    std::size_t boomsLength_ = 0;
};
