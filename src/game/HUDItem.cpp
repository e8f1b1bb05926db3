#include "game/HUDItem.h"

#include <algorithm>
#include <utility>

#include "art/Glyphs.h"
#include "art/Sheet.h"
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
      glyphs_(zvc->lasting().pictures.sheet(C::GFX_NUMBERS, renderScale)),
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
    const std::string shown = std::exchange(value_, std::string(value));
    if (!visible) return;

    int blockWidth = theTitleWidth_;
    for (const char character : value_) blockWidth += art::glyphAdvance(character);
    const bool samePlate = plateBlockWidth_ == blockWidth;
    const int left = plateLeft(blockWidth);
    const platform::Bitmap& plate = titledPlate(blockWidth);

    // The time changes in every key frame, mostly in its last digit: where every glyph keeps its place, only the
    // columns of those that change are painted again, exactly as painting the whole field would paint them.
    if (!samePlate || shown.size() != value_.size()) return paint(left, plate, 0, field_->width());
    int glyphLeft = left + theTitleWidth_ * renderScale_, from = field_->width(), to = 0;
    for (std::size_t index = 0; index < value_.size(); ++index) {
        const char was = shown[index], is = value_[index];
        if (art::glyphAdvance(was) != art::glyphAdvance(is)) return paint(left, plate, 0, field_->width());
        if (was != is) {
            for (const char character : {was, is}) {
                const auto [first, end] = inkOf(character);
                if (first >= end) continue;
                from = std::min(from, glyphLeft + first);
                to = std::max(to, glyphLeft + end);
            }
        }
        glyphLeft += art::glyphAdvance(is) * renderScale_;
    }
    paint(left, plate, std::max(from, 0), std::min(to, field_->width()));
}

std::pair<int, int> HUDItem::inkOf(char character) const {
    std::pair ink{0, 0};
    for (const Layer layer : {Layer::Halos, Layer::Digits}) {
        const auto frame = art::glyphFrame(character, layer == Layer::Halos);
        if (!frame) continue;
        const auto known = glyphs_->inkOf(*frame);
        if (known.first >= known.second) continue;
        ink = ink.first < ink.second ? std::pair{std::min(ink.first, known.first), std::max(ink.second, known.second)}
                                     : known;
    }
    return ink;
}

void HUDItem::paint(int left, const platform::Bitmap& plate, int from, int to) {
    if (from >= to) return;
    // The plate replaces all that lies below it, so only the field beside it is cleared.
    const int right = left + plate.width(), height = field_->height();
    field_->clear({from, 0, std::min(to, left) - from, height});
    field_->clear({std::max(from, right), 0, to - std::max(from, right), height});
    const int plateFrom = std::max(from, left), plateTo = std::min(to, right);
    if (plateFrom < plateTo) field_->copy(plate, {plateFrom - left, 0, plateTo - plateFrom, height}, plateFrom, 0);
    // All the halos first, so that none darkens its neighbour's digit.
    drawValue(left + theTitleWidth_ * renderScale_, Layer::Halos, from, to);
    drawValue(left + theTitleWidth_ * renderScale_, Layer::Digits, from, to);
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

void HUDItem::drawValue(int left, Layer layer, int from, int to) {
    for (const char character : value_) {
        if (const auto frame = art::glyphFrame(character, layer == Layer::Halos)) {
            // Once drawn, a glyph is kept by the sheet, and laying it takes no share in it.
            const platform::Bitmap* glyph = glyphs_->keptFrame(*frame);
            const platform::SharedBitmap drawn = glyph ? nullptr : glyphs_->frame(*frame);
            if (!glyph) glyph = drawn.get();
            const int first = std::max(from - left, 0), last = std::min(to - left, glyph->width());
            if (first < last) field_->blend(*glyph, {first, 0, last - first, glyph->height()}, left + first, 0);
        }
        left += art::glyphAdvance(character) * renderScale_;
    }
}
