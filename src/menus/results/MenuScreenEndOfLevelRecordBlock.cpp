/*
 * Fills one block of records, either the player's own or that of another profile, and colours each
 * value by whether a rival beats it. The own block writes new values into the primary fields and
 * old ones into the secondary fields. If the two differ, a frame listener shows them in turn.
 * showFields() sets the heading and decides which group is visible, and the listener reads that
 * visibility back to know whose turn is next.
 */
#include "menus/results/MenuScreenEndOfLevelRecordBlock.h"

#include <algorithm>
#include <memory>

#include "menus/RoomTexts.h"
#include "menus/results/RecordTexts.h"
#include "platform/Runtime.h"

using Block = MenuScreenEndOfLevelRecordBlock;

namespace {

// These texts are also keys: lookOf() compares labels with them to choose the seal, so the labels
// set in seedMyRecord() must be exactly these.
constexpr char oldLabel[] = "YOUR OLD";
constexpr char newLabel[] = "YOUR NEW";
constexpr platform::Millis turnLength = 2000;

art::Seal lookOf(const std::string& label) {
    if (label == oldLabel) return art::Seal::Old;
    if (label == newLabel) return art::Seal::New;
    return label == Block::firstLabel ? art::Seal::First : art::Seal::Plain;
}

art::Rgb standing(LevelRecord::Category category, int value, Block::Rivals rivals) {
    // Empty rivals are passed over, and an equal value does not beat, so a record may safely stand
    // among its own rivals.
    const auto beatsIt = [&](const auto& rival) { return rival && rival->best[category].value > value; };
    return std::ranges::any_of(rivals, beatsIt) ? art::mark::beaten : art::mark::blue;
}

std::string valueHtml(LevelRecord::Category category, int value, art::Rgb colour) {
    return tinted(recordValueText(category, value), colour);
}

}

Block::MenuScreenEndOfLevelRecordBlock(std::string blockName, const platform::Rect& area)
    : Node(std::move(blockName)), layout_(*this, area.size()) {
    setPosition(area.topLeft());
    takesPointer = false;
}

void Block::seedMyRecord(LevelRecord& newRecord, LevelRecord& oldRecord, Rivals others, bool hideMyScore,
                         bool hideOthersScore) {
    bool differ = false;
    for (const auto category : LevelRecord::categories) {
        const bool isScore = category == LevelRecord::Score;
        // A hidden score is neither written nor counted as a difference, so it cannot set off the
        // alternation by itself.
        if (isScore && hideMyScore) continue;
        differ = differ || newRecord.best[category] != oldRecord.best[category];

        // With the others' scores hidden there are no rivals, so the colour cannot give away that
        // one of them is higher.
        const Rivals rivals = isScore && hideOthersScore ? Rivals() : others;
        const int now = newRecord.best[category].value, before = oldRecord.best[category].value;
        // If 40 was improved to 50, the 50 is underlined and the 40 takes the superseded colour,
        // whatever the rivals have. Without an improvement the old value is judged against the
        // rivals.
        const auto oldColour = now > before ? art::mark::superseded : standing(category, before, rivals);
        layout_.fields[category].primary->setHtml(
            underlinedIf(now > before, valueHtml(category, now, standing(category, now, rivals))));
        layout_.fields[category].secondary->setHtml(valueHtml(category, before, oldColour));
    }

    // Any alternation left from an earlier level has to end first, as it would go on even if the
    // records now agree.
    stopSwitchingBetweenOldAndNewRecord();
    if (differ) {
        // The labels are written into the caller's records. When nothing differs, both keep the
        // labels they came with.
        newRecord.label = newLabel;
        oldRecord.label = oldLabel;
        startSwitching();
    }
    layout_.arrange(!hideMyScore);
    layout_.hinttxt.setText("Press to compare");
    showFields(newRecord.label, &layout_.primaries);
}

void Block::seedOther(const std::optional<LevelRecord>& record, Rivals rivals, bool hideScore,
                      const std::string& seal) {
    // No record means no fields: the block then shows just the seal and its empty text.
    if (!record) return showFields(seal, nullptr);
    for (const auto category : LevelRecord::categories) {
        const int value = record->best[category].value;
        layout_.fields[category].primary->setHtml(valueHtml(category, value, standing(category, value, rivals)));
    }
    layout_.arrange(!hideScore);
    showFields(record->label, &layout_.primaries);
}

// The pointer only selects a group by address. Null hides both groups and the titles, and shows
// the empty text.
void Block::showFields(const std::string& label, const platform::Node* fields) {
    layout_.showSeal(label == LevelRecords::ownLabel ? "RECORDS" : label, lookOf(label));
    layout_.primaries.visible = fields == &layout_.primaries;
    layout_.secondaries.visible = fields == &layout_.secondaries;
    layout_.titles.visible = fields != nullptr;
    layout_.emptytxt.visible = fields == nullptr;
}

void Block::startSwitching() {
    // The screen stands still between turns, and the frames with it.
    const auto due = std::make_shared<platform::Millis>(platform::clockMs() + turnLength);
    // Both lambdas share the due time through the pointer, so the second sees each new turn the
    // first sets. Started at 10,000 ms, the block is due at 12,000 and turns from 12,001 on, which
    // is why the second answers with one more than the due time.
    switching_ = platform::onFrame(
        [this, due] {
            if (platform::clockMs() <= *due) return;
            *due = platform::clockMs() + turnLength;
            // Visible primaries mean that the new record is showing, so the old one is next.
            const bool toOld = layout_.primaries.visible;
            showFields(toOld ? oldLabel : newLabel, toOld ? &layout_.secondaries : &layout_.primaries);
        },
        [due] { return *due + 1; });
}
