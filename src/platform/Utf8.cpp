#include "platform/Utf8.h"

#include <QString>

namespace platform {

std::u32string decodeUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size())).toStdU32String();
}

std::string encodeUtf8(std::u32string_view characters) {
    return QString::fromUcs4(characters.data(), qsizetype(characters.size())).toStdString();
}

bool isOwnUpperCase(char32_t character) {
    const QString alone = QString::fromUcs4(&character, 1);
    return alone.toUpper() == alone;
}

}
