/*
 * Starts, steps and ends runs of the real program for the tests. The constructor prepares the
 * folders and the device and then launches the first run; the static starters build on it, either
 * through a new game or by resuming a saved one. Time moves on in the frame loop, on which the
 * waiting methods rest. A run is replaced at each launch, while the folders and the device stay,
 * so what was saved is found again.
 */
#include "support/Driver.h"

#include <stdexcept>

#include "audio/AudioMaster.h"
#include "menus/Menu.h"
#include "support/DriverRun.h"

namespace fs = std::filesystem;

namespace {

template <typename T>
T& existing(T* thing, const char* name) {
    // A step taken too early, such as asking for a game at the main menu, thus fails with a name
    // instead of a crash.
    if (!thing) throw std::runtime_error(std::string("there is no ") + name);
    return *thing;
}

}

Driver::Driver(Options options)
    : options_(std::move(options)),
      folder_(std::make_unique<TemporaryFolder>()),
      device_(std::make_unique<TestDevice>()) {
    const fs::path& root = folder_->path();
    device_->places = {root / "app", root / "documents", root / "data", false};
    fs::create_directory(device_->places.application);
    fs::create_directory(device_->places.documents);
    if (options_.withAssets) {
        for (const auto& asset : fs::directory_iterator(ASSETS_FOLDER)) {
            fs::create_symlink(asset, device_->places.application / asset.path().filename());
        }
    }
    device_->sound = options_.sound;
    if (options_.touch) {
        device_->version = "AND";
        device_->hasTouch = true;
        device_->icon = platform::IconPlace::None;
    }
    // Comes after the links and the touch defaults, so it can override them, and before the
    // program first sees the device.
    if (options_.prepare) options_.prepare(*device_);
    start();
}

// Defined here because the header only declares Run, and a unique_ptr needs the whole type to
// destroy it.
Driver::Driver(Driver&&) noexcept = default;
Driver::~Driver() = default;

Driver Driver::atMainMenu(Options options) {
    Driver driver(std::move(options));
    driver.enterProfile();
    if (driver.options_.configure) {
        driver.options_.configure(driver.profile());
        // The program entered the profile with the old settings, so it has to take over the
        // changed ones before the main screen is shown again.
        driver.app().reflectProfileConfig(C::CONFIG_SECTION_ALL_EXCEPT_AUDIO_EVENTS);
        driver.app().reflectProfileConfig(C::CONFIG_SECTION_AUDIO_EVENTS);
        driver.app().showScreen(C::MENU_SCREEN_MAIN);
    }
    return driver;
}

Driver Driver::playing(std::string_view mods, Options options) {
    Driver driver = atMainMenu(std::move(options));
    driver.profile().mods.applyMods(mods);
    // Seeded only now, so that random numbers drawn while loading or in the menus do not alter the
    // game.
    platform::runtime().seed(driver.options_.seed);
    driver.app().startNewGame();
    return driver;
}

Driver Driver::atLevel(int level, std::string_view mods, Options options) {
    // For level 5 this saves level 4 as completed; Enter on its end screen then starts the wanted
    // one.
    SavedGame saved = Board{.atoms = {{{0, 0}}}, .mods = std::string(mods), .level = level - 1}.saved();
    saved.outcome = C::OUTCOME_LEVEL_COMPLETED;
    saved.gameRunning = false;
    Driver driver = resuming(saved, std::move(options));
    driver.frames();
    driver.key(platform::Key::Enter);
    if (driver.level().levelNumber != level) throw std::runtime_error("the level did not start");
    return driver;
}

Driver Driver::inRoom(std::string_view room, Options options) {
    // The caller's own settings come first, so the room given here has the last word.
    options.configure = [room, configure = options.configure](Profile& profile) {
        if (configure) configure(profile);
        profile.progress.setCurrentRoom(room);
    };
    return playing("", std::move(options));
}

Driver Driver::resuming(const SavedGame& saved, Options options) {
    Driver driver = atMainMenu(std::move(options));
    driver.profile().progress.setCurrentRoom(saved.room);
    driver.profile().progress.setGameState(saved.toValue());
    platform::runtime().seed(driver.options_.seed);
    driver.app().resumeSavedGame();
    driver.unpauseIfInMidLevel();
    return driver;
}

ZorvaneMirrek& Driver::app() const {
    return existing(run_.get(), "running program").program.ZC;
}

Profile& Driver::profile() const {
    return existing(app().profile(), "entered profile");
}

Game& Driver::game() const {
    return existing(app().currentGame(), "game");
}

void Driver::quit() {
    // These two signals are the program's chance to save, which kill alone does not give.
    run_->runtime.deactivated.emit();
    run_->runtime.closing.emit();
    kill();
}

void Driver::kill() {
    run_.reset();
    // Must be read before the microseconds go back to 0, so that the wall clock continues in the
    // next run instead of losing the time played.
    device_->wallClockAtStart = device_->wallClockMs();
    device_->microseconds = 0;
}

void Driver::launch() {
    device_->hasExited = device_->fullScreen = false;
    run_ = std::make_unique<Run>(*device_, options_.seed);
    if (!options_.hearsSounds) return;
    // Before the audio master's own frame handler, which forgets what was raised. What is raised brings a frame of
    // its own, and the driver runs every frame anyway.
    run_->listeningForSounds = platform::onFrame(
        [run = run_.get()] {
            // The bare pointer is good for as long as it is used, because the run itself holds
            // this listener.
            const ZorvaneMirrek& app = run->program.ZC;
            for (int id = 0; app.hasStorageAndSound() && id < C::AUDIO_EVENTS; ++id) {
                if (app.isRaised(C::AudioEvent(id))) run->raised.set(id);
            }
        },
        [] { return platform::never; });
}

void Driver::start() {
    launch();
    waitUntil([this] { return !app().isLoading(); });
}

void Driver::enterProfile(int id) {
    app().setup(id, ZorvaneMirrek::Entry::Chosen);
    app().hideExplanationScreenIfShowing();
}

void Driver::restartAndResume() {
    restart();
    enterProfile();
    unpauseIfInMidLevel();
}

void Driver::unpauseIfInMidLevel() {
    noteInputGate();
    if (!showsScreen(C::MENU_SCREEN_PAUSE)) return;
    // Down and up without a frame between, so a resumed game still stands before its first frame.
    keyDown({platform::Key{'P'}});
    keyUp({platform::Key{'P'}});
}

void Driver::frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        noteInputGate();
        // The remainder is carried on, so that rounding adds up to no drift: at 60 frames a second
        // the steps are 16666, 16667 and 16667 microseconds, together exactly 50000.
        const int due = 1'000'000 + run_->clockRemainder, rate = platform::frameRate();
        device_->microseconds += due / rate;
        run_->clockRemainder = due % rate;
        run_->runtime.runFrame();
    }
}

void Driver::wait(platform::Millis duration) {
    for (const platform::Millis end = device_->clockMs() + duration; device_->clockMs() < end;) frames();
}

void Driver::waitUntil(const std::function<bool()>& condition, platform::Millis limit) {
    // The condition is tried before any frame runs, so nothing moves if it already holds.
    for (const platform::Millis end = device_->clockMs() + limit; !condition(); frames()) {
        if (device_->clockMs() > end) throw std::runtime_error("waited in vain; the screen shows:\n" + texts());
    }
}

bool Driver::raised(C::AudioEvent event) const {
    // The run remembers sounds noted in its frames; the program is asked too, for those raised
    // since.
    return run_->raised[event] || app().isRaised(event);
}

void Driver::forgetSounds() {
    run_->raised.reset();
}

bool Driver::showsScreen(C::MenuSlot screen) const {
    return app().isShowingScreen(screen);
}
