#pragma once

#include <initializer_list>
#include <memory>
#include <optional>

#include "app/PictureCount.h"
#include "art/Clips.h"
#include "platform/Node.h"
#include "platform/Runtime.h"
#include "shared/Constants.h"

class Game;
class ProfileMemory;
class Storage;
class ZorvaneMirrek;

/// Start-up: the costly work in steps, at most one a frame, so that the loading clip can show its progress.
class Loader {
public:
    /// What only loading makes of the application object, which implements it privately and hands it to its loader.
    class Steps {
    public:
        virtual void makeAudioMaster() = 0;
        virtual Storage& makeStorage() = 0;
        /// The windows and the cursor.
        virtual void makeWindows() = 0;
        virtual void makeDummyGame(ProfileMemory& settings) = 0;
        /// Above the games, and the cursor above all.
        virtual void makeSureMenusAreOnTop() = 0;

    protected:
        ~Steps() = default;
    };

    Loader(ZorvaneMirrek& app, Steps& steps);

    /// Until the first game has faded in.
    bool isRunning() const { return loading_ != nullptr; }

private:
    void tick();
    void openStorageAndSound();
    void buildPictures(std::initializer_list<C::Gfx> kinds);
    void makeWindowsAndFirstGame();
    void finish();
    void fadeIn(platform::Millis start);
    Game* shownGame() const;

    ZorvaneMirrek& app_;
    Steps& steps_;
    int loadStep_ = 0;
    platform::Millis loadingContinueAfter_;
    std::unique_ptr<art::LoadingClip> loading_;
    /// Only the desktop counts.
    std::optional<PictureCount> pictureCount_;
    platform::Listener frames_, iniRequest_;
};
