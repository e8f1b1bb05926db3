/*
 * Checks how a profile chooses, loads and replaces the pictures and colours of its walls. The
 * fixture puts tiny pictures into the application folder and collects the answers of the
 * asynchronous pickup in one string, so that their kind, number and time can be compared. Loading
 * ends during a frame, so a test asks first, then runs a frame, then looks. The last test instead
 * starts the real program and measures each picture that comes with it.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/storage/Profile.h"
#include "app/storage/Storage.h"
#include "platform/Bitmap.h"
#include "platform/Files.h"
#include "storage/Machine.h"
#include "support/Driver.h"

namespace {

struct WallsOfAProfile : testing::Test {
    Machine machine;
    Storage storage;
    Profile profile{storage, 0};
    WallPictures pictures{profile};
    std::string answers;

    std::filesystem::path fileOf(int number) const {
        const auto folder = platform::folders().application / "bg";
        std::filesystem::create_directories(folder);
        // Six zeros and the number make seven digits only for 0 to 9, so tests that need files
        // keep to these.
        return folder / ("img000000" + std::to_string(number) + ".jpg");
    }
    void install(int number) const {
        ASSERT_TRUE(platform::Bitmap(8, 4, platform::rgb(0x336699)).save(fileOf(number)));
    }
    // The caller keeps the listener while it waits. It tests as false if the answer was already
    // given during the call.
    platform::Listener pickUp(int number) {
        return pictures.pickupBackgroundImage(
            number, [this](auto) { answers += "picture "; }, [this] { answers += "plain "; });
    }
};

TEST_F(WallsOfAProfile, NoPictureComesAgainSoonEvenAfterEnteringTheProfileAgain) {
    EXPECT_EQ(pictures.getWallGraphicsNumber(), 0);
    profile.set(setting::drawWallGraphics, true);
    storage.backgrounds().picturesCounted(24);

    std::set<int> shown;
    for (int entry = 0; entry < 3; ++entry) {
        // Each entry builds a new profile, so what it avoids must come from the storage. Three
        // entries of six levels have to give 18 different numbers out of 24.
        Profile entered(storage, 0);
        for (int level = 0; level < 6; ++level) {
            const int number = entered.getWallGraphicsNumber();
            entered.usedAWallGraphicsNumber(number);
            shown.insert(number);
        }
    }
    EXPECT_EQ(shown.size(), 18u);
    EXPECT_GE(*shown.begin(), 1);
    EXPECT_LE(*shown.rbegin(), 24);
}

TEST_F(WallsOfAProfile, TheHistoryIsCutBeforeItGrows) {
    storage.backgrounds().picturesCounted(2);
    // With two pictures only the last two numbers remain. The second 4 changes nothing, or the 3
    // would have been pushed out.
    for (const int number : {1, 2, 0, 3, 4, 4}) pictures.usedAWallGraphicsNumber(number);
    EXPECT_EQ(profile.stored("WWGGNN").text(), "0000003x0000004x");

    storage.backgrounds().picturesCounted(700);
    for (int number = 1; number <= 700; ++number) pictures.usedAWallGraphicsNumber(number);
    // An entry is seven digits and an x, hence eight characters. Of 700 numbers 151 remain.
    EXPECT_EQ(profile.stored("WWGGNN").text().size(), 151u * 8);
    Profile(storage, 0, Profile::Use::PreloadPicture);
    EXPECT_EQ(storage.backgrounds().newestNumber(), 700);
}

TEST_F(WallsOfAProfile, APictureIsHandedOverWhenItHasLoadedAndThenAtOnce) {
    install(2);
    const auto waiting = pickUp(2);
    EXPECT_EQ(answers, "");
    machine.runFrame();
    EXPECT_EQ(answers, "picture ");
    EXPECT_FALSE(pickUp(2));
    EXPECT_EQ(answers, "picture picture ");

    // The picture outlasts one new pick but not the second.
    pictures.preloadNewPick();
    EXPECT_TRUE(storage.backgrounds().findReady(2));
    pictures.preloadNewPick();
    EXPECT_FALSE(storage.backgrounds().findReady(2));
}

TEST_F(WallsOfAProfile, ALevelGetsItsPictureEvenIfItLeftTheCacheButNotIfTheLevelIsGone) {
    install(2);
    install(3);
    const auto waiting = pickUp(2);
    // Asking for 3 pushes 2 out of the cache, and stopping at once means that no answer for 3 may
    // arrive. The waiting level still gets its own picture.
    pickUp(3).stop();
    machine.runFrame();
    EXPECT_EQ(answers, "picture ");
    EXPECT_FALSE(storage.backgrounds().findReady(2));
}

TEST_F(WallsOfAProfile, AMissingOrDamagedPictureGivesPlainWalls) {
    platform::Files().write(fileOf(3), "\xFF\xD8\xFF\xE0 and nothing more");
    // Number 0 has no file, while 3 has one that cannot be decoded. Both must answer, or a level
    // would wait for ever.
    const auto missing = pickUp(0), damaged = pickUp(3);
    machine.runFrame();
    EXPECT_EQ(answers, "plain plain ");
}

TEST_F(WallsOfAProfile, BordersAreDarkOnBrightColours) {
    EXPECT_EQ(pictures.calculateBlackWallColor(), "000000");
    profile.set(setting::blackWallColorRedAmount, 1);
    // 0.5 of 255 is 127.5 and rounds up to 128, which is 80 in hex; the -3 is held to 0.
    profile.set(setting::blackWallColorGreenAmount, 0.5);
    profile.set(setting::blackWallColorBlueAmount, -3);
    EXPECT_EQ(pictures.calculateBlackWallColor(), "FF8000");

    // The pairs lie close to the limit: red 59 is still dark enough for a light border and 5A is
    // not. Green tips over at 45 or before, while blue has not done so at 89, so the channels
    // weigh differently.
    const std::pair<const char*, bool> borders[] = {{"000000", false}, {"FFFF00", true}, {"590000", false},
                                                    {"5A0000", true},  {"004500", true}, {"000089", false},
                                                    {"33274E", false}, {"34274E", true}};
    for (const auto& [colour, dark] : borders) EXPECT_EQ(pictures.useDarkBorder(colour), dark) << colour;
    profile.set(setting::alwaysShowTheLighterBorder, true);
    EXPECT_FALSE(pictures.useDarkBorder("FFFF00"));
}

TEST_F(WallsOfAProfile, ASafeRandomColourIsNeitherDarkNorPale) {
    profile.set(setting::randomizeWallColor, true);
    std::set<std::string> colours;
    for (int level = 0; level < 200; ++level) colours.insert(pictures.calculateBlackWallColor());
    EXPECT_GT(colours.size(), 190u);
    for (const std::string& hex : colours) {
        const auto colour = platform::Colour::fromHex(hex).value();
        EXPECT_GE(std::min({colour.r, colour.g, colour.b}), 64) << hex;
        // The brightest channel lies from 128 to 191, and the sum of the three below from 329 to
        // 436.
        EXPECT_NEAR(std::max({colour.r, colour.g, colour.b}), 159.5, 32) << hex;
        EXPECT_NEAR((colour.r + colour.g + colour.b) / 255.0, 1.5, 0.21) << hex;
    }
}

}

TEST(ShippedPictures, EachFillsTheChamberWithoutBandsAndWithoutStretching) {
    Driver program = Driver::atMainMenu();
    Profile& entered = program.profile();
    const int count = program.profile().storage.backgrounds().numberOfImg();
    // Without a minimum the loop would pass unnoticed if no picture were found.
    EXPECT_GE(count, 30);
    for (int number = 1; number <= count; ++number) {
        // Empty means no answer yet, and a null picture inside means that loading failed, so
        // waiting ends in both cases.
        std::optional<BackgroundCache::Picture> loaded;
        const auto waiting = entered.pickupBackgroundImage(
            number, [&](BackgroundCache::Picture picture) { loaded = picture; }, [&] { loaded = nullptr; });
        program.waitUntil([&] { return loaded.has_value(); });
        ASSERT_TRUE(*loaded) << number;
        const platform::Bitmap& picture = **loaded;
        // Multiplied crosswise, the proportions are compared in whole numbers without rounding.
        EXPECT_EQ(picture.width() * C::GAME_HEIGHT, picture.height() * C::GAME_WIDTH) << number;
        EXPECT_GE(picture.height(), C::GAME_HEIGHT * 2) << number << " would be enlarged at the usual render scale";
    }
}
