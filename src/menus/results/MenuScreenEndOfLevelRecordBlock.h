#pragma once

#include <optional>
#include <span>
#include <string>

#include "menus/layouts/RecordBlockLayout.h"

/// One profile's record of a level, each value coloured by how it stands against its rivals.
class MenuScreenEndOfLevelRecordBlock : public platform::Node {
public:
    using Rivals = std::span<const std::optional<LevelRecord>>;
    static constexpr char firstLabel[] = "YOUR FIRST";

    MenuScreenEndOfLevelRecordBlock(std::string blockName, const platform::Rect& area);

    /// Records that differ in what is shown are labelled as the new and the old one, and take turns.
    void seedMyRecord(LevelRecord& newRecord, LevelRecord& oldRecord, Rivals others, bool hideMyScore,
                      bool hideOthersScore);
    /// The rivals may include the record itself. Without a record, the block shows only the seal.
    void seedOther(const std::optional<LevelRecord>& record, Rivals rivals, bool hideScore, const std::string& seal);
    void stopSwitchingBetweenOldAndNewRecord() { switching_.stop(); }

private:
    void showFields(const std::string& label, const platform::Node* fields);
    void startSwitching();

    RecordBlockLayout layout_;
    platform::Listener switching_;
};
