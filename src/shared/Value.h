#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

/// What the memory can hold: none, a Boolean, a number, a text or an array of these.
/// Stored data may come from anywhere, so every reader has an answer for every kind.
class Value {
public:
    using Array = std::vector<Value>;

    Value() = default;
    Value(bool boolean) : held_(boolean) {}
    Value(int number) : held_(static_cast<double>(number)) {}
    Value(std::int64_t number) : held_(static_cast<double>(number)) {}
    Value(double number) : held_(number) {}
    Value(std::string text) : held_(std::move(text)) {}
    Value(const char* text) : held_(std::string(text)) {}
    Value(Array elements) : held_(std::move(elements)) {}

    static const Value& none();

    bool isNone() const { return std::holds_alternative<std::monostate>(held_); }
    bool isBoolean() const { return std::holds_alternative<bool>(held_); }
    bool isNumber() const { return std::holds_alternative<double>(held_); }
    bool isText() const { return std::holds_alternative<std::string>(held_); }
    bool isArray() const { return std::holds_alternative<Array>(held_); }

    /// False for another kind.
    bool boolean() const;
    /// 0 for another kind.
    double number() const;
    /// The number cut toward zero.
    int integer() const;
    /// The number as a wall-clock time in milliseconds, kept within a range in which differences cannot overflow.
    std::int64_t time() const;
    /// Empty for another kind.
    const std::string& text() const;
    /// Empty for another kind.
    const Array& array() const;
    /// None past the end, and for another kind.
    const Value& operator[](std::size_t index) const;

    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, bool, double, std::string, Array> held_;
};
