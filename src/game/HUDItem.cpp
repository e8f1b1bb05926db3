#include "game/HUDItem.h"

#include <utility>

#include "art/Glyphs.h"
#include "game/Host.h"
#include "game/Lasting.h"
#include "platform/Numbers.h"

using platform::Matrix;

namespace {

constexpr int fieldHeight = 40;
constexpr int overhang = 3;

}

HUDItem::HUDItem(std::string_view title, int theWidth, std::string_view firstValue, platform::Align align,
                 int renderScale)
    : theWidth_(theWidth),
      theTitleWidth_(platform::truncate(art::hudTitleWidth(title))),
      renderScale_(renderScale),
      align_(align),
      title_(title),
      numbers_(C::GFX_NUMBERS, renderScale),
      field_(std::make_shared<platform::Bitmap>((art::hudPadding + theWidth + overhang + art::hudPadding) * renderScale,
                                                fieldHeight * renderScale)) {
    // The haloed letters cost the most of a plate. A field can first show, or grow a digit and need a wider plate,
    // in the middle of play, so the title is drawn here, and once for the run.
    titlePicture_ = zvc->lasting().pictures.drawn("hud title " + title_, renderScale_, [this] {
        platform::Bitmap letters((theTitleWidth_ + 2 * art::hudPadding) * renderScale_, field_->height());
        letters.draw(art::drawHudTitle(title_), Matrix::scaling(renderScale_));
        return letters;
    });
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
    const int left = plateLeft(blockWidth);

    // The plate replaces all that lies below it, so only the field beside it is cleared.
    const platform::Bitmap& plate = titledPlate(blockWidth);
    const int right = left + plate.width();
    field_->clear({0, 0, left, field_->height()});
    field_->clear({right, 0, field_->width() - right, field_->height()});
    field_->copy(plate, left, 0);
    // All the halos first, so that none darkens its neighbour's digit.
    drawValue(left + theTitleWidth_ * renderScale_, Layer::Halos);
    drawValue(left + theTitleWidth_ * renderScale_, Layer::Digits);
}

const platform::Bitmap& HUDItem::titledPlate(int blockWidth) {
    if (std::exchange(plateBlockWidth_, blockWidth) == blockWidth) return *plate_;
    // Every game draws the same few plates, so the run keeps them.
    const auto draw = [this, blockWidth] {
        platform::Bitmap plate((blockWidth + 2 * art::hudPadding) * renderScale_, field_->height());
        plate.draw(art::drawHudPlate(blockWidth), Matrix::scaling(renderScale_));
        plate.blend(*titlePicture_, 0, renderScale_);
        return plate;
    };
    plate_ =
        zvc->lasting().pictures.drawn("hud plate " + title_ + "/" + std::to_string(blockWidth), renderScale_, draw);
    return *plate_;
}

/// The text keeps to the field's width, and the plate reaches past it into the margins.
int HUDItem::plateLeft(int blockWidth) const {
    switch (align_) {
    case platform::Align::Centre: return (theWidth_ - blockWidth) * renderScale_ / 2;
    case platform::Align::Right: return (theWidth_ - blockWidth) * renderScale_;
    default: return 0;
    }
}

void HUDItem::drawValue(int left, Layer layer) {
    for (const char character : value_) {
        if (const auto frame = art::glyphFrame(character, layer == Layer::Halos)) {
            numbers_.setBitmapIndex(*frame);
            field_->blend(*numbers_.getBitmapData(), left, 0);
        }
        left += art::glyphAdvance(character) * renderScale_;
    }
}
