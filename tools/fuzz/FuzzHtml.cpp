#include <cstdlib>

#include "platform/Text.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    const std::string_view input(data, size);
    platform::Text text(platform::TextStyle{}.wrapped().fitted(), {0, 0, 120, 60});
    text.setHtml(input);
    // A corner of the box: every letter is laid out and placed, and some are painted.
    platform::Bitmap(60, 30).draw(text);

    text.setHtml(platform::escapeHtml(input));
    if (text.text() != input) std::abort();
    return 0;
}
