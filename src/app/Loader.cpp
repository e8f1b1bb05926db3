/*
 * Brings the program up from a frame listener. tick() waits out the time set for the next step,
 * then runs it; the order matters, since step 1 makes the storage and sound that later steps reach
 * through app_, and step 5 the windows and the first game. Step 6 puts fadeIn() in the place of
 * tick(), and dropping the clip at its end is what makes isRunning() false.
 */
#include "app/Loader.h"

#include "app/PointerRouting.h"
#include "app/ZorvaneMirrek.h"
#include "app/storage/Profile.h"
#include "app/storage/Storage.h"
#include "art/Clips.h"
#include "audio/AudioMaster.h"
#include "game/Animation.h"
#include "game/Game.h"
#include "platform/Loading.h"
#include "shared/ControlSettings.h"

namespace {

/// The least time before each step, and nothing after the last.
constexpr platform::Millis waitBeforeStep[] = {200, 300, 175, 75, 50, 25, 0};
constexpr double fadeInTime = 250;

}

Loader::Loader(ZorvaneMirrek& app, Steps& steps)
    : app_(app),
      steps_(steps),
      loadingContinueAfter_(platform::clockMs() + waitBeforeStep[0]),
      loading_(std::make_unique<art::LoadingClip>()),
      frames_(platform::onFrame([this] { tick(); })) {
    app.addChild(*loading_);
}

void Loader::tick() {
    // Step 5 reads the result without a test, so it waits here for the desktop's count; elsewhere
    // there is no count to wait for.
    const bool waitsForTheCount = loadStep_ == 4 && pictureCount_ && !pictureCount_->result();
    if (platform::clockMs() <= loadingContinueAfter_ || waitsForTheCount) return;
    // The last index is 6: finish() then replaces this listener, so the step never runs past the
    // table.
    loadingContinueAfter_ = platform::clockMs() + waitBeforeStep[++loadStep_];
    switch (loadStep_) {
    case 1: openStorageAndSound(); break;
    case 2: buildPictures({C::GFX_BALL, C::GFX_TARGET, C::GFX_STILL}); break;
    case 3: buildPictures({C::GFX_NUMBERS}); break;
    case 4: return;
    case 5: return makeWindowsAndFirstGame();
    case 6: finish(); break;
    }
    loading_->nextFrame();
}

void Loader::openStorageAndSound() {
    // Started this early, the count can run while the pictures are built.
    if (C::isPC()) pictureCount_.emplace();
    steps_.makeAudioMaster();
    iniRequest_ = platform::loadText(platform::folders().application / "ZVC.ini", [this](const auto& text) {
        if (text) app_.audioMaster().init(*text);
    });
    steps_.makeStorage().memory().put("statupToken", static_cast<double>(platform::clockMs()));
}

void Loader::buildPictures(std::initializer_list<C::Gfx> kinds) {
    app_.storage().profileA().buildAtRenderScale([kinds](int scale) {
        for (const C::Gfx kind : kinds) Animation(kind, scale);
    });
}

void Loader::makeWindowsAndFirstGame() {
    Storage& storage = app_.storage();
    storage.backgrounds().picturesCounted(pictureCount_ ? *pictureCount_->result() : C::REAL_NUMBER_OF_IMG);
    steps_.makeWindows();
    // A negative number skips both the preloading and the automatic entry.
    if (const int last = storage.profileA().get(setting::lastProfileUsed); last >= 0) {
        const Profile preloadingItsPicture(storage, last, Profile::Use::PreloadPicture);
        if (storage.profileA().get(setting::autoEnterLastProfile)) app_.setup(last, ZorvaneMirrek::Entry::Automatic);
    }
    if (!app_.currentGame()) {
        steps_.makeDummyGame(storage.profileA());
        if (app_.profile()) app_.dummyGame()->takeThePlayersSpeed();
    }
    // Starts invisible, for fadeIn() to raise.
    shownGame()->alpha = 0;
}

void Loader::finish() {
    frames_ = platform::onFrame([this, start = platform::clockMs()] { fadeIn(start); });
    if (!app_.profile()) app_.profileSelection();
    app_.pointer().listenToPresses();
    steps_.makeSureMenusAreOnTop();
}

void Loader::fadeIn(platform::Millis start) {
    // After 100 ms the share is 0.4; the cap makes the last frame exactly 1.
    const double share = std::min(1.0, (platform::clockMs() - start) / fadeInTime);
    if (Game* game = shownGame()) game->alpha = share;
    loading_->giveWay(share);
    if (share < 1) return;
    loading_.reset();
    frames_.stop();
}

Game* Loader::shownGame() const {
    return app_.dummyGame() ? app_.dummyGame() : app_.currentGame();
}
