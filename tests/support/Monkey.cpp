/*
 * Draws random inputs from a seeded generator, plays them through a Driver and checks the
 * program's state after each one. act picks a habit by weight, restarts the program if the input
 * made it exit, and then calls check, which throws on a broken rule. The count of inputs runs on
 * across calls of act and appears in the error messages, so a failure can be found again with the
 * same seed. One Screen and its window bitmap live as long as the monkey, so that look can compare
 * gradual repainting with a fresh picture.
 */
#include "support/Monkey.h"

#include <algorithm>
#include <stdexcept>

#include "menus/Menu.h"
#include "menus/ModMap.h"
#include "rules/Mods.h"

namespace {

// Gathers the centres of hit areas that can really be clicked. A node that is hidden or does not
// take the pointer rules out its whole subtree.
void collectControls(platform::Node& node, std::vector<platform::Point>& middles) {
    if (!node.visible || !node.takesPointer) return;
    if (node.hitArea) {
        const platform::Point middle = node.toStage(node.hitArea->centre());
        // Leaves out a control whose middle is covered by another node, even by one of its own
        // children.
        if (platform::stage().hitTest(middle) == &node) middles.push_back(middle);
    }
    for (platform::Node* child : node.children()) collectControls(*child, middles);
}

}

Monkey::Monkey(std::uint64_t seed, bool touch) : chance_(seed), play_({.seed = seed, .touch = touch}) {}

void Monkey::act(int inputs) {
    // The weights are chances in a thousand and must add up to 1000: with a smaller sum, a high
    // draw would run past the end of the table.
    constexpr std::pair<int, void (Monkey::*)()> habits[] = {
        {340, &Monkey::clickAControl}, {160, &Monkey::clickAnywhere},     {60, &Monkey::drag},
        {60, &Monkey::moveAButton},    {30, &Monkey::turnWheel},          {100, &Monkey::tapAKey},
        {50, &Monkey::moveAKey},       {70, &Monkey::moveAFinger},        {110, &Monkey::letTimePass},
        {4, &Monkey::lookAway},        {8, &Monkey::findAGameNearItsEnd}, {7, &Monkey::look},
        {1, &Monkey::startAgain},
    };
    for (const long last = inputsMade_ + inputs; inputsMade_ < last; ++inputsMade_) {
        // The search takes each weight off the draw until it falls below zero. A draw of 520
        // becomes 180, then 20, then -40, which picks drag.
        int perMille = below(1000);
        (this->*std::ranges::find_if(habits, [&](const auto& habit) {
                    return (perMille -= habit.first) < 0;
                })->second)();
        // Must come before check, which looks into the running program.
        if (play_.device().hasExited) startAgain();
        check();
        // The largest pictures would take all the monkey's time.
        Profile* const profile = play_.app().profile();
        if (profile && profile->get(setting::gameRenderScale) > 3) profile->set(setting::gameRenderScale, 1);
    }
}

platform::Point Monkey::anywhere() {
    // Gives x from -22 to 917 and y from -20 to 499, so some points fall just outside the stage of
    // 896 by 480.
    return {below(940) - 22.0, below(520) - 20.0};
}

platform::KeyEvent Monkey::anyKey() {
    using enum platform::Key;
    // Enter stands here three times to be drawn three times as often.
    constexpr platform::Key keys[] = {Enter, Enter, Enter, Escape, Left, Right,      Up,    Down,     Tab,
                                      F3,    F5,    F11,   Back,   Home, NumpadPlus, Shift, Backspace};
    constexpr std::string_view typed = "PPMFBWASDV<&'";
    const bool ctrl = below(40) == 0;
    // Two draws in three take a key from the list; the rest type a character.
    if (below(3)) return {.key = keys[below(std::size(keys))], .ctrl = ctrl};
    const char letter = typed[below(typed.size())];
    // The characters "<", "&" and "'" sort before "A" and so go out as Other, known only by their
    // text.
    return {.key = letter >= 'A' ? platform::Key{letter} : Other, .text = {letter}, .ctrl = ctrl};
}

void Monkey::clickAControl() {
    std::vector<platform::Point> controls;
    collectControls(platform::stage(), controls);
    play_.click(controls.empty() ? anywhere() : controls[below(controls.size())]);
}

void Monkey::clickAnywhere() {
    play_.click(anywhere(), below(8) ? platform::MouseButton::Left : platform::MouseButton::Right);
}

void Monkey::drag() {
    const platform::Point from = anywhere(), to = anywhere();
    play_.drag(from, to, 1 + below(6));
}

void Monkey::moveAButton() {
    const auto button = static_cast<platform::MouseButton>(below(3));
    play_.moveTo(anywhere());
    // Presses and releases are not paired, so a button can stay down through many later inputs.
    below(2) ? play_.press(button) : play_.release(button);
}

void Monkey::turnWheel() {
    play_.moveTo(anywhere());
    play_.wheel(below(2) ? 1 : -1);
}

void Monkey::tapAKey() {
    play_.key(anyKey());
}

void Monkey::moveAKey() {
    below(2) ? void(play_.keyDown(anyKey())) : play_.keyUp(anyKey());
}

void Monkey::moveAFinger() {
    if (!play_.device().hasTouch) return play_.moveTo(anywhere());
    const auto phase = static_cast<platform::TouchEvent::Phase>(below(3));
    // Ids 1 to 4 stay clear of 0, which the Driver uses for its own finger.
    const int id = 1 + below(4);
    play_.touch(phase, id, anywhere());
    // While a finger stays down, no other becomes the pointer.
    if (below(4) == 0) platform::runtime().inputs().releaseEverything();
}

void Monkey::letTimePass() {
    play_.wait(below(6) ? below(200) : below(3000));
}

void Monkey::lookAway() {
    platform::runtime().inputs().releaseEverything();
    platform::runtime().deactivated.emit();
    play_.frames();
    platform::runtime().activated.emit();
}

void Monkey::startAgain() {
    below(3) ? play_.quit() : play_.kill();
    // Sometimes the inputs fall into the loading.
    below(2) ? play_.start() : play_.launch();
}

void Monkey::findAGameNearItsEnd() {
    // Random presses rarely win a level, and never fifty.
    if (!play_.showsScreen(C::MENU_SCREEN_MAIN)) return;

    Board board{.atoms = {{{0, 0}}}, .walls = {{{1, 0}, {1, 1}}, {{8, 0}, {27, 19}}}};
    // One time in three it is level 50, otherwise one from 1 to 5.
    board.level = below(3) ? 1 + below(5) : 50;
    board.lives = 1 + below(2);
    board.mods = below(2) ? "" : C::MOD_PRESETS[below(C::MOD_PRESETS.size())].modStr;
    SavedGame saved = board.saved();
    saved.score = below(100'000);
    saved.time = 1 + below(60);
    // The state must be in the profile before the program is told to resume it.
    play_.profile().progress.setGameState(saved.toValue());
    play_.app().resumeSavedGame();
}

void Monkey::look() {
    // Refreshes the same bitmap each time, and nine times in ten stops there, so that mistakes in
    // partial repainting can pile up before a comparison. No frames run between this refresh and
    // the reference picture, so both show the same moment.
    screen_.refresh(window_);
    if (below(10)) return;
    const platform::Bitmap afresh = play_.picture(window_.width(), window_.height());
    // The row after the last serves as the end, so all pixels are compared in one run.
    if (!std::equal(afresh.row(0), afresh.row(afresh.height()), window_.row(0))) {
        throw std::runtime_error("the window shows something stale after input " + std::to_string(inputsMade_));
    }
}

void Monkey::check() {
    const ZorvaneMirrek& app = play_.app();
    // None of the rules below is checked while the program loads.
    if (app.isLoading()) return;
    const auto require = [this](bool holds, const std::string& rule) {
        if (!holds)
            throw std::runtime_error("after input " + std::to_string(inputsMade_) + ": " + rule + "\n" + play_.texts());
    };
    const Game* const game = app.currentGame();
    const bool isInPlay = game && game->isRunning() && !game->gamePaused();
    // Exactly one of the two games must exist: both or neither breaks the rule.
    require((game != nullptr) != (app.dummyGame() != nullptr), "there is one game, real or not");
    require(app.profile() || (!game && play_.showsScreen(C::MENU_SCREEN_SELECT_PROFILE)), "a profile can be chosen");
    require(!isInPlay || app.noMenuIsVisible(), "no game runs on behind a menu");
    // A paused game, for example, is neither in play nor ended, so some menu must be visible to
    // lead out of it.
    require(!game || isInPlay || game->hasEnded() || !app.noMenuIsVisible(), "a game that waits shows a menu");
    require(!app.currentlyEnteringName() || play_.showsScreen(C::MENU_SCREEN_END_OF_GAME),
            "names are typed at the end");
}
