/*
 * Turns keyed values into bytes and back. A record is a two-byte key length, the key and one
 * value, which is a marker byte and whatever that marker calls for. Encoding gives nothing for a
 * record that does not fit the format; decoding stops at the first damage and keeps the records
 * before it. References count within one record, so encoded records can simply be joined.
 */
#include "app/storage/MemoryFormat.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

namespace MemoryFormat {
namespace {

enum Marker { Undefined = 0, Null = 1, False = 2, True = 3, Integer = 4, Double = 5, String = 6, Array = 9 };

// Whole numbers from -2^28 to 2^28 - 1 fit the 29 bits of an Integer; the others are written as
// doubles.
constexpr std::int32_t integerLimit = 1 << 28;
constexpr std::size_t longestKey = 0xFFFF;

/// The low bit of a string's or an array's head: set before a length, clear before a reference to an earlier one.
constexpr std::uint32_t spelledOut = 1;
constexpr std::uint32_t emptyString = spelledOut;

/// Never writes references: they are optional, and the game's values hardly repeat themselves.
class Encoder {
public:
    std::string bytes;

    void bigEndian(std::uint64_t number, int size) {
        while (size-- > 0) bytes += static_cast<char>(number >> 8 * size);
    }

    // On false, part of the value may already be in the bytes, so the caller has to discard them
    // all.
    bool value(const Value& held) {
        if (held.isText()) return text(held.text());
        if (held.isArray()) return array(held.array());
        if (held.isNumber()) {
            number(held.number());
        } else {
            bytes += held.isNone() ? Null : held.boolean() ? True : False;
        }
        return true;
    }

private:
    /// Seven bits a byte, the high bit saying that more follow; a fourth byte has all eight.
    void u29(std::uint32_t number) {
        // Below 2^21 leading empty groups are left out: 300 becomes 130 and 44. From there on all
        // four bytes are written, even if the first carries no bits, because the reader knows the
        // eight-bit byte by its place.
        const int lastBits = number < 1 << 21 ? 7 : 8;
        for (int shift = lastBits + 14; shift >= lastBits; shift -= 7) {
            if (lastBits == 8 || number >> shift) bytes += static_cast<char>(number >> shift | 0x80);
        }
        bytes += static_cast<char>(number & ((1 << lastBits) - 1));
    }

    void number(double real) {
        // As an Integer, -0 would lose its sign.
        const bool negativeZero = real == 0 && std::signbit(real);
        if (real == std::trunc(real) && real >= -integerLimit && real < integerLimit && !negativeZero) {
            bytes += Integer;
            // Masking keeps the two's complement in 29 bits: -1 becomes 536870911.
            u29(static_cast<std::int32_t>(real) & (2 * integerLimit - 1));
        } else {
            bytes += Double;
            bigEndian(std::bit_cast<std::uint64_t>(real), 8);
        }
    }

    bool head(Marker marker, std::size_t length) {
        // The flag takes one of the 29 bits, which leaves 28 for the length. A length of 5 gives
        // the head 11.
        if (length >= integerLimit) return false;
        bytes += marker;
        u29(length << 1 | spelledOut);
        return true;
    }

    bool text(const std::string& characters) {
        if (!head(String, characters.size())) return false;
        bytes += characters;
        return true;
    }

    bool array(const Value::Array& elements) {
        if (!head(Array, elements.size())) return false;
        // Ends the list of named elements before it has begun; the decoder refuses an array that
        // has any.
        u29(emptyString);
        for (const Value& element : elements) {
            if (!value(element)) return false;
        }
        return true;
    }
};

/// After the first damage every read gives nothing, so a caller need only look at `damaged` at the end.
class Decoder {
public:
    explicit Decoder(std::string_view bytes) : rest_(bytes), allowance_(baseAllowance + 4 * bytes.size()) {}

    bool damaged = false;
    bool atEnd() const { return rest_.empty(); }

    Record record() {
        // Reference numbers start again at 0 in each record.
        strings_.clear();
        arrays_.clear();
        std::string key(take(bigEndian(2)));
        return {std::move(key), value(0)};
    }

private:
    static constexpr int deepestNesting = 64;
    /// A few references can stand for an enormous value, so a file may unfold to this many bytes beyond a small
    /// multiple of its own.
    static constexpr std::size_t baseAllowance = 1 << 20;

    /// Where an array's head and elements lie. A reference to it is read by going over them again.
    struct EarlierArray {
        std::string_view from;
        bool complete = false;
    };

    // Emptying the rest is what makes later reads yield nothing and ends the loop in decode.
    Value fail() {
        damaged = true;
        rest_ = {};
        return {};
    }

    void spend(std::size_t size) {
        if (size > allowance_) fail();
        // Stops at 0, since an unsigned allowance would wrap round to a huge one.
        allowance_ -= std::min(size, allowance_);
    }

    std::string_view take(std::size_t size) {
        spend(size);
        // A size past the end yields an empty view, not a shortened one, because failing has
        // emptied the rest.
        if (size > rest_.size()) fail();
        const std::string_view taken = rest_.substr(0, size);
        rest_.remove_prefix(taken.size());
        return taken;
    }

    std::uint64_t bigEndian(int size) {
        std::uint64_t number = 0;
        for (const unsigned char byte : take(size)) number = number << 8 | byte;
        return number;
    }

    std::uint32_t u29() {
        std::uint32_t number = 0;
        for (int i = 0; i < 3; ++i) {
            const auto byte = bigEndian(1);
            number = number << 7 | (byte & 0x7F);
            if (byte < 0x80) return number;
        }
        // Three groups of seven bits and a whole byte make up the 29 bits.
        return number << 8 | bigEndian(1);
    }

    Value value(int depth) {
        switch (bigEndian(1)) {
        case Undefined:
        case Null: return {};
        case False: return false;
        case True: return true;
        // Restores the sign: 536870911 with bit 28 flipped is 2^28 - 1, and less 2^28 that is -1.
        case Integer: return static_cast<std::int32_t>(u29() ^ integerLimit) - integerLimit;
        case Double: return std::bit_cast<double>(bigEndian(8));
        case String: return text();
        case Array: return depth < deepestNesting ? array(depth) : fail();
        default: return fail();
        }
    }

    Value text() {
        const std::uint32_t head = u29();
        if (head & spelledOut) {
            const std::string_view characters = take(head >> 1);
            // Empty strings get no reference number. While an array is repeated its strings are
            // already listed, and listing them again would shift the numbers of later ones.
            if (!characters.empty() && !repeating_) strings_.push_back(characters);
            return std::string(characters);
        }
        if (head >> 1 >= strings_.size()) return fail();
        spend(strings_[head >> 1].size());
        return damaged ? Value() : std::string(strings_[head >> 1]);
    }

    Value array(int depth) {
        const std::string_view from = rest_;
        const std::uint32_t head = u29();
        if (!(head & spelledOut)) return repeat(head >> 1, depth);
        const bool hasNamedElements = u29() != emptyString;
        if (hasNamedElements) return fail();

        // Entered before its elements, so an outer array has a lower number than those inside it.
        // The index is kept, not a reference, because nested arrays may make the vector move.
        const std::size_t index = arrays_.size();
        if (!repeating_) arrays_.push_back({from});
        // No room is reserved for the claimed length. Each element uses up at least one byte, so a
        // false length ends in damage when the bytes run out.
        Value::Array elements;
        while (elements.size() < head >> 1 && !damaged) elements.push_back(value(depth + 1));
        if (!repeating_) arrays_[index].complete = true;
        return elements;
    }

    Value repeat(std::size_t index, int depth) {
        // An array that is not complete yet would hold itself.
        if (index >= arrays_.size() || !arrays_[index].complete || damaged) return fail();
        // Reads the array again from its head, then goes on behind the reference. The same depth
        // is passed on, so the nesting limit holds for repeats too.
        const std::string_view resume = std::exchange(rest_, arrays_[index].from);
        const bool wasRepeating = std::exchange(repeating_, true);
        Value repeated = array(depth);
        // A repeated array may hold references itself, so the outer repeat must still count as one
        // afterwards.
        repeating_ = wasRepeating;
        // After damage the rest has to stay empty, or reading would go on.
        if (!damaged) rest_ = resume;
        return repeated;
    }

    std::string_view rest_;
    std::size_t allowance_;
    // Views into the input, which has to outlive the decoder.
    std::vector<std::string_view> strings_;
    std::vector<EarlierArray> arrays_;
    bool repeating_ = false;
};

}

std::optional<std::string> encode(std::string_view key, const Value& value) {
    // The key's length has only two bytes to go into.
    if (key.size() > longestKey) return std::nullopt;
    Encoder encoder;
    encoder.bigEndian(key.size(), 2);
    encoder.bytes += key;
    if (!encoder.value(value)) return std::nullopt;
    return std::move(encoder.bytes);
}

Decoded decode(std::string_view bytes) {
    Decoder decoder(bytes);
    Decoded decoded;
    while (!decoder.atEnd()) {
        Record record = decoder.record();
        // The record in which the damage shows is dropped, as its value may be incomplete.
        if (!decoder.damaged) decoded.records.push_back(std::move(record));
    }
    decoded.damaged = decoder.damaged;
    return decoded;
}

}
