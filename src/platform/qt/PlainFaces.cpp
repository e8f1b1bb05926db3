#include "platform/qt/PlainFaces.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include <QFont>
#include <QFontDatabase>
#include <QRawFont>
#include <QtEndian>

namespace platform {

namespace {

/// The tables that a face of outlines sets and draws its letters with, but its substitutions.
constexpr std::array kept{"BASE", "CFF ", "CFF2", "COLR", "CPAL", "GDEF", "GPOS", "HVAR", "JSTF", "LTSH",
                          "MATH", "MVAR", "OS/2", "STAT", "SVG ", "VDMX", "VORG", "VVAR", "avar", "cmap",
                          "cvar", "cvt ", "fpgm", "fvar", "gasp", "glyf", "gvar", "hdmx", "head", "hhea",
                          "hmtx", "kern", "loca", "maxp", "meta", "name", "post", "prep", "vhea", "vmtx"};

// Readers look tables up by halving, so they stand in the order of their tags.
static_assert(std::ranges::is_sorted(kept, {}, [](const char* tag) { return std::string_view(tag); }));

/// Where the head keeps its sum of the whole file.
constexpr qsizetype headSumPlace = 8;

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
        QByteArray table = face.fontTable(tag);
        if (table.isEmpty()) continue;
        // The head's sum of the whole file is left out of every sum, its own included, until it is known.
        if (qstrcmp(tag, "head") == 0 && table.size() >= headSumPlace + 4)
            std::fill_n(table.data() + headSumPlace, 4, '\0');
        tables.emplace_back(tag, std::move(table));
    }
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
    qsizetype head = -1;
    for (const auto& [tag, table] : tables) {
        if (tag == "head" && table.size() >= headSumPlace + 4) head = file.size();
        file.append(table);
        file.resize(padded(file.size()), '\0');
    }
    // The whole file's sum, kept in its head, makes it come to a fixed number.
    if (head >= 0) qToBigEndian(quint32(0xB1B0AFBA - checksum(file)), file.data() + head + headSumPlace);
    return file;
}

}

void dropSubstitutions(const QString& family, std::span<const Weight> weights) {
    for (const Weight weight : weights) {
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
