#include "game/HUDItem.h"

#include "art/Glyphs.h"
#include "platform/Numbers.h"

namespace {

constexpr int fieldHeight = 40;
/// The lettering's halo reaches past its last advance.
constexpr int overhang = 5;

}

HUDItem::HUDItem(std::string_view title, int theWidth, std::string_view firstValue, platform::Align align,
                 int renderScale)
    : theWidth_(theWidth),
      theTitleWidth_(platform::truncate(art::hudTitleWidth(title))),
      renderScale_(renderScale),
      align_(align),
      title_((theTitleWidth_ + overhang) * renderScale, fieldHeight * renderScale),
      numbers_(C::GFX_NUMBERS, renderScale),
      field_(std::make_shared<platform::Bitmap>((theWidth + overhang) * renderScale, fieldHeight * renderScale)) {
    title_.draw(art::drawHudTitle(title), platform::Matrix::scaling(renderScale));
    setBitmap(field_);
    seed(firstValue);
}

void HUDItem::seed(std::string_view value) {
    visible = !value.empty();
    if (value == value_) return;
    value_ = value;
    if (!visible) return;

    int blockWidth = theTitleWidth_;
    for (const char character : value_) blockWidth += art::glyphAdvance(character);
    const int spare = (theWidth_ - blockWidth) * renderScale_;
    const int left = align_ == platform::Align::Left ? 0 : align_ == platform::Align::Centre ? spare / 2 : spare;

    field_->clear();
    field_->blend(title_, left, renderScale_);
    // All the halos first, so that none darkens its neighbour's digit.
    drawValue(left + theTitleWidth_ * renderScale_, true);
    drawValue(left + theTitleWidth_ * renderScale_, false);
}

void HUDItem::drawValue(int left, bool glowing) {
    for (const char character : value_) {
        if (const auto frame = art::glyphFrame(character, glowing)) {
            numbers_.setBitmapIndex(*frame);
            field_->blend(*numbers_.getBitmapData(), left, 0);
        }
        left += art::glyphAdvance(character) * renderScale_;
    }
}
