#include "platform/qt/PlainFaces.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include <QFont>
#include <QFontDatabase>
#include <QRawFont>
#include <QtEndian>

namespace platform {

namespace {

/// Every table a face may hold but its substitutions.
constexpr std::array kept{"BASE", "CFF ", "CFF2", "COLR", "CPAL", "GDEF", "GPOS", "HVAR", "JSTF", "LTSH",
                          "MATH", "MVAR", "OS/2", "STAT", "SVG ", "VDMX", "VORG", "VVAR", "avar", "cmap",
                          "cvar", "cvt ", "fpgm", "fvar", "gasp", "glyf", "gvar", "hdmx", "head", "hhea",
                          "hmtx", "kern", "loca", "maxp", "meta", "name", "post", "prep", "vhea", "vmtx"};

void append16(QByteArray& file, quint16 value) {
    char bytes[2];
    qToBigEndian(value, bytes);
    file.append(bytes, 2);
}

void append32(QByteArray& file, quint32 value) {
    char bytes[4];
    qToBigEndian(value, bytes);
    file.append(bytes, 4);
}

/// Tables start on whole words.
qsizetype padded(qsizetype size) {
    return (size + 3) & ~qsizetype(3);
}

quint32 checksum(QByteArray table) {
    table.resize(padded(table.size()), '\0');
    quint32 sum = 0;
    for (qsizetype at = 0; at < table.size(); at += 4) sum += qFromBigEndian<quint32>(table.constData() + at);
    return sum;
}

/// The face as a font file again, from its tables but its substitutions.
QByteArray withoutSubstitutions(const QRawFont& face) {
    std::vector<std::pair<QByteArray, QByteArray>> tables;
    for (const char* tag : kept) {
        if (QByteArray table = face.fontTable(tag); !table.isEmpty()) tables.emplace_back(tag, std::move(table));
    }
    // Readers look tables up by halving, so they stand in the order of their tags.
    std::ranges::sort(tables, {}, &std::pair<QByteArray, QByteArray>::first);
    // A file says whether its outlines are in the compact format or in glyph tables.
    const bool compact = std::ranges::any_of(tables, [](const auto& table) { return table.first.startsWith("CFF"); });

    const auto count = quint16(tables.size());
    quint16 power = 0;
    while ((2 << power) <= count) ++power;
    QByteArray file;
    append32(file, compact ? 0x4F54544F : 0x00010000);
    append16(file, count);
    append16(file, quint16(16 << power));
    append16(file, power);
    append16(file, quint16(16 * count - (16 << power)));
    auto place = quint32(12 + 16 * count);
    for (const auto& [tag, table] : tables) {
        file.append(tag);
        append32(file, checksum(table));
        append32(file, place);
        append32(file, quint32(table.size()));
        place += quint32(padded(table.size()));
    }
    for (const auto& [tag, table] : tables) {
        file.append(table);
        file.resize(padded(file.size()), '\0');
    }
    return file;
}

}

void dropSubstitutions(const QString& family, std::span<const int> weights) {
    for (const int weight : weights) {
        QFont font(family);
        font.setWeight(QFont::Weight(weight));
        const QRawFont face = QRawFont::fromFont(font);
        // A family that is missing is stood in for by another, which is not ours to change.
        if (!face.isValid() || face.familyName() != family || face.fontTable("GSUB").isEmpty()) continue;
        // Registered under the face's own names, the copy takes the place of the face in every font that asks for it.
        QFontDatabase::addApplicationFontFromData(withoutSubstitutions(face));
    }
}

}
