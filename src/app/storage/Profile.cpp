/*
 * Opens a profile and gives typed access to its name, one-time hints, toggler position and sound
 * choices, all kept through the inherited memory under the profile's prefix. Entering a profile
 * also starts or continues its session and preloads a new wall picture. Apart from the note that a
 * name was set, the methods here hold no state of their own, so they read the memory afresh on
 * each call.
 */
#include "app/storage/Profile.h"

#include "app/storage/Storage.h"
#include "platform/Node.h"

namespace {

constexpr char useDefaultSounds[] = "/d/";
constexpr int semiRandomSounds = 200;
constexpr double loudestVolumeFactor = 2;

// The event "X" with the choice "volumeMod" gives "audioMasterEventXvolumeMod"; the profile's
// prefix is added later, when the key is used.
std::string soundKey(std::string_view event, std::string_view choice) {
    return std::string("audioMasterEvent").append(event).append(choice);
}

}

Profile::Profile(Storage& owner, int profileId, Use use) : ProfileMemory(owner, profileId) {
    // Preloading leaves the session alone, so it neither begins a new one nor moves the time that
    // the pause is measured from.
    if (use == Use::PreloadPicture) {
        pictures_.preloadLastUsed();
    } else {
        bests_.startOrContinueSession();
        pictures_.preloadNewPick();
    }
}

std::string Profile::getName() const {
    return stored("name").text();
}

void Profile::setName(const std::string& name, bool onlyIfChanged) {
    // An unchanged name returns before haveSetName_ is set, so a guest who keeps the old name
    // counts as confirmed only if onlyIfChanged is false.
    if (onlyIfChanged && name == getName()) return;
    store("name", name);
    haveSetName_ = true;
}

std::string Profile::seal() const {
    return storage.getSealOfProfileId(id);
}

bool Profile::showUseRecommendedGfxButton() const {
    return stored(setting::drawWallGraphics.key).isNone() || stored(setting::bgType.key).isNone();
}

void Profile::useRecommendedGraphics() {
    constexpr double diamondFloor = 5;
    constexpr const Setting<bool>* recommended[] = {
        &setting::drawWallGraphics,
        &setting::showWallBorder,
        &setting::randomizeWallColor,
        &setting::safeRandomWallColor,
        &setting::doFadeAtoms,
        &setting::doEffectOnAutoWalls,
        &setting::doEffectOnWallFills,
        &setting::doEffectOnSingleWallConstructions,
        &setting::doEffectOnPendingWalls,
    };
    for (const Setting<bool>* option : recommended) set(*option, true);
    set(setting::destructionStyle, C::DESTRUCTION_STYLE_SMOKE);
    set(setting::bgType, diamondFloor);
}

bool Profile::shouldShowStuffYouShouldKnow() {
    // Asking also marks the hint as shown, so call this only when it will really be displayed.
    if (get(setting::shownStuffYouShouldKnow)) return false;
    set(setting::shownStuffYouShouldKnow, true);
    return true;
}

void Profile::stopGlowing(const Setting<bool>& glowing) {
    // Reading first avoids a store each time the menu is opened again.
    if (get(glowing)) set(glowing, false);
}

void Profile::positionDirectionToggler(platform::Node& button, int renderScale) const {
    // Positions are stored for render scale 1: a button dropped at 240 at scale 2 is saved as 120
    // and placed at 360 at scale 3.
    button.x = get(setting::directionTogglerX) * renderScale;
    button.y = get(setting::directionTogglerY) * renderScale;
}

void Profile::saveDirectionTogglerXY(double x, double y, int renderScale) {
    // Each hold needs its release, so no early return may come between the two.
    storage.memory().holdWrites();
    set(setting::directionTogglerX, x / renderScale);
    set(setting::directionTogglerY, y / renderScale);
    storage.memory().releaseWrites();
}

std::string Profile::getAudioMasterEventFileNames(std::string_view event) const {
    const Value& fileNames = stored(soundKey(event, "fileNames"));
    // The test is for the type and not for emptiness, so a stored "" is returned as a choice and
    // does not fall back to the defaults.
    return fileNames.isText() ? fileNames.text() : useDefaultSounds;
}

void Profile::setAudioMasterEventFileNames(std::string_view event, const std::string& fileNames) {
    store(soundKey(event, "fileNames"), fileNames);
}

double Profile::getAudioMasterEventVolumeMod(std::string_view event) const {
    return get(
        Setting<double>{.key = soundKey(event, "volumeMod"), .desktop = 1, .least = 0, .most = loudestVolumeFactor});
}

void Profile::setAudioMasterEventVolumeMod(std::string_view event, double factor) {
    // The factor is stored as it comes; the bounds 0 and 2 are named only where it is read.
    store(soundKey(event, "volumeMod"), factor);
}

int Profile::getAudioMasterEventMultiSoundMode(std::string_view event) const {
    return get(Setting<int>{soundKey(event, "multiSoundMode"), semiRandomSounds});
}

void Profile::setAudioMasterEventMultiSoundMode(std::string_view event, int mode) {
    store(soundKey(event, "multiSoundMode"), mode);
}
