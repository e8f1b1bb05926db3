/*
 * Builds the moments of play that are to be pictured, each as a Driver stopped at the right
 * instant. playScenes pairs names with functions, and a game is set up only when its function is
 * called. Most of these start a level or room and pass the Driver by value through midWall, which
 * clears cells first, or deployedIn, which places one wall at a fixed spot. The crash and lava
 * setups are also open to callers that want to play on from them.
 */
#include "Player.h"
#include "Scenes.h"

namespace {

/// Clears some of the chamber, and stops while the next wall is being built.
Driver midWall(Driver play, int blackCells, int keyFrames = 4) {
    Player player(play);
    player.clear(blackCells);
    player.startWall();
    player.watch(keyFrames);
    play.frames(3);
    return play;
}

// Options passed in replace the default as a whole, so a caller with its own configure gets the
// recommended graphics only if that function asks for them.
Driver::Options withSeed(std::uint64_t seed, Driver::Options options = recommendedGraphics()) {
    options.seed = seed;
    return options;
}

Driver onFloor(int floor, bool recommended) {
    // The floor is set last, so that it holds whatever the recommended graphics choose. The values
    // are captured by copy because the function is kept in the options.
    const auto configure = [=](Profile& profile) {
        if (recommended) profile.useRecommendedGraphics();
        profile.set(setting::bgType, floor);
    };
    // The seed depends on the floor alone, so the default and recommended scenes of a floor share
    // it: floor 2 uses 12 for both.
    return midWall(Driver::atLevel(3, "", withSeed(10 + floor, {.configure = configure})), 230, 3);
}

Driver amongAllAtoms(Driver::Options options) {
    const std::vector<Board::Atom> atoms{
        {{13, 9}, C::DIRECTION_SOUTH_WEST, C::GFX_BALL},
        {{1, 2}, C::DIRECTION_SOUTH_EAST, C::GFX_BALL_BLUEWHITE},
        {{5, 1}, C::DIRECTION_SOUTH_EAST, C::GFX_BALL_MEDKIT},
        {{9, 3}, C::DIRECTION_SOUTH_WEST, C::GFX_BALL_BONUS},
        {{2, 8}, C::DIRECTION_NORTH_EAST, C::GFX_BALL_FREEZE},
        {{7, 7}, C::DIRECTION_NORTH_WEST, C::GFX_BALL_GENERAL},
        {{4, 12}, C::DIRECTION_SOUTH_WEST, C::GFX_BALL_MISSILE},
        {{10, 14}, C::DIRECTION_SOUTH_EAST, C::GFX_BALL_DASH},
        {{8, 10}, C::DIRECTION_NORTH_EAST, C::GFX_BALL_ADRENALINE},
    };
    constexpr int ringedGiant = 8;
    // The two walls leave every atom's starting cell free; an atom that is moved or added must
    // stay clear of them.
    SavedGame saved = Board{.atoms = atoms, .walls = {{{15, 0}, {27, 19}}, {{11, 0}, {14, 6}}}, .level = 8}.saved();
    // Whether a configure function is present is what tells the two scenes apart here. It must be
    // read before the options are moved away below.
    saved.currentWallGraphicsNumber = options.configure ? ringedGiant : 0;
    // The cells of the two walls, corners included: columns 15 to 27 by rows 0 to 19 make 260,
    // columns 11 to 14 by rows 0 to 6 make 28, together 288. Change this along with the walls.
    saved.numberOfBlackCells = 13 * 20 + 4 * 7;
    saved.score = 48'210;
    Driver play = Driver::resuming(saved, std::move(options));
    return midWall(std::move(play), 0, 3);
}

Driver afterACrash(C::DestructionStyle style) {
    Driver play = crashing(style);
    play.wait(450);
    return play;
}

Driver deployedIn(Driver play) {
    play.deploy({13, 9}, Vertical);
    play.keyFrames(5);
    return play;
}

// The press is never released, so the scene ends with the finger still down after 600 ms.
Driver byFinger() {
    Driver play = Driver::playing(
        "", {.touch = true, .configure = [](Profile& profile) { profile.set(setting::useDirectionToggler, true); }});
    play.waitForInputGate();
    play.moveTo(play.centreOf(Spot{14, 10}));
    play.press();
    play.wait(600);
    return play;
}

}

Driver::Options recommendedGraphics() {
    return {.configure = [](Profile& profile) { profile.useRecommendedGraphics(); }};
}

Driver crashing(C::DestructionStyle style) {
    const auto configure = [=](Profile& profile) {
        profile.useRecommendedGraphics();
        profile.set(setting::destructionStyle, style);
    };
    Driver play = Driver::atLevel(12, "", {.configure = configure});
    play.deploy({14, 10}, Horizontal);
    // The lives are copied when the lambda is made, before the wait begins, and compared with the
    // current number after that. The Driver therefore comes back just as a life is lost, and
    // callers time the crash from there.
    play.waitUntil([&, lives = play.game().lives()] { return play.game().lives() < lives; });
    return play;
}

Driver lavaOfEveryKind() {
    return midWall(Driver::atLevel(3, "HML-LAV-VML", withSeed(11)), 120, 2);
}

// Level and lives follow from the number of atoms: three atoms give level 2 and 3 lives. The list
// must not be empty, as that would give level -1 and no lives.
SavedGame openingWith(std::vector<Board::Atom> atoms, int picture) {
    // Counted before the atoms are moved into the board.
    const int count = static_cast<int>(atoms.size());
    SavedGame saved = Board{.atoms = std::move(atoms), .level = count - 1, .lives = count}.saved();
    saved.currentWallGraphicsNumber = picture;
    return saved;
}

std::vector<Scene> playScenes() {
    std::vector<Scene> scenes{
        {"play-atoms-default", [] { return amongAllAtoms({}); }},
        {"play-atoms-recommended", [] { return amongAllAtoms(recommendedGraphics()); }},
        {"play-missiles", [] { return deployedIn(Driver::atLevel(3, "MIS", recommendedGraphics())); }},
        {"play-lava-default", [] { return deployedIn(Driver::inRoom("R13")); }},
        {"play-lava-recommended", [] { return midWall(Driver::atLevel(3, "LAV", withSeed(11)), 200, 2); }},
        {"play-zones-default", [] { return deployedIn(Driver::inRoom("R07")); }},
        {"play-zones-recommended", [] { return deployedIn(Driver::inRoom("R43", recommendedGraphics())); }},
        {"play-course", [] { return deployedIn(Driver::inRoom("R1S", withSeed(4))); }},
        {"play-stage", [] { return midWall(Driver::atLevel(3, "STA", withSeed(5)), 0, 2); }},
        {"play-shielded-sensitive", [] { return midWall(Driver::atLevel(3, "SEN-SHI", withSeed(6)), 0); }},
        {"play-level-50", [] { return deployedIn(Driver::atLevel(50)); }},
        {"play-touch", byFinger},
    };
    for (int style = 1; style <= 3; ++style) {
        // The style is captured by copy, since the scene is built after this loop has ended.
        scenes.push_back(
            {"play-crash-" + std::to_string(style), [=] { return afterACrash(C::DestructionStyle(style)); }});
    }
    // Floors run from 1 up to and including the setting's highest value, with two scenes for each.
    for (int floor = 1; floor <= setting::bgType.most; ++floor) {
        const std::string name = "floor-" + std::to_string(floor);
        scenes.push_back({name + "-default", [=] { return onFloor(floor, false); }});
        scenes.push_back({name + "-recommended", [=] { return onFloor(floor, true); }});
    }
    return scenes;
}
