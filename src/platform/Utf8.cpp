/*
 * Converts between UTF-8 and code points by way of QString, and reduces text to one plain line.
 * plainLine() decodes first, so that its tests see whole characters and not bytes.
 */
#include "platform/Utf8.h"

#include <QString>

namespace platform {

std::u32string decodeUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size())).toStdU32String();
}

std::string encodeUtf8(std::u32string_view characters) {
    return QString::fromUcs4(characters.data(), qsizetype(characters.size())).toStdString();
}

namespace {

bool turnsDirection(char32_t character) {
    return character == 0x061C || character == 0x200E || character == 0x200F ||
           (character >= 0x202A && character <= 0x202E) || (character >= 0x2066 && character <= 0x2069);
}

bool isControl(char32_t character) {
    return character < 0x20 || (character >= 0x7F && character <= 0x9F);
}

bool breaksLine(char32_t character) {
    return character == '\t' || character == '\n' || character == '\r' || character == 0x2028 || character == 0x2029;
}

}

std::string plainLine(std::string_view text) {
    std::u32string plain;
    for (const char32_t character : decodeUtf8(text)) {
        // Asked before isControl(), which also holds for tabs and line ends and would drop them.
        // Each becomes a space of its own, so "\r\n" leaves two.
        if (breaksLine(character))
            plain += U' ';
        else if (!isControl(character) && !turnsDirection(character))
            plain += character;
    }
    return encodeUtf8(plain);
}

bool isOwnUpperCase(char32_t character) {
    const QString alone = QString::fromUcs4(&character, 1);
    // Whole strings are compared because one character may become several: ß turns into SS.
    return alone.toUpper() == alone;
}

}
