/*
 * Judges a finished room game, then lets the player browse to other rooms and play one.
 * playedRoom_ stays what was judged, while selectedRoom_ follows the browsing and is what play()
 * starts. The first step away folds the verdict's header band over several frames and only then
 * changes the room; with the band gone, later steps are immediate. show() brings the band back.
 */
#include "menus/results/RoomResult.h"

#include "app/storage/Profile.h"
#include "art/Results.h"
#include "audio/AudioMaster.h"
#include "game/Game.h"
#include "menus/Menu.h"
#include "menus/MenuScreenMain.h"
#include "menus/RoomTexts.h"
#include "menus/Shell.h"
#include "stages/RoomsAndMissions.h"

namespace {

// A double, so that the division in browse() keeps its fractions.
constexpr double shrinkMs = 150;
constexpr platform::Millis restAfterShrink = 75;

std::string objectiveHtml(const Room& room) {
    const std::string lead = "Room " + std::to_string(RoomsAndMissions::getRoomNumber(room.code)) +
                             (hasSeveralObjectives(room) ? " objectives:" : " objective:");
    return tinted(lead, art::mark::blue) + " " + tinted(platform::escapeHtml(room.objective), art::mark::red);
}

}

// The reminder holds references to two texts of the layout, so the layout must stay declared
// before it.
RoomResult::RoomResult(Shell& app, platform::Node& frame) : layout{frame}, app_(app) {
    layout.buttonprevroom.onClick([this] { browse(RoomStep::Back); });
    layout.buttonnextroom.onClick([this] { browse(RoomStep::On); });
    layout.buttonnewgame.onClick([this] { play(); });
}

void RoomResult::show(Game& game) {
    Profile& profile = *app_.profile();
    playedRoom_ = selectedRoom_ = game.room();
    // Losing comes first: a game that meets both conditions counts as lost.
    roomCleared_ =
        !RoomsAndMissions::hasRoomBeenLost(game, game.room()) && RoomsAndMissions::hasRoomBeenWon(game, game.room());
    // Done before the room is shown below, whose number is drawn from the profile as well.
    if (roomCleared_) RoomsAndMissions::clearRoom(game.room(), profile.progress);
    app_.audioMaster().raise(roomCleared_ ? C::AUDIO_EVENT_ROOM_CLEARED : C::AUDIO_EVENT_ROOM_OVER);

    layout.gameovertxt.setHtml(roomCleared_ ? tinted("Room Cleared!", art::mark::completed) : "-- Room Lost --");
    reminder_.start(profile, roomCleared_ ? std::optional(art::mark::completedSoft) : std::nullopt);
    // A fold left over from the previous result would shrink the new header.
    shrinking_.stop();
    headerBand_ = RoomResultLayout::fullHeaderBand;
    showSelectedRoom();
}

void RoomResult::pressedEnterKey() {
    // After a success the first press moves on and the next one plays the room it came to. A press
    // during the fold does nothing, because browse() ignores it.
    if (roomCleared_ && selectedRoom_ == playedRoom_) {
        browse(RoomStep::On);
    } else {
        play();
    }
}

void RoomResult::showSelectedRoom() {
    // The code must belong to a known room, as the result is dereferenced unchecked.
    const Room& room = *RoomsAndMissions::findRoom(selectedRoom_);
    layout.roomnumbertxt.setHtml(roomNumberHtml(room, *app_.profile()));
    layout.buttonnewgame.setLabel(selectedRoom_ != playedRoom_ ? "PLAY" : roomCleared_ ? "AGAIN" : "RETRY");
    layout.roomobj.setHtml(objectiveHtml(room));
    layout.roomdesc.setText(room.description);
    layout.roommod.setHtml(roomModsHtml(room));
    layout.arrange(headerBand_);
}

/// The verdict in the header is about the room that was played, so it folds away before another room is shown.
void RoomResult::browse(RoomStep way) {
    // Presses during the fold are dropped, not queued, so one fold ends in one step.
    if (shrinking_) return;
    if (headerBand_ == 0) return step(way);

    shrinking_ = platform::onFrame([this, way, last = platform::clockMs()]() mutable {
        const platform::Millis elapsed = platform::clockMs() - last;
        if (!layout.root.isShowing()) {
            // The player has left, perhaps into a game or out of the profile.
            shrinking_.stop();
        } else if (headerBand_ > 0) {
            // This brings last up to the present, so once the band is gone, elapsed measures the
            // rest from that moment.
            last += elapsed;
            // Takes off a share by time, not by frame: 30 ms remove a fifth of the full height.
            setHeaderBand(std::max(0.0, headerBand_ - RoomResultLayout::fullHeaderBand * elapsed / shrinkMs));
        } else if (elapsed > restAfterShrink) {
            shrinking_.stop();
            step(way);
        }
    });
}

void RoomResult::setHeaderBand(double height) {
    headerBand_ = height;
    reminder_.setOpacity(height / RoomResultLayout::fullHeaderBand);
    layout.arrange(height);
    // The height has changed, so the window around it has to adapt on every frame of the fold.
    app_.window(C::MENU_TYPE_GAME).takeCareOfAppearance();
}

void RoomResult::step(RoomStep way) {
    Profile& profile = *app_.profile();
    // stepCurrentRoom() starts from the profile's current room, which need not be the one shown
    // here, so that is set first and the outcome read back.
    profile.progress.setCurrentRoom(selectedRoom_);
    stepCurrentRoom(profile, way);
    selectedRoom_ = profile.progress.getCurrentRoom();
    showSelectedRoom();
    app_.window(C::MENU_TYPE_GAME).takeCareOfAppearance();
}

void RoomResult::play() {
    // startNewGame() is given no room, so the choice has to be in the profile before the call.
    app_.profile()->progress.setCurrentRoom(selectedRoom_);
    app_.startNewGame();
}
