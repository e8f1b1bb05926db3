#include <cstdlib>

#include "app/storage/MemoryFormat.h"

/// Whatever can be read from any bytes can be written, and reads back the same.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    for (const auto& [key, value] : MemoryFormat::decode({data, size}).records) {
        const auto bytes = MemoryFormat::encode(key, value);
        if (!bytes) std::abort();
        const auto again = MemoryFormat::decode(*bytes);
        if (again.damaged || again.records.size() != 1) std::abort();
        if (MemoryFormat::encode(again.records[0].key, again.records[0].value) != bytes) std::abort();
    }
    return 0;
}
