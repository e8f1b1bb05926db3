/*
 * Reduces typed text to characters that the game allows. Each character is kept, folded to its
 * base letters, or dropped; then the result is trimmed and cut. The work is done on whole code
 * points, so neither the folding nor the cut can split a UTF-8 sequence.
 */
#include "menus/results/PlayerName.h"

#include "platform/Utf8.h"
#include "shared/Constants.h"

namespace {

// Counted in code points after folding, so an æ that became "ae" takes two.
constexpr std::size_t longestName = 23;

// Any one character of accented is replaced by the whole of base, which may be longer than one
// letter.
struct Folding {
    std::u32string_view base;
    std::u32string_view accented;
};

// clang-format off
constexpr Folding foldings[] = {
    {U"ae", U"æ"},       {U"AE", U"Æ"},
    {U"a", U"àáâãäåāǎ"}, {U"A", U"ÀÁÂÃÄÅĀǍ"},
    {U"c", U"çčć"},      {U"C", U"ÇČĆ"},
    {U"d", U"ď"},        {U"D", U"Ď"},
    {U"e", U"êéèě"},     {U"E", U"ÊÉÈĚ"},
    {U"i", U"îíïìī"},    {U"I", U"ÎÍÏÌĪ"},
    {U"l", U"łĺľ"},      {U"L", U"ŁĹĽ"},
    {U"n", U"ňñ"},       {U"N", U"ŇÑ"},
    {U"o", U"ôóòöõø"},   {U"O", U"ÔÓÒÖÕØ"},
    {U"r", U"řŕ"},       {U"R", U"ŘŔ"},
    {U"s", U"šś"},       {U"S", U"ŠŚ"},
    {U"t", U"ť"},        {U"T", U"Ť"},
    {U"u", U"ûúüůùū"},   {U"U", U"ÛÚÜŮÙŪ"},
    {U"y", U"ýÿ"},       {U"Y", U"ÝŸ"},
    {U"z", U"ž"},        {U"Z", U"Ž"},
};
// clang-format on

std::u32string_view baseOf(char32_t character) {
    for (const Folding& folding : foldings) {
        if (folding.accented.find(character) != std::u32string_view::npos) return folding.base;
    }
    // Appending an empty view adds nothing, which is how unknown characters are dropped.
    return {};
}

}

std::string cleanPlayerName(std::string_view typed) {
    const std::u32string allowed = platform::decodeUtf8(C::ALLOWED_CHARACTERS);
    std::u32string name;
    for (const char32_t character : platform::decodeUtf8(typed)) {
        if (allowed.find(character) != std::u32string::npos) {
            name += character;
        } else {
            // The base is not checked against the allowed characters, so a new folding must use
            // only letters that are allowed.
            name += baseOf(character);
        }
    }
    // In a name of spaces only, nothing is found and npos erases everything. The next line then
    // finds npos again, and npos + 1 is 0, which is a valid place to erase from.
    name.erase(0, name.find_first_not_of(U' '));
    name.erase(name.find_last_not_of(U' ') + 1);
    return platform::encodeUtf8(name.substr(0, longestName));
}
