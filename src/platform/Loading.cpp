/*
 * Reads pictures and texts from files, at once or in the background, and saves bitmaps. The
 * background functions differ only in the reader they hand to load, which runs it through
 * inBackground and passes its result to the answer. A refused or unreadable file gives null, false
 * or no text.
 */
#include "platform/Loading.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include "platform/Runtime.h"
#include "platform/qt/Canvas.h"

namespace platform {
namespace {

constexpr qint64 mostPixels = 64'000'000, mostTextBytes = 16 << 20;
/// No screen shows more of a picture; a larger one is reduced as it is read.
constexpr int longestSide = 4096;

QString nameOf(const std::filesystem::path& file) {
    return QFile::decodeName(file.c_str());
}

bool isUsable(QImageReader& reader) {
    // A pipe or a device would never answer.
    if (!QFileInfo(reader.fileName()).isFile()) return false;
    // The content decides the format, not the file's extension.
    reader.setDecideFormatFromContent(true);
    if (reader.format() != "jpeg" && reader.format() != "png") return false;
    const QSize size = reader.size();
    // The size is known before the pixels are decoded. The product is taken in 64 bits, as 50000
    // by 50000 would overflow an int.
    return !size.isEmpty() && qint64(size.width()) * size.height() <= mostPixels;
}

std::optional<std::string> readText(const std::filesystem::path& path) {
    QFile file(nameOf(path));
    if (!QFileInfo(file).isFile() || file.size() > mostTextBytes || !file.open(QFile::ReadOnly)) return std::nullopt;
    return file.readAll().toStdString();
}

template <typename Result, typename Read>
Listener load(const std::filesystem::path& file, Read read, std::function<void(Result)> answer) {
    // Both functions share the result, so it lasts until the later of them is gone. The file and
    // the reader are copied, since they must outlive this call.
    const auto result = std::make_shared<Result>();
    return inBackground([=] { *result = read(file); }, [result, answer = std::move(answer)] { answer(*result); });
}

}

SharedBitmap readPicture(const std::filesystem::path& file) {
    QImageReader reader(nameOf(file));
    if (!isUsable(reader)) return nullptr;
    reader.setAutoTransform(true);
    if (const QSize size = reader.size(); std::max(size.width(), size.height()) > longestSide) {
        // 8000 by 2000 becomes 4096 by 1024. For 60000 by 5 the height would come to 0, and
        // expandedTo lifts it to 1.
        reader.setScaledSize(size.scaled(longestSide, longestSide, Qt::KeepAspectRatio).expandedTo({1, 1}));
    }
    const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // A failed read stays null through the conversion, so one test covers both.
    if (image.isNull()) return nullptr;
    const auto bitmap = std::make_shared<Bitmap>(image.width(), image.height());
    // At four bytes a pixel QImage's rows need no padding, so one copy takes them all.
    std::memcpy(bitmap->edit(bitmap->rect()), image.constBits(), image.sizeInBytes());
    return bitmap;
}

Listener loadPicture(const std::filesystem::path& file, std::function<void(SharedBitmap)> answer) {
    return load(file, readPicture, std::move(answer));
}

Listener probePicture(const std::filesystem::path& file, std::function<void(bool)> answer) {
    const auto probe = [](const std::filesystem::path& picture) {
        QImageReader reader(nameOf(picture));
        return isUsable(reader);
    };
    return load(file, probe, std::move(answer));
}

Listener loadText(const std::filesystem::path& file, std::function<void(std::optional<std::string>)> answer) {
    return load(file, readText, std::move(answer));
}

bool Bitmap::save(const std::filesystem::path& file, int quality) const {
    // A quality of -1 is Qt's default, and without a given format Qt goes by the file's name.
    return viewOf(*this).save(nameOf(file), nullptr, file.extension() == ".png" ? -1 : quality);
}

}
