#pragma once

#include <memory>

#include "platform/Node.h"
#include "shared/EndColour.h"

/// One piece of the effect of a destroyed end. It shows from its `init` until its life is over.
class DestructionBase : public platform::Node {
public:
    DestructionBase() { visible = false; }

    /// Every logic step ages it; only the last of a display frame redraws it.
    void tick(bool fast, bool lastSubstep);

protected:
    void beBorn(platform::Point place, double lifeTimeSec);
    /// With the share of its life that has passed, below 1.
    virtual void show(double age) = 0;

    platform::Point born_;

private:
    double lifePassedSec_ = 0, lifeTimeSec_ = 1;
};

class PoofShapes : public DestructionBase {
public:
    /// The greater `size` is, from 0 to 1, the farther the shape flies and the longer it lives.
    void init(EndColour colour, platform::Point centre, int renderScale, double size, bool upward);

private:
    void show(double age) override;

    platform::Shape& shard_ = add<platform::Shape>();
    platform::Point flight_;
};

class PoofSmoke : public DestructionBase {
public:
    /// One puff of a group leads: it fades the whole group.
    enum class Role { Follower, Leader };
    /// A puff without a heading stays in the centre. The picture is in game pixels, and centred on the puff.
    void init(Role role, platform::SharedBitmap picture, platform::Point centre, int renderScale,
              std::optional<double> headingDegrees);

private:
    void show(double age) override;

    platform::Picture& puff_ = add<platform::Picture>();
    bool alphaLeader_ = false;
    platform::Point drift_;
    double bornScale_ = 1, targetScale_ = 1, bornRotation_ = 0, rotationAmount_ = 0;
};

class PoofExplosion : public DestructionBase {
public:
    /// The colour is only for the pieces that fly from the blast.
    void init(EndColour colour, platform::Point centre, int renderScale);

    int currentFrame() const { return frame_; }

private:
    void show(double age) override;

    /// Painted at the size at which it is shown whenever the frame changes: drawn afresh at every display frame, a
    /// large blast would be dear on a large screen.
    platform::Picture& blast_ = add<platform::Picture>();
    std::shared_ptr<platform::Bitmap> pixels_;
    int pixelsPerUnit_ = 0, bornFrame_ = 0, finalFrame_ = 0, frame_ = 0;
    EndColour colour_ = EndColour::Red;
};
