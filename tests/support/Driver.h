#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/ZorvaneMirrek.h"
#include "app/storage/Profile.h"
#include "game/Game.h"
#include "game/Level.h"
#include "platform/Inputs.h"
#include "support/Board.h"
#include "support/TemporaryFolder.h"
#include "support/TestDevice.h"

class Main;

enum Orientation { Vertical, Horizontal };

struct DriverOptions {
    std::uint64_t seed = 1;
    bool touch = false;
    platform::SoundOutput sound = platform::SoundOutput::None;
    /// Links the game's own sounds, pictures and icons into the application folder.
    bool withAssets = true;
    /// Off, `raised` knows only the sounds of the present frame: a benchmark spares the look at every sound in every
    /// frame, which the game itself never takes.
    bool hearsSounds = true;
    /// Runs before the first start: the place to put files into the folders, or to change the device.
    std::function<void(TestDevice&)> prepare;
    /// Runs once the profile is entered and before its game is made: the place for its settings.
    std::function<void(Profile&)> configure;
};

/// Plays the real program without a display, on a clock that it steps itself and in folders of its own. Only one can
/// exist at a time. What a player could not do, such as clicking a control that is not there, throws.
class Driver {
public:
    using Options = DriverOptions;
    using Point = platform::Point;

    /// Started and loaded, at profile selection.
    explicit Driver(Options options = {});
    /// These enter profile A.
    static Driver atMainMenu(Options options = {});
    /// A new game, before its first frame. The seed starts afresh just before the game is made.
    static Driver playing(std::string_view mods = "", Options options = {});
    /// A fresh level from the second on, reached through the screen that ends the one before it.
    static Driver atLevel(int level, std::string_view mods = "", Options options = {});
    static Driver inRoom(std::string_view room, Options options = {});
    /// Unpaused, before its first frame, if it was saved in mid-level.
    static Driver resuming(const SavedGame& saved, Options options = {});
    static Driver resuming(const Board& board, Options options = {}) {
        return resuming(board.saved(), std::move(options));
    }
    Driver(Driver&&) noexcept;
    ~Driver();

    TestDevice& device() const { return *device_; }
    ZorvaneMirrek& app() const;
    Profile& profile() const;
    Game& game() const;
    Level& level() const { return *game().currentLevel(); }

    /// Leaves as the player would, so the game is saved.
    void quit();
    /// Ends the run without a chance to save.
    void kill();
    /// A new run on the same folders, up to its first frame.
    void launch();
    /// Launches and waits for loading to end.
    void start();
    void restart() { quit(), start(); }
    void enterProfile(int id = 0);
    /// Restarts, enters profile A, and unpauses its game if it was in mid-level.
    void restartAndResume();

    /// Display frames at the program's frame rate.
    void frames(int count = 1);
    void wait(platform::Millis duration);
    /// Runs frames until it holds; throws if that takes longer than the limit.
    void waitUntil(const std::function<bool()>& condition, platform::Millis limit = 60'000);
    /// Runs until that many more key frames of the level have been played, or the level has ended.
    void keyFrames(int count = 1);
    /// Whether the sound was asked for since the last `forgetSounds`, muted or not.
    bool raised(C::AudioEvent event) const;
    void forgetSounds();

    /// Raw input, in stage pixels; no frame passes. On a touch device the left button is the first finger.
    void moveTo(Point point);
    void press(platform::MouseButton button = platform::MouseButton::Left);
    void release(platform::MouseButton button = platform::MouseButton::Left);
    void wheel(int delta);
    void touch(platform::TouchEvent::Phase phase, int id, Point point);
    /// False if the program keeps the key from the device.
    bool keyDown(platform::KeyEvent event);
    void keyUp(platform::KeyEvent event);

    /// Whole gestures, each with a frame after every step.
    void click(Point point, platform::MouseButton button = platform::MouseButton::Left);
    void drag(Point from, Point to, int steps = 8);
    void key(platform::KeyEvent event);
    void key(platform::Key code) { key(platform::KeyEvent{code}); }
    void key(char letter) { type(std::string(1, letter)); }
    void type(std::string_view text);

    /// The topmost showing node of that name; "card/ok" is "ok" somewhere within "card". Null if there is none.
    platform::Node* find(std::string_view path) const;
    /// The middle of the control on the stage; throws if it is missing.
    Point centreOf(std::string_view path) const;
    /// Throws if the control is missing or something else takes the pointer there.
    void click(std::string_view path, platform::MouseButton button = platform::MouseButton::Left);
    /// Clicks where a showing text reads exactly so.
    void clickText(std::string_view text);
    /// All showing texts, of the stage or within a node, a line each.
    std::string texts(std::string_view path = "") const;
    bool shows(std::string_view text) const { return texts().find(text) != std::string::npos; }
    bool showsScreen(C::MenuSlot screen) const;
    platform::Bitmap picture(int width = 1344, int height = 720) const;
    void screenshot(const std::filesystem::path& file, int width = 1344, int height = 720) const;

    /// The middle of a cell on the stage.
    Point centreOf(Spot spot) const;
    C::Content contentAt(Spot spot) const;
    bool isBlack(Spot spot) const { return contentAt(spot) == C::CONTENT_BLACK_WALL; }
    /// In the order of columns, then rows.
    std::vector<Spot> atoms() const;
    /// Runs until the game takes presses.
    void waitForInputGate();
    /// Waits for the gate, turns the flag by key and clicks the cell. The ends leave at the next key frame.
    void deploy(Spot spot, Orientation orientation);
    /// Deploys, and runs until no end is out or the level has ended.
    void buildWall(Spot spot, Orientation orientation);

private:
    struct Run;

    void unpauseIfInMidLevel();
    void noteInputGate();

    Options options_;
    std::unique_ptr<TemporaryFolder> folder_;
    std::unique_ptr<TestDevice> device_;
    std::unique_ptr<Run> run_;
};
