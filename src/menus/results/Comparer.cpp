/*
 * Fills a card with two level records side by side and lets the player slide its content sideways.
 * Both seed methods only choose the names before compare() writes the level and the rows, calling
 * fill() once for either side with the records swapped. Sliding runs from a press on the content
 * to the next release, through two listeners held as members.
 */
#include "menus/results/Comparer.h"

#include <algorithm>

#include "menus/RoomTexts.h"
#include "menus/results/RecordTexts.h"
#include "platform/Numbers.h"
#include "platform/Runtime.h"

namespace {

// The difference is left minus right, taken as a double so that two distant int values cannot
// overflow. Text without a minus sign gets a plus, which normally includes a difference of nought.
std::string differenceText(LevelRecord::Category category, int left, int right) {
    const std::string text = recordValueText(category, platform::truncate(1.0 * left - right));
    return text.find('-') == std::string::npos ? "+" + text : text;
}

void fill(const ComparerLayout::Side& side, LevelRecord::Category category, const LevelRecord::Best& own,
          const LevelRecord::Best& other) {
    // A tie underlines both sides, since each value is then at least the other.
    side.value->setHtml(underlinedIf(own.value >= other.value, recordValueText(category, own.value)));
    // The share is rounded to two decimals of a percent: 0.12346 becomes 1235 and reads 12.35%
    // fast.
    side.fast->setText(platform::numberText(platform::roundHalfUp(own.fastShare * 10000) / 100.0) + "% fast");
    side.game->setText("Game " + std::to_string(own.gameNumber));
}

}

Comparer::Comparer() : Card("comparer") {
    closeOnPressOf(layout_.cover);
    layout_.contentCover.on(platform::Pointer::Down).always([this](platform::PointerEvent& press) {
        startSliding(press.stagePoint);
    });
}

void Comparer::seed(const LevelRecord& played, const LevelRecord& record, int level) {
    layout_.myname.setText(played.label);
    layout_.hisname.setText(bracketed(record.label == LevelRecords::ownLabel ? "PAST YOU" : record.label));
    compare(played, record, level);
}

void Comparer::seed2(const LevelRecord& left, const LevelRecord& right, int level) {
    layout_.myname.setText(bracketed(left.label));
    layout_.hisname.setText(bracketed(right.label));
    compare(left, right, level);
}

void Comparer::compare(const LevelRecord& left, const LevelRecord& right, int level) {
    layout_.lvl.setText("LVL" + std::to_string(level));
    for (const auto category : LevelRecord::categories) {
        const ComparerLayout::Row& row = layout_.rows[category];
        fill(row.my, category, left.best[category], right.best[category]);
        fill(row.his, category, right.best[category], left.best[category]);
        row.difference->setText(differenceText(category, left.best[category].value, right.best[category].value));
    }
}

void Comparer::startSliding(platform::Point stagePoint) {
    // The grip is the distance from the pointer to the content's left edge. Adding it back on
    // every move keeps the grabbed point under the pointer instead of making the content jump.
    const double grip = layout_.content.x - fromStage(stagePoint).x;
    // For a card 300 wide with content 500 wide this gives -200, so x runs from -200 to 0. The
    // content must be at least as wide as the card, because std::clamp needs its lower bound not
    // to exceed the upper.
    const double farthest = ComparerLayout::size.width - layout_.contentCover.area().width;
    sliding_ = platform::onPointerMove([this, grip, farthest](platform::PointerEvent& move) {
        layout_.content.x = std::clamp(grip + fromStage(move.stagePoint).x, farthest, 0.0);
    });
    releasing_ = platform::onNextRelease([this](platform::PointerEvent&) { sliding_.stop(); });
}
