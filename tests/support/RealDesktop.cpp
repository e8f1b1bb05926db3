#include "support/RealDesktop.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "app/storage/MemoryFormat.h"
#include "platform/Files.h"

namespace {

const std::string findWindow = "xdotool search --onlyvisible --name '^Zorvane Mirrek$'";

std::string contentOf(const std::filesystem::path& file) {
    return platform::Files().read(file).value_or("");
}

void require(bool happened, const char* what) {
    if (!happened) throw std::runtime_error(std::string("waited in vain for ") + what);
}

}

RealDesktop::RealDesktop(int width, int height)
    : screenWidth(width), screenHeight(height), app_(home_.path() / "a copy of the game") {
    const char* const chosen = std::getenv("ZORVANE_APP_FOLDER");
    std::filesystem::copy(chosen ? chosen : APP_FOLDER, app_, std::filesystem::copy_options::recursive);
    std::filesystem::remove(app_ / "ZVC.mem");

    const std::string home = home_.path();
    server_ = std::make_unique<Process>("Xvfb -displayfd 1 -noreset -nolisten tcp -fbdir " + home + " -screen 0 " +
                                        std::to_string(screenWidth) + "x" + std::to_string(screenHeight) + "x24 >" +
                                        home + "/display 2>/dev/null");
    require(eventually([&] { return contentOf(home + "/display").ends_with('\n'); }), "the X server");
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
    return environment_ + environment + " '" + (app_ / "zorvane-mirrek").string() + "' >>" +
           (home_.path() / "printed").string() + " 2>&1";
}

std::string RealDesktop::printed() const {
    return contentOf(home_.path() / "printed");
}

std::unique_ptr<Process> RealDesktop::startGame(const std::string& environment) const {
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
    run("xdotool mousemove 12 12 click 1");
}

platform::PixelRect RealDesktop::window() const {
    const std::string id = run(findWindow);
    if (id.empty()) return {};
    const std::string info = run("xwininfo -id " + std::to_string(std::stol(id)));
    const auto number = [&info](std::string_view label) {
        const std::size_t place = info.find(label);
        return place == std::string::npos ? 0 : std::atoi(info.c_str() + place + label.size());
    };
    return {number("Absolute upper-left X:"), number("Absolute upper-left Y:"), number("Width:"), number("Height:")};
}

bool RealDesktop::hasFocus() const {
    return run("xdotool getwindowfocus getwindowname") == "Zorvane Mirrek\n";
}

platform::Point RealDesktop::toScreen(platform::Point stagePoint) const {
    const platform::Rect box = window().toRect();
    return box.centre() + (stagePoint - platform::Point{448, 240}) * std::min(box.width / 896, box.height / 480);
}

unsigned RealDesktop::colourOnScreen(platform::Point point) const {
    // The pixels come last, after a header and a colour table.
    std::ifstream dump(frameBuffer(), std::ios::binary);
    dump.seekg(((int(point.y) - screenHeight) * screenWidth + int(point.x)) * 4, std::ios::end);
    unsigned pixel = 0;
    dump.read(reinterpret_cast<char*>(&pixel), 4);
    return pixel & 0xffffff;
}

bool RealDesktop::isStill() const {
    const std::string before = contentOf(frameBuffer());
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    return contentOf(frameBuffer()) == before;
}

Value RealDesktop::stored(const std::string& key) const {
    for (const auto& record : MemoryFormat::decode(contentOf(app_ / "ZVC.mem")).records) {
        if (record.key == key) return record.value;
    }
    return {};
}

void RealDesktop::store(const std::string& key, const Value& value) const {
    std::ofstream(app_ / "ZVC.mem", std::ios::binary | std::ios::app) << MemoryFormat::encode(key, value).value();
}

void RealDesktop::resumeAtNextStart(const SavedGame& game) const {
    store("lastProfileUsed", 0);
    store("autoEnterLastProfile", true);
    store("P0gameState", game.toValue());
}
