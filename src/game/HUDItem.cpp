#include "game/HUDItem.h"

#include <algorithm>
#include <utility>
#include <vector>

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
    repaint(left, plate, std::max(from, 0), std::min(to, field_->width()));
}

void HUDItem::repaint(int left, const platform::Bitmap& plate, int from, int to) {
    // The glyphs with ink in the columns. A glyph is blended only where it has ink, and blending clear pixels changes
    // nothing, so the others do not count.
    struct Inked {
        char character;
        int first, end;
    };
    std::vector<Inked> inked;
    std::vector<int> edges{from, to};
    int glyphLeft = left + theTitleWidth_ * renderScale_;
    for (const char character : value_) {
        const auto [first, end] = inkOf(character);
        if (first < end && glyphLeft + first < to && glyphLeft + end > from) {
            inked.push_back({character, glyphLeft + first, glyphLeft + end});
            for (const int edge : {glyphLeft + first, glyphLeft + end})
                if (edge > from && edge < to) edges.push_back(edge);
        }
        glyphLeft += art::glyphAdvance(character) * renderScale_;
    }
    std::ranges::sort(edges);
    // Between the edges of their ink, the same glyphs show the same picture wherever they are laid, and the last digits
    // of the time go through the same few again and again.
    for (std::size_t edge = 0; edge + 1 < edges.size(); ++edge) {
        const int start = edges[edge], stop = edges[edge + 1];
        if (start >= stop) continue;
        std::string shows;
        const auto put = [&shows](int number) { shows.append(reinterpret_cast<const char*>(&number), sizeof number); };
        put(left), put(start), put(stop);
        for (const Inked& glyph : inked)
            if (glyph.first < stop && glyph.end > start) put(glyph.first), shows += glyph.character;
        if (const auto kept = painted_.find(shows); kept != painted_.end()) {
            field_->copy(kept->second, kept->second.rect(), start, 0);
            continue;
        }
        paint(left, plate, start, stop);
        const platform::PixelRect columns{start, 0, stop - start, field_->height()};
        // A few hundred kilobytes at twice the game's pixels hold all the pictures of the last two digits.
        const int keptPixels = 24 * 1024 * renderScale_ * renderScale_;
        if (paintedPixels_ + columns.width * columns.height > keptPixels) painted_.clear(), paintedPixels_ = 0;
        paintedPixels_ += columns.width * columns.height;
        auto those = platform::Bitmap::unfilled(columns.width, columns.height);
        those.copy(*field_, columns, 0, 0);
        painted_.emplace(std::move(shows), std::move(those));
    }
}

std::pair<int, int> HUDItem::inkOf(char character) {
    auto& found = inks_[static_cast<unsigned char>(character)];
    if (found) return *found;
    std::pair ink{0, 0};
    for (const Layer layer : {Layer::Halos, Layer::Digits}) {
        const auto frame = art::glyphFrame(character, layer == Layer::Halos);
        if (!frame) continue;
        const auto known = glyphs_->inkOf(*frame);
        if (known.first >= known.second) continue;
        ink = ink.first < ink.second ? std::pair{std::min(ink.first, known.first), std::max(ink.second, known.second)}
                                     : known;
    }
    found = ink;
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
    // The columns kept were painted over the plate that goes.
    painted_.clear(), paintedPixels_ = 0;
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
