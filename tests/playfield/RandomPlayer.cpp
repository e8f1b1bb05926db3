/*
 * Drives one whole game with input drawn from a seeded generator and checks the board as the
 * frames go by. After the start, play repeats act; the frames that this runs call the listener set
 * by watch, which adds up the time played and calls checkBoard. A check that fails throws, and
 * play turns the exception into a message. The choices all come from one generator, so adding,
 * dropping or reordering a draw gives the same seed another game.
 */
#include "playfield/RandomPlayer.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "playfield/Ball.h"
#include "playfield/Scenes.h"
#include "playfield/Wallbuilder.h"
#include "rules/Mods.h"
#include "stages/RoomsAndMissions.h"

namespace {

using platform::Key;

/// Few enough logic steps a frame that no key frame goes unseen.
constexpr int framesPerSecond = 30;

// The text states what should hold, since the message puts "it is not so that" before it.
void require(bool holds, const char* what) {
    if (!holds) throw std::runtime_error(std::string("it is not so that ") + what);
}

void checkBoard(const Game& game) {
    const Level& level = *game.currentLevel();
    const PlayArea& field = level.playArea();
    const Grid& grid = field.grid;
    int captures = 0;
    for (const auto& atom : field.balls()) {
        // A cell gives back one inhabitant, so two atoms in the same cell fail here. Together with
        // the count of atom cells below, this makes atoms and atom cells match one to one.
        require(grid.getInhabitantIfBallDirect(atom->cell()) == atom.get(), "each atom has a cell of its own");
        captures += atom->increasedCapturesInProcess();
    }
    require(grid.cellsHolding(C::CONTENT_BALL).size() == field.balls().size(), "each atom cell has its atom");
    require(captures == level.capturesInProgress(), "the captures in progress are counted");
    // Compares the count that the game keeps with a fresh count of the cells.
    require(game.numberOfBlackCells() == grid.countNumberOfBlackCells(), "the black count agrees with the board");
    for (const Wallbuilder* end : field.ends()) {
        // Once the level is over, a wallcrawler without lives is hidden wherever it stands.
        if (end->alpha() == 0) continue;
        // An end that is due to be destroyed half-way between key frames is let off both checks,
        // as it is still building but may have lost its cell.
        if (!end->isBuilding())
            require(
                grid.cellsHolding(wallContent(end->colour)).empty() && grid.cellsHolding(end->typeContent()).empty(),
                "an end that is in leaves nothing on the board");
        else if (!field.isEndToBeDestroyedHalfway(end->colour))
            require(grid.cell(end->cell()).inhabitant() == end, "an end that is out stands in its cell");
    }
}

std::vector<std::pair<int, C::Gfx>> atomsOf(const Driver& play) {
    std::vector<std::pair<int, C::Gfx>> atoms;
    for (const auto& atom : fieldOf(play).balls()) atoms.emplace_back(atom->cell(), atom->gfxAppearance());
    // Sorted, so that two lists can be compared even if the atoms are held in another order after
    // a resume.
    std::sort(atoms.begin(), atoms.end());
    return atoms;
}

}

std::string RandomPlayer::pickMods() {
    std::set<std::string> codes;
    const auto switchOn = [&](const std::string& code) {
        // Partners go out before the code comes in, so of two mods that exclude each other the one
        // drawn later stays.
        for (const std::string_view partner : C::modsExcludedBy(code)) codes.erase(std::string(partner));
        codes.insert(code);
    };
    const auto mods = C::MODS();
    // Draws 3 to 37 times from the mods before the rooms' own. A code drawn twice counts once, and
    // exclusions take some away, so fewer may be left.
    for (int count = 3 + below(35); count > 0; --count) switchOn(mods[below(C::roomModsStartIndex)].code);
    for (int count = oneIn(2) ? 0 : below(6); count > 0; --count)
        switchOn(mods[C::roomModsStartIndex + below(mods.size() - C::roomModsStartIndex)].code);
    // A player this bad needs some help to see much of a level.
    if (!oneIn(3)) switchOn("IMM");

    std::string joined;
    for (const std::string& code : codes) joined += (joined.empty() ? "" : "-") + code;
    return joined;
}

int RandomPlayer::pickLevel() {
    // One time in three any level up to the last, otherwise one of the first six.
    return 1 + below(oneIn(3) ? Game::lastLevel : 6);
}

std::string RandomPlayer::pickRoom() {
    return std::string(RoomsAndMissions::ROOMS[below(RoomsAndMissions::ROOMS.size())].code);
}

std::optional<std::string> RandomPlayer::play(const Setup& setup, platform::Millis duration) {
    try {
        // Inside the try block, because the first frames may already break a rule. The time played
        // is never set back, so a RandomPlayer is good for one game.
        start(setup);
        while (played_ < duration && !driver_->game().isOver()) act();
        return std::nullopt;
    } catch (const std::runtime_error& error) {
        // The level is the one the game began at, which together with the seed repeats it, and not
        // the one it had reached.
        return "seed " + std::to_string(seed_) + ", mods \"" + setup.mods + "\", level " + std::to_string(setup.level) +
               ", room \"" + setup.room + "\", after " + std::to_string(played_) + " ms: " + error.what();
    }
}

void RandomPlayer::start(const Setup& setup) {
    Driver::Options options = plainOptions();
    options.seed = seed_;
    options.configure = [this](Profile& profile) { configure(profile); };
    if (!setup.room.empty())
        driver_.emplace(Driver::inRoom(setup.room, options));
    else if (setup.level == 1)
        driver_.emplace(Driver::playing(setup.mods, options));
    else
        driver_.emplace(Driver::atLevel(setup.level, setup.mods, options));
    // Only now, since the listener reads the driver that was just made.
    watch();
}

void RandomPlayer::configure(Profile& profile) {
    profile.set(setting::gameRenderScale, 1);
    // Must be the same constant that watch divides by, or the time played would be wrong.
    profile.set(setting::targetFPS, framesPerSecond);
    profile.set(setting::speed, !oneIn(5));
    profile.set(setting::destructionStyle, C::DestructionStyle(below(C::DESTRUCTION_STYLES)));
    for (const auto& each : {setting::doEffectOnWallFills, setting::doEffectOnSingleWallConstructions,
                             setting::doEffectOnPendingWalls, setting::showWallBorder, setting::deployOnDown})
        profile.set(each, oneIn(2));
}

void RandomPlayer::watch() {
    watching_ = platform::onFrame([this] {
        // Whole milliseconds: 1000 / 30 gives 33, so a game of 40,000 ms runs for about 1,213
        // frames.
        played_ += 1000 / framesPerSecond;
        // checkBoard needs a current level, so it is left out once all levels are completed.
        if (const Game& game = driver_->game(); !game.hasCompletedAllLevels()) checkBoard(game);
    });
}

void RandomPlayer::act() {
    Driver& play = *driver_;
    // Of 100 draws, 3 save and resume, 17 hold a key, 10 right-click, 30 make a stroke and 40
    // click. While the game is not running, all but the first 3 press Enter instead.
    const int choice = below(100);
    if (choice < 3) {
        saveAndResume();
    } else if (!play.game().isRunning()) {
        play.key(Key::Enter);
    } else if (choice < 20) {
        holdKey();
    } else if (choice < 30) {
        play.click(anywhere(), platform::MouseButton::Right);
    } else if (choice < 60 || play.game().steering().drawingWallsMode() || play.game().steering().wallcrawlerMode()) {
        stroke();
    } else {
        play.click(anywhere());
    }
    play.frames(below(framesPerSecond / 2));
}

void RandomPlayer::stroke() {
    Driver& play = *driver_;
    const bool drawing = play.game().steering().drawingWallsMode();
    play.moveTo(drawing && oneIn(2) ? atAnEdge() : anywhere());
    play.press();
    for (int legs = 1 + below(3); legs > 0 && play.game().isRunning(); --legs) {
        // When walls are drawn, the last leg ends at an edge; the legs before it may end anywhere.
        play.moveTo(drawing && legs == 1 ? atAnEdge() : anywhere());
        play.frames(below(8));
    }
    // Also reached when the game stops in mid-stroke, so the button never stays down.
    play.release();
}

void RandomPlayer::holdKey() {
    // Each arrow is listed twice and so is drawn twice as often as F3.
    constexpr Key keys[] = {Key::Left, Key::Up,    Key::Right, Key::Down, Key::Left,
                            Key::Up,   Key::Right, Key::Down,  Key::F3};
    const platform::KeyEvent event{keys[below(std::size(keys))]};
    driver_->keyDown(event);
    driver_->frames(below(15));
    driver_->keyUp(event);
}

void RandomPlayer::saveAndResume() {
    Driver& play = *driver_;
    const auto atoms = atomsOf(play);
    const int lives = play.game().lives();
    if (oneIn(10)) {
        // The watch is off during the restart, so frames run meanwhile are neither checked nor
        // counted as time played.
        watching_.stop();
        play.restartAndResume();
        watch();
    } else {
        play.app().reloadCurrentGame();
    }
    require(atomsOf(play) == atoms && play.game().lives() == lives, "the atoms and lives come back with a saved game");
    // Comes after the comparison, since the atoms may move as soon as the pause ends.
    if (play.game().gamePaused()) play.key('P');
}

Driver::Point RandomPlayer::anywhere() {
    return driver_->centreOf(spotOf(below(C::CELLS)));
}

Driver::Point RandomPlayer::atAnEdge() {
    Spot spot = spotOf(below(C::CELLS));
    // Moves one coordinate to the first or last line and keeps the other, so each of the four
    // edges is equally likely.
    if (oneIn(2))
        spot.column = oneIn(2) ? 0 : C::COLUMNS - 1;
    else
        spot.row = oneIn(2) ? 0 : C::ROWS - 1;
    return driver_->centreOf(spot);
}
