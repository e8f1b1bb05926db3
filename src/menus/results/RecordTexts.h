#pragma once

#include <string>

#include "app/storage/LevelRecords.h"
#include "shared/Readouts.h"

/// A value of a level record, or the difference between two, as the player reads it.
inline std::string recordValueText(LevelRecord::Category category, int value) {
    switch (category) {
    case LevelRecord::Lives:
    case LevelRecord::Time: return std::to_string(value);
    case LevelRecord::Blacks: return C::areaCleared(value);
    default: return C::numberToText(value);
    }
}

inline std::string underlinedIf(bool underlined, const std::string& html) {
    return underlined ? "<u>" + html + "</u>" : html;
}
