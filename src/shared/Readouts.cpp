/*
 * Writes numbers and file names as text for people or for file names; each function stands alone
 * and keeps no state.
 */
#include "shared/Readouts.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "platform/Numbers.h"
#include "shared/Constants.h"

std::string C::numberToText(int number) {
    std::string digits = std::to_string(std::llabs(number));
    if (digits.size() > 4) {
        // Working from the right keeps the places still to come valid: 1234567 becomes "1234 567",
        // then "1 234 567".
        for (auto gap = std::ssize(digits) - 3; gap > 0; gap -= 3) digits.insert(gap, " ");
    }
    return number < 0 ? "-" + digits : digits;
}

std::string C::areaCleared(int blackCells) {
    const long long tenths = platform::roundHalfUp(blackCells * 1000.0 / CELLS);
    const long long size = std::llabs(tenths);
    // The sign is written apart, because -5 tenths divided by 10 gives 0 and would lose its minus.
    return (tenths < 0 ? "-" : "") + std::to_string(size / 10) + "." + std::to_string(size % 10) + "%";
}

std::string C::milliSecondsToString(double milliseconds) {
    const auto upToOneDecimal = [](double amount) { return platform::numberText(std::ceil(amount * 10) / 10); };
    // Put this way round, the test catches NaN as well as zero and negative lengths.
    if (!(milliseconds > 0)) return "? ms";
    if (milliseconds < 1000) return platform::numberText(std::ceil(milliseconds)) + " ms";
    if (milliseconds < 60'000) return upToOneDecimal(milliseconds / 1000) + " sec";
    return upToOneDecimal(milliseconds / 1000 / 60) + " min";
}

std::string C::bgNumberToStrFix(int number) {
    constexpr std::size_t width = 7;
    const std::string digits = std::to_string(number);
    // Without the minimum, a number of more than seven characters would wrap the unsigned
    // subtraction round to a huge count.
    return std::string(width - std::min(width, digits.size()), '0') + digits;
}

std::string C::getPresentableFileName(std::string_view fileName) {
    constexpr std::string_view suffix = ".mp3";
    const auto lowerCase = [](unsigned char character) { return std::tolower(character); };
    // The length is tested first, as the subtraction would wrap on a shorter name.
    if (fileName.size() >= suffix.size() &&
        std::ranges::equal(fileName.substr(fileName.size() - suffix.size()), suffix, {}, lowerCase)) {
        fileName.remove_suffix(suffix.size());
    }
    return std::string(fileName);
}
