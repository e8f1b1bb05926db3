#pragma once

#include <bitset>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/Animation.h"
#include "platform/Node.h"

class Grid;
class EnteredProfile;

/// What a level's black wall is painted with.
struct WallLook {
    /// 0 for no picture.
    int wallGraphicsNumber = 0;
    std::string wallColorHex = "000000";
    bool actuallyDrawBackgroundImage = false;

    bool laysPicture() const { return wallGraphicsNumber > 0 && actuallyDrawBackgroundImage; }
};

/// The bitmaps that show a level's board: floor and walls, and above them the walls' borders. Positions are in pixels
/// at the render scale; the node itself is scaled down to game pixels.
class LevelLayers : public platform::Node {
public:
    /// Paints the empty floor and becomes the lowest child of `level`, which it hides while walls wait for their
    /// picture. The attract game has no profile. `redrawBoard` must have every cell painted again.
    LevelLayers(platform::Node& level, int renderScale, const WallLook& look, const EnteredProfile* player,
                std::function<void()> redrawBoard);

    /// The still sheet that the cells are painted from.
    Animation cellAnimation;

    int renderScale() const { return renderScale_; }
    bool drawsBorders() const { return borders_ != nullptr; }
    const platform::Bitmap& background() const { return *background_; }

    void paintStillFrame(int frame, int left, int top);
    /// Translucent wall reveals the picture on the open cells of a won level.
    enum class Wall { Solid, Translucent };
    void paintWallOnBackground(Wall wall, int left, int top);
    /// Of the cells that ask for it; those that are drawn ask no more.
    void drawBorders(const Grid& grid, std::bitset<C::CELLS>& asking);
    /// A mark on the board that also cuts through the borders.
    void paintMark(const platform::PixelRect& area, platform::Colour colour);

    /// The two answers to the request for the wall picture.
    void backgroundLoaded(const platform::Bitmap& picture);
    void bgNotFound();

private:
    void paintFloor();
    void takeBorderLayer(C::Gfx sheet);
    void safetyCountdown();
    void endHold();
    platform::PixelRect cellAt(int left, int top) const;

    platform::Node& level_;
    int renderScale_;
    std::function<void()> redrawBoard_;
    platform::Colour wallColour_;
    std::shared_ptr<platform::Bitmap> background_, borders_, wallPicture_;
    std::optional<Animation> borderSheet_;
    /// Runs while walls and borders wait for the picture.
    platform::Listener hold_;
    int safetyCountdownTick_ = 0;
};
