/*
 * Fixes the byte format of stored records from both sides: encode must give the exact bytes, and
 * decode must read them back. Other samples are just decoded, as they use forms that another
 * encoder may choose. Damaged input must end the decoding, set the damaged flag and leave the
 * records before it.
 */
#include "app/storage/MemoryFormat.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using Array = Value::Array;

std::string bytes(const std::string& hex) {
    std::istringstream digits(hex);
    std::string result;
    for (int byte = 0; digits >> std::hex >> byte;) result += static_cast<char>(byte);
    return result;
}

/// A record with the key "k".
std::string record(const std::string& valueHex) {
    // The key's length takes two bytes, high byte first; then comes the key itself, 6B.
    return bytes("00 01 6B " + valueHex);
}

struct Sample {
    Value value;
    const char* hex;
};

void expectToDecode(const Sample& sample) {
    const auto decoded = MemoryFormat::decode(record(sample.hex));
    EXPECT_FALSE(decoded.damaged) << sample.hex;
    ASSERT_EQ(decoded.records.size(), 1u) << sample.hex;
    EXPECT_EQ(decoded.records[0].key, "k");
    EXPECT_TRUE(decoded.records[0].value == sample.value) << sample.hex;
}

TEST(MemoryFormat, ValuesHaveTheBytesThatTheFormatPrescribes) {
    // Integers go in groups of seven bits, a set top bit meaning that more follows: 81 00 is 1 *
    // 128 + 0. A fourth byte gives all eight bits, which makes 29 with the sign; outside
    // -268435456 to 268435455 a double is written. Lengths are doubled plus one, so the three
    // bytes of é! give 07. The 01 after an array's length is the empty name that ends its named
    // elements.
    const Sample samples[] = {
        {{}, "01"},
        {false, "02"},
        {true, "03"},
        {0, "04 00"},
        {127, "04 7F"},
        {128, "04 81 00"},
        {16383, "04 FF 7F"},
        {16384, "04 81 80 00"},
        {2097151, "04 FF FF 7F"},
        {2097152, "04 80 C0 80 00"},
        {268435455, "04 BF FF FF FF"},
        {-1, "04 FF FF FF FF"},
        {-268435456, "04 C0 80 80 00"},
        {268435456, "05 41 B0 00 00 00 00 00 00"},
        {-268435457, "05 C1 B0 00 00 01 00 00 00"},
        {0.5, "05 3F E0 00 00 00 00 00 00"},
        {-0.0, "05 80 00 00 00 00 00 00 00"},
        {"", "06 01"},
        {"é!", "06 07 C3 A9 21"},
        {Array{}, "09 01 01"},
        {Array{1, Value(), Array{"a", true}}, "09 07 01  04 01  01  09 05 01 06 03 61 03"},
    };
    for (const Sample& sample : samples) {
        EXPECT_EQ(MemoryFormat::encode("k", sample.value), record(sample.hex)) << sample.hex;
        expectToDecode(sample);
    }
}

TEST(MemoryFormat, LengthsAreCountedInBytesAndMayTakeSeveral) {
    // 258 is 01 02 in hex, and 100 bytes of text give 2 * 100 + 1 = 201, which is 1 * 128 + 73, or
    // 81 49.
    const std::string key(258, 'k'), text(100, 't');
    const std::string expected = bytes("01 02") + key + bytes("06 81 49") + text;
    EXPECT_EQ(MemoryFormat::encode(key, text), expected);
    EXPECT_EQ(MemoryFormat::decode(expected).records.at(0).value.text(), text);
    // Two length bytes reach 65535, so a key one byte longer gets no record at all.
    EXPECT_FALSE(MemoryFormat::encode(std::string(65536, 'k'), true));
}

TEST(MemoryFormat, ReadsWhatOtherEncodersMayWrite) {
    const Array inner{"a", Array{7}};
    // An even number after the kind is a reference, twice the index of an earlier text or array:
    // 06 02 is text 1, here b, and 09 04 is array 2.
    const Sample samples[] = {
        {{}, "00"},
        {19851337, "05 41 72 EE 84 90 00 00 00"},
        {5, "04 80 80 05"},
        // The empty string takes no place among the references.
        {Array{"", "a", "b", "b", "a"}, "09 0B 01  06 01  06 03 61  06 03 62  06 02  06 00"},
        // Arrays are numbered as they begin, the outermost first, and a reference adds nothing to either table.
        {Array{inner, inner, Array{7}, Array{"b", "b"}, Array{"b", "b"}},
         "09 0B 01  09 05 01 06 03 61 09 03 01 04 07  09 02  09 04  09 05 01 06 03 62 06 02  09 06"},
    };
    for (const Sample& sample : samples) expectToDecode(sample);
}

TEST(MemoryFormat, DamageEndsTheReadingAndKeepsEarlierRecords) {
    std::string deep;
    // One-element arrays, each inside the last, would exhaust the stack of a decoder that recursed
    // without a limit.
    for (int i = 0; i < 100'000; ++i) deep += bytes("09 03 01");

    // Each array holds the one before it twice: 2^50 elements in some 350 bytes.
    std::string doubling = bytes("09 67 01  09 01 01");
    // The outer array is number 0, so the byte 2 refers to array 1, the empty one. The outer
    // length 67 is 2 * 51 + 1: the empty array and these fifty.
    for (char earlier = 2; earlier <= 100; earlier += 2) doubling += {9, 5, 1, 9, earlier, 9, earlier};

    // The lengths are 2 * 100001 + 1 and 2 * 100000 + 1. One text of 100000 bytes and as many
    // references to it would unfold to some 10 GB from 300 KB.
    std::string echoing = bytes("09 8C 9A 43 01  06 8C 9A 41") + std::string(100'000, 't');
    for (int i = 0; i < 100'000; ++i) echoing += bytes("06 00");

    const std::pair<const char*, std::string> damages[] = {
        {"half a key length", bytes("00")},
        {"a key past the end", bytes("00 09 6B")},
        {"no value", record("")},
        {"a cut integer", record("04 81")},
        {"a cut double", record("05 3F E0")},
        {"a text past the end", record("06 FF FF FF FF 61")},
        {"an array past the end", record("09 FF FF FF FF 01 01")},
        {"an unknown kind", record("63")},
        {"named elements", record("09 01 03 61 01 01")},
        {"a reference to the text of an earlier record", record("06 00")},
        {"a reference to no array", record("09 03 01 09 02")},
        {"an array that holds itself", record("09 03 01 09 00")},
        {"endless nesting", record("") + deep + bytes("01")},
        {"arrays that swell", record("") + doubling},
        {"texts that swell", record("") + echoing},
    };
    for (const auto& [what, damage] : damages) {
        // The first record also holds a text, so 06 00 in the second shows that references do not
        // reach across records.
        const auto decoded = MemoryFormat::decode(record("06 03 61") + damage);
        EXPECT_TRUE(decoded.damaged) << what;
        ASSERT_EQ(decoded.records.size(), 1u) << what;
        EXPECT_EQ(decoded.records[0].value.text(), "a") << what;
    }
}

}
