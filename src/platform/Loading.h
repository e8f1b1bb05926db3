#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/Bitmap.h"
#include "platform/Signal.h"

namespace platform {

/// Reads a JPEG or PNG beside the frames. The answer comes before a later frame, unless the listener is gone; it is
/// null for a file that is missing, damaged or absurdly large.
Listener loadPicture(const std::filesystem::path& file, std::function<void(SharedBitmap)> answer);

/// The same, but only says whether the file begins like a picture.
Listener probePicture(const std::filesystem::path& file, std::function<void(bool)> answer);

/// The bytes of a file, likewise.
Listener loadText(const std::filesystem::path& file, std::function<void(std::optional<std::string>)> answer);

/// Reads a picture at once.
SharedBitmap readPicture(const std::filesystem::path& file);

}
