#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/Value.h"

/// A memory file is a run of records: a key in UTF-8 behind its 16-bit big-endian length, then one value in AMF 3.
namespace MemoryFormat {

struct Record {
    std::string key;
    Value value;
};

struct Decoded {
    /// All that came before the damage, if there is any.
    std::vector<Record> records;
    bool damaged = false;
};

/// None for a key or a value that is too long for the format.
std::optional<std::string> encode(std::string_view key, const Value& value);
/// Takes any bytes at all, in time and memory that are in proportion to their number.
Decoded decode(std::string_view bytes);

}
