#pragma once

#include <initializer_list>
#include <memory>
#include <optional>

#include "app/PictureCount.h"
#include "art/Clips.h"
#include "platform/Node.h"
#include "platform/Runtime.h"
#include "rules/Constants.h"

class Game;
class ZorvaneMirrek;

/// Start-up: the costly work in steps, at most one a frame, so that the loading clip can show its progress.
class Loader {
public:
    explicit Loader(ZorvaneMirrek& app);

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
    int loadStep_ = 0;
    platform::Millis loadingContinueAfter_;
    std::unique_ptr<art::LoadingClip> loading_;
    /// Only the desktop counts.
    std::optional<PictureCount> pictureCount_;
    platform::Listener frames_, iniRequest_;
};
