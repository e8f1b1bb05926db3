#include <cstdlib>

#include "platform/Text.h"
#include "platform/qt/Canvas.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    const std::string_view input(data, size);
    platform::Text text(platform::TextStyle{}.wrapped().fitted(), {0, 0, 120, 60});
    text.setHtml(input);
    // A corner of the box: every letter is laid out and placed, and those in the corner are painted.
    platform::Bitmap corner(60, 30);
    platform::Canvas canvas(corner, corner.rect(), {});
    text.paint(canvas);

    text.setHtml(platform::escapeHtml(input));
    if (text.text() != input) std::abort();
    return 0;
}
