/*
 * Checks how signals, frames and pointer, key and touch input reach their handlers, and how
 * pictures loaded in the background are handed out. Handlers write words into one shared string,
 * so a single comparison proves which of them ran, in what order and how often. Many tests let a
 * handler remove listeners, nodes or the signal itself in the middle of being called. Time and
 * input come from the fixture's device and not from the real machine, so frames run only when a
 * test asks for them.
 */
#include <fstream>

#include "platform/Loading.h"
#include "platform/OnADevice.h"
#include "support/TemporaryFolder.h"

using namespace platform;

namespace {

struct Events : OnADevice {
    std::string heard;

    // Makes a handler that fits any signal, as it accepts and ignores whatever arguments come, and
    // adds its word and a space.
    auto note(std::string word) {
        return [this, word](auto&&...) { heard += word + " "; };
    }
    // Empties the record as it is read, so the next check sees only what came after.
    std::string takeHeard() { return std::exchange(heard, {}); }
};

}

TEST_F(Events, AHandlerMayAddAndDropHandlersAndDestroyTheSignal) {
    auto signal = std::make_unique<Signal<>>();
    Listener first, second, added;
    first = signal->listen([&] {
        // The handler stops itself and the next one while the signal is still going through them,
        // so the second must not run any more.
        first.stop();
        second.stop();
        // A handler added during an emission is not called before the next one.
        added = signal->listen([&] {
            // The signal is destroyed from within its own emission, so the handler registered
            // after this one is never reached.
            signal.reset();
            heard += "added ";
        });
        signal->always(note("too late"));
        heard += "first ";
    });
    second = signal->listen(note("second"));
    signal->emit();
    EXPECT_EQ(takeHeard(), "first ");
    signal->emit();
    EXPECT_EQ(takeHeard(), "added ");
}

TEST_F(Events, AFrameIsDueWhenTheEarliestHandlerHasWorkOrTheDisplayChanged) {
    // The clock is set to 100 ms, which is the time that stands for "at once" below.
    machine.microseconds = 100'000;
    const Millis now = 100;
    EXPECT_EQ(run.nextFrameDue(), never) << "nobody listens";
    Millis later = 500, sooner = 300;
    const Listener first = onFrame([] {}, [&] { return later; });
    const Listener second = onFrame([] {}, [&] { return sooner; });
    EXPECT_EQ(run.nextFrameDue(), 300);
    // With nothing to do in the second handler, the due time falls back to the first one's 500.
    sooner = never;
    EXPECT_EQ(run.nextFrameDue(), 500);
    sooner = 40;
    EXPECT_EQ(run.nextFrameDue(), now) << "work that is late is due at once";
    sooner = never;
    {
        const Listener unsure = onFrame([] {});
        EXPECT_EQ(run.nextFrameDue(), now) << "a handler that does not say has work in every frame";
    }
    EXPECT_EQ(run.nextFrameDue(), 500) << "one that stopped has none";

    // A one-time handler makes a frame due at once, and after that frame it no longer counts.
    const Listener once = onNextFrame([] {});
    EXPECT_EQ(run.nextFrameDue(), now);
    run.runFrame();
    EXPECT_EQ(run.nextFrameDue(), 500);

    // Adding a node is enough to count as a change of the display.
    root.add<Node>();
    EXPECT_EQ(run.nextFrameDue(), now) << "the display changed after the last frame";
    run.runFrame();
    EXPECT_EQ(run.nextFrameDue(), 500);

    // The work itself does not depend on frames, but its answer is given only within one.
    const Listener answer = inBackground([] {}, [] {});
    EXPECT_EQ(run.nextFrameDue(), now) << "work beside the frames waits for one to hand out its answer";
    run.runFrame();
    EXPECT_EQ(run.nextFrameDue(), 500);
}

// The event goes from the box that was hit to its parents. The window stops it when the button was
// the target, so the stage hears only presses on the body.
TEST_F(Events, APressBubblesFromTheTopmostNodeUntilItIsStopped) {
    Node& window = root.add<Node>();
    window.setPosition({100, 100});
    // With the window at 100 and a scale of 2, a click at 125 falls on 12.5 inside it, within the
    // button from 10 to 20. One at 115 falls on 7.5 and hits only the body.
    window.setScale(2);
    addBox(window, {0, 0, 50, 50}).on(Pointer::Down).always(note("body"));
    Node& button = addBox(window, {10, 10, 10, 10});
    // This box lies on top of everything but takes no pointer, so presses have to pass through it.
    addBox(window, {0, 0, 50, 50}).takesPointer = false;
    button.on(Pointer::Down).always(note("button"));
    window.on(Pointer::Down).always([&](PointerEvent& event) { event.stopped = event.target == &button; });
    root.on(Pointer::Down).always(note("stage"));

    clickAt({125, 125});
    EXPECT_EQ(takeHeard(), "button ");
    clickAt({115, 115});
    EXPECT_EQ(takeHeard(), "body stage ");
    // The mask ends at 5, so the point 12.5 is cut away for the pointer as well as for the eye.
    window.mask = Path::rect({0, 0, 5, 5});
    clickAt({125, 125});
    EXPECT_EQ(takeHeard(), "stage ");
}

TEST_F(Events, AClickNeedsBothHalvesOnOneNodeButTheNextReleaseIsHeardAnywhere) {
    Node& button = addBox(root, {0, 0, 10, 10});
    button.on(Pointer::Click).always(note("click"));
    button.on(Pointer::RollOver).always(note("over"));
    button.on(Pointer::RollOut).always(note("out"));
    // Hears one release wherever it happens, even off the stage; the later click does not bring
    // the word again.
    const Listener release = onNextRelease(note("release"));
    inputs.movePointer({5, 5});
    inputs.press(MouseButton::Left);
    inputs.movePointer({-300, 5});
    inputs.release(MouseButton::Left);
    EXPECT_EQ(takeHeard(), "over out release ");

    clickAt({5, 5});
    button.visible = false;
    // The pointer has not moved, so it is the next frame that notices the button gone from under
    // it and reports the roll-out.
    run.runFrame();
    EXPECT_EQ(takeHeard(), "over click out ");
}

TEST_F(Events, AHandlerMayDestroyTheNodeThatWasPressed) {
    auto window = std::make_unique<Node>();
    root.addChild(*window);
    // The window goes together with the box whose handler is running. The stage must still hear
    // the release, with no target left, and no click may follow.
    addBox(*window, {0, 0, 10, 10}).on(Pointer::Up).always([&](auto&) { window.reset(); });
    root.on(Pointer::Up).always([&](PointerEvent& event) { heard += event.target ? "dangling" : "gone"; });
    root.on(Pointer::Click).always(note("click"));
    clickAt({5, 5});
    EXPECT_EQ(heard, "gone");
}

TEST_F(Events, OnlyTheFirstFingerIsThePointer) {
    root.on(Pointer::Down).always(note("down"));
    root.on(Pointer::Up).always(note("up"));
    inputs.touch({TouchEvent::Down, 7, {1, 1}});
    inputs.touch({TouchEvent::Down, 8, {2, 2}});
    inputs.touch({TouchEvent::Up, 7, {3, 3}});
    // The second finger is still down when the third lands, and neither takes over from the first,
    // whose last place remains the pointer's position.
    inputs.touch({TouchEvent::Down, 9, {4, 4}});
    EXPECT_EQ(heard, "down up ");
    EXPECT_EQ(pointerPosition(), (Point{3, 3}));
}

TEST_F(Events, RepeatsAreNoReleasesAndLosingTheFocusReleasesAll) {
    inputs.keyPressed.always(note("key"));
    inputs.keyReleased.always(note("keyUp"));
    root.on(Pointer::MiddleUp).always(note("middleUp"));
    root.on(Pointer::Up).always(note("up"));
    root.on(Pointer::Click).always(note("click"));
    inputs.pressKey({Key{'B'}});
    // A release marked as a repeat is ignored, so the key still counts as held and is released
    // only by releaseEverything.
    inputs.releaseKey({.key = Key{'B'}, .repeat = true});
    inputs.pressKey({.key = Key{'B'}, .repeat = true});
    inputs.press(MouseButton::Left);
    inputs.press(MouseButton::Middle);
    inputs.releaseEverything();
    // The button was released along with everything else, so this one has nothing left to report.
    // No click is heard either, as losing the focus does not complete one.
    inputs.release(MouseButton::Left);
    EXPECT_EQ(heard, "key up middleUp keyUp ");
}

TEST_F(Events, PicturesArriveWithALaterFrameAndOnlyForThoseWhoStillListen) {
    const TemporaryFolder folder;
    ASSERT_TRUE(Bitmap(30, 20, rgb(0x102030)).save(folder.path() / "good.png"));
    // Too wide to be kept as it is: the picture arrives 4096 wide.
    ASSERT_TRUE(Bitmap(9000, 3, rgb(0x102030)).save(folder.path() / "wide.jpg"));
    // Begins with the bytes of a JPEG but holds no picture, so the loader has to answer with none,
    // just as for a missing file.
    std::ofstream(folder.path() / "damaged.jpg") << "\xff\xd8\xff\xe0 not much of a picture";
    std::vector<Listener> waiting;
    for (const char* name : {"good.png", "wide.jpg", "damaged.jpg", "missing.jpg", "good.png"}) {
        waiting.push_back(loadPicture(folder.path() / name, [this](const SharedBitmap& picture) {
            heard += picture ? std::to_string(picture->width()) + " " : "none ";
        }));
    }
    // Dropping the listener of the second good.png takes back that request, so only four answers
    // come, in the order of asking.
    waiting.pop_back();
    EXPECT_EQ(heard, "");
    run.runFrame();
    EXPECT_EQ(heard, "30 4096 none none ");
}

TEST_F(Events, AHandlerMayEmitAgainAndDestroyTheSignalWithin) {
    auto signal = std::make_unique<Signal<>>();
    int emissions = 0;
    signal->always([&] {
        heard += "again ";
        if (++emissions == 1) signal->emit();
    });
    Listener once = signal->once(note("once"));
    signal->always([&] {
        heard += "last ";
        signal.reset();
    });
    signal->always(note("never"));
    signal->emit();
    // The first handler emits again from within. The inner emission runs it a second time, then
    // the one-time handler, and then the last one, which destroys the signal. After that neither
    // the inner nor the outer emission may go on, so the final handler stays silent.
    EXPECT_EQ(takeHeard(), "again again once last ");
    EXPECT_FALSE(signal);
}
