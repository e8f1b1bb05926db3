/*
 * Sets up a virtual X server with a window manager in a temporary home folder, and runs a copy of
 * the game there as a separate process. The constructor starts the server, reads its display
 * number and builds the environment prefix that later commands share. Mouse, keys and window
 * queries go through command line tools, while colours and changes are read from the server's
 * frame buffer file. Saved state is read and written directly in the game's memory file.
 */
#include "support/RealDesktop.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <thread>
#include <utility>

#include "app/storage/MemoryFormat.h"
#include "platform/Files.h"

namespace {

// Finds visible windows only, so a hidden game counts as having no window.
const std::string findWindow = "xdotool search --onlyvisible --name '^Zorvane Mirrek$'";

std::string contentOf(const std::filesystem::path& file) {
    return platform::Files().read(file).value_or("");
}

// Turns a false from eventually, which means that its time ran out, into an error that names what
// was missing.
void require(bool happened, const char* what) {
    if (!happened) throw std::runtime_error(std::string("waited in vain for ") + what);
}

}

// app_ is built from home_, so home_ must stay declared before it. The processes are declared
// after both, and so end before the folder goes: tray, window manager, then server.
RealDesktop::RealDesktop(int width, int height)
    : screenWidth(width), screenHeight(height), app_(home_.path() / "a copy of the game") {
    const char* const chosen = std::getenv("ZORVANE_APP_FOLDER");
    std::filesystem::copy(chosen ? chosen : APP_FOLDER, app_, std::filesystem::copy_options::recursive);
    // Drops any memory file that came along with the copy, so the game starts without saved state.
    std::filesystem::remove(app_ / "ZVC.mem");

    const std::string home = home_.path();
    // The server picks a free display itself and writes its number to standard output, here a
    // file. -fbdir puts the frame buffer into the home folder, where frameBuffer() expects it.
    server_ = std::make_unique<Process>("Xvfb -displayfd 1 -noreset -nolisten tcp -fbdir " + home + " -screen 0 " +
                                        std::to_string(screenWidth) + "x" + std::to_string(screenHeight) + "x24 >" +
                                        home + "/display 2>/dev/null");
    // The closing newline shows that the number is complete; without this check, "12" could be
    // read as "1".
    require(eventually([&] { return contentOf(home + "/display").ends_with('\n'); }), "the X server");
    // env -i clears the inherited environment, so the tester's own display and settings do not
    // reach the game. The trailing space lets commands or further assignments be appended
    // directly.
    environment_ = "env -i PATH=\"$PATH\" LANG=C.UTF-8 HOME=" + home + " XDG_RUNTIME_DIR=" + home +
                   " DISPLAY=:" + std::to_string(std::stoi(contentOf(home + "/display"))) + " ";
    windowManager_ = std::make_unique<Process>(environment_ + "openbox >/dev/null 2>&1");
    require(eventually([this] { return run("wmctrl -m").starts_with("Name:"); }), "the window manager");
}

void RealDesktop::addTray() {
    tray_ = std::make_unique<Process>(environment_ +
                                      "trayer --edge top --align left --widthtype pixel --width 24 "
                                      "--height 24 >/dev/null 2>&1");
    require(eventually([this] { return !run("xdotool search --onlyvisible --class trayer").empty(); }), "the tray");
}

std::string RealDesktop::gameCommand(const std::string& environment) const {
    // The quotes are needed because the folder's name contains spaces. Output is appended, so
    // `printed` covers all starts on this desktop.
    return environment_ + environment + " '" + (app_ / "zorvane-mirrek").string() + "' >>" +
           (home_.path() / "printed").string() + " 2>&1";
}

std::string RealDesktop::printed() const {
    return contentOf(home_.path() / "printed");
}

std::unique_ptr<Process> RealDesktop::startGame(const std::string& environment) const {
    // A window left from an earlier game would otherwise satisfy the wait for focus below.
    require(eventually([this] { return window().isEmpty(); }), "the last window to go");
    auto game = std::make_unique<Process>(gameCommand(environment));
    require(eventually([this] { return hasFocus(); }), "the game's window");
    return game;
}

std::string RealDesktop::run(const std::string& command) const {
    return outputOf(environment_ + command + " 2>/dev/null");
}

void RealDesktop::click(platform::Point stagePoint) const {
    const platform::Point point = toScreen(stagePoint);
    run("xdotool mousemove " + std::to_string(int(point.x)) + " " + std::to_string(int(point.y)) + " click 1");
}

void RealDesktop::clickTrayIcon() const {
    // The tray is 24 pixels high and begins at the top left corner, so this is the middle of its
    // first icon.
    run("xdotool mousemove 12 12 click 1");
}

platform::PixelRect RealDesktop::window() const {
    const std::string id = run(findWindow);
    if (id.empty()) return {};
    // If several ids are printed, one to a line, stol stops after the first.
    const std::string info = run("xwininfo -id " + std::to_string(std::stol(id)));
    const auto number = [&info](std::string_view label) {
        const std::size_t place = info.find(label);
        // atoi skips the blanks after the label; a label that is not found gives 0.
        return place == std::string::npos ? 0 : std::atoi(info.c_str() + place + label.size());
    };
    return {number("Absolute upper-left X:"), number("Absolute upper-left Y:"), number("Width:"), number("Height:")};
}

bool RealDesktop::hasFocus() const {
    return run("xdotool getwindowfocus getwindowname") == "Zorvane Mirrek\n";
}

platform::Point RealDesktop::toScreen(platform::Point stagePoint) const {
    const platform::Rect box = window().toRect();
    // The stage keeps its proportions and sits in the middle of the window. In a window of 896 by
    // 600 at the screen's corner the scale is min(1, 1.25) = 1, and stage point (0, 0) lands at
    // (0, 60), below an empty strip.
    return box.centre() + (stagePoint - platform::Point{448, 240}) * std::min(box.width / 896, box.height / 480);
}

unsigned RealDesktop::colourOnScreen(platform::Point point) const {
    // The pixels come last, after a header and a colour table.
    std::ifstream dump(frameBuffer(), std::ios::binary);
    // Counts back from the end of the file, at 4 bytes a pixel. On a screen of 1280 by 800 the
    // last pixel, (1279, 799), gives (-1280 + 1279) * 4 = -4.
    dump.seekg(((int(point.y) - screenHeight) * screenWidth + int(point.x)) * 4, std::ios::end);
    unsigned pixel = 0;
    dump.read(reinterpret_cast<char*>(&pixel), 4);
    // Drops the top byte, which is not part of the colour.
    return pixel & 0xffffff;
}

bool RealDesktop::isStill() const {
    const std::string before = contentOf(frameBuffer());
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    return contentOf(frameBuffer()) == before;
}

// Polls the frame buffer without pause and compares checksums. Time without a change is recorded
// only when a change ends it, so a screen that stays still gives a count and a gap of 0.
RealDesktop::Changes RealDesktop::changesOfScreen(double seconds) const {
    using Clock = std::chrono::steady_clock;
    const int file = open(frameBuffer().c_str(), O_RDONLY);
    if (file < 0) throw std::runtime_error("cannot read the screen");
    const off_t size = lseek(file, 0, SEEK_END);
    // A shared mapping shows what the server writes without reading the file again, and it stays
    // valid after the file is closed.
    void* const mapped = mmap(nullptr, size, PROT_READ, MAP_SHARED, file, 0);
    close(file);
    if (mapped == MAP_FAILED) throw std::runtime_error("cannot map the screen");
    // The pixels come last. Every eighth pixel of every eighth row is enough to see any atom move.
    const auto* const pixels =
        reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(mapped) + size) - screenWidth * screenHeight;
    const auto look = [&] {
        std::uint64_t sum = 0;
        for (int y = 0; y < screenHeight; y += 8) {
            const std::uint32_t* const row = pixels + std::size_t(y) * screenWidth;
            // Multiplying after each pixel makes its position matter, so an atom that merely moves
            // still alters the sum. At 1280 by 800 one look takes 160 * 100 = 16,000 pixels.
            for (int x = 0; x < screenWidth; x += 8) sum = (sum ^ row[x]) * 0x100000001b3;
        }
        return sum;
    };
    const auto start = Clock::now();
    const auto end = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    auto lastChange = start, lastLook = start;
    std::uint64_t last = look();
    Changes changes;
    // lastLook must take the old time before `now` is renewed. This also happens after the
    // `continue` below.
    for (auto now = start; now < end; lastLook = now, now = Clock::now()) {
        const std::uint64_t seen = look();
        // A gap counts only if it was watched throughout: on a busy machine this watcher waits its turn too.
        if (now - lastLook > std::chrono::milliseconds(2)) lastChange = now;
        if (seen == std::exchange(last, seen)) continue;
        // With changes at 100 and 116 ms the gap is 16. If the watcher came back late at 110,
        // after more than 2 ms away, and saw nothing new, the gap counts from there and is only 6.
        changes.longestGap =
            std::max(changes.longestGap, std::chrono::duration<double, std::milli>(now - lastChange).count());
        ++changes.count;
        lastChange = now;
    }
    munmap(mapped, size);
    return changes;
}

Value RealDesktop::stored(const std::string& key) const {
    for (const auto& record : MemoryFormat::decode(contentOf(app_ / "ZVC.mem")).records) {
        if (record.key == key) return record.value;
    }
    // A key without a record gives an empty Value and no error.
    return {};
}

void RealDesktop::store(const std::string& key, const Value& value) const {
    // The stream is a temporary, so the record is written out and the file closed by the end of
    // this statement.
    std::ofstream(app_ / "ZVC.mem", std::ios::binary | std::ios::app) << MemoryFormat::encode(key, value).value();
}

void RealDesktop::resumeAtNextStart(const SavedGame& game) const {
    store("lastProfileUsed", 0);
    store("autoEnterLastProfile", true);
    // The P0 in the key must agree with the profile number 0 stored above.
    store("P0gameState", game.toValue());
}
