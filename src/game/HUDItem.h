#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/Node.h"
#include "platform/TextStyle.h"

namespace art {
class Sheet;
}

/// One field of the heads-up display: a title and a value made of digits, spaces, ".", "%" and "+".
class HUDItem : public platform::Picture {
public:
    /// The width is in game pixels. The picture reaches `art::hudPadding` further on either side, for the plate.
    HUDItem(std::string_view title, int theWidth, std::string_view firstValue, platform::Align align, int renderScale);

    /// An empty value hides the field.
    void seed(std::string_view value);
    const std::string& value() const { return value_; }

private:
    const platform::Bitmap& titledPlate(int blockWidth);
    int plateLeft(int blockWidth) const;
    /// Paints the columns from `from` up to `to` of the field, with the plate at `left`.
    void paint(int left, const platform::Bitmap& plate, int from, int to);
    /// The glowing halos of the digits, or the digits themselves, within the columns from `from` up to `to`.
    enum class Layer { Halos, Digits };
    void drawValue(int left, Layer layer, int from, int to);
    /// The columns of a character's glyph that hold anything, halo and digit alike, from the first up to the end.
    std::pair<int, int> inkOf(char character);
    /// Paints the columns from `from` up to `to` as `paint` would, laying again the columns kept from when the same
    /// glyphs were last painted there over the same plate, and keeping those that were not.
    void repaint(int left, const platform::Bitmap& plate, int from, int to);

    int theWidth_, theTitleWidth_, renderScale_;
    platform::Align align_;
    std::string title_;
    std::shared_ptr<const platform::Bitmap> titlePicture_;
    /// Kept for the run, because the time changes in every key frame and its width hardly ever.
    std::shared_ptr<const platform::Bitmap> plate_;
    int plateBlockWidth_ = -1;
    std::shared_ptr<art::Sheet> glyphs_;
    std::shared_ptr<platform::Bitmap> field_;
    std::string value_;
    /// Columns painted in part, by what they show: the time changes in every key frame, mostly its last digit, which
    /// shows the same ten pictures again and again. Kept for one plate, and only so many.
    std::map<std::string, platform::Bitmap, std::less<>> painted_;
    int paintedPixels_ = 0;
    /// The ink of each character, once found: every change asks it of every glyph of the field.
    std::array<std::optional<std::pair<int, int>>, 256> inks_;
};
