/*
 * Renders the gallery's scenes as pictures into a folder and prints any text on them that is too
 * small or too faint. Each job goes through render, which skips names that do not begin with the
 * wanted text, and reports an exception and goes on, so that a failed scene does not stop the
 * rest. Such failures make the exit code 1, bad arguments 2; text that is hard to read is only
 * printed.
 */
#include <cstdio>
#include <exception>
#include <iostream>

#include "Scenes.h"
#include "support/TextSurvey.h"

int main(int count, char** arguments) {
    if (count < 2) {
        std::cerr << "usage: gallery FOLDER [START OF THE SCENES' NAMES [WIDTHxHEIGHT]]\n";
        return 2;
    }
    const std::filesystem::path folder = arguments[1];
    const std::string_view wanted = count > 2 ? arguments[2] : "";
    // The window that the scenes are seen in; the films keep their own sizes.
    int width = 1792, height = 960;
    if (count > 3 && std::sscanf(arguments[3], "%dx%d", &width, &height) != 2) {
        std::cerr << "gallery: the window is given as WIDTHxHEIGHT\n";
        return 2;
    }
    std::filesystem::create_directories(folder);

    int failures = 0;
    const auto render = [&](const std::string& name, const std::function<void()>& work) {
        if (!name.starts_with(wanted)) return;
        try {
            work();
        } catch (const std::exception& error) {
            std::cerr << name << ": " << error.what() << '\n';
            ++failures;
        }
    };
    for (const auto& scenes : {screenScenes(), playScenes()}) {
        for (const Scene& scene : scenes)
            render(scene.name, [&] {
                const Driver play = scene.play();
                play.screenshot(folder / (scene.name + ".png"), width, height);
                // Type that is hard to read, beside what it should be.
                for (const ShownText& text : surveyTexts(play)) {
                    // Small text with a contrast of 4 is listed, large text is not; a marked
                    // colour excuses low contrast but not a size under 12.
                    const double least = text.isSmall() ? 4.5 : 3;
                    if (text.size < 12 || (text.contrast < least && !text.markedColour))
                        std::cout << scene.name << ": " << text << " (at least 12 px, " << least << ":1)\n";
                }
            });
    }
    render("film", [&] { recordFilm(folder / "film"); });
    // Large and slow to make, so only on demand.
    if (wanted.empty()) return failures == 0 ? 0 : 1;
    // Chosen by the start of the name like the scenes, so stretch-crash-2 makes one style, and
    // stretch makes all three and the lava.
    for (int style = 1; style <= 3; ++style) {
        const std::string name = "stretch-crash-" + std::to_string(style);
        render(name, [&] { recordCrashFilm(folder / name, C::DestructionStyle(style)); });
    }
    render("stretch-lava", [&] { recordLavaFilm(folder / "stretch-lava"); });
    return failures == 0 ? 0 : 1;
}
