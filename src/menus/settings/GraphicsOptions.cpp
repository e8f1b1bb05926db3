/*
 * Describes the pages of the Graphics section as tables of rows, together with the choice lists,
 * label writers and step functions that its cycle buttons need. A label writer reads the profile
 * afresh at each call, and a step function reads the stored value, works out the next and stores
 * it, so neither keeps state of its own. Lists are stepped either by position, with
 * ChoiceCycle::advance, or by counting up, with countOn, and the second relies on the order of the
 * list. Some rows also say which pictures of the running game a change makes out of date.
 */
#include "app/storage/Storage.h"
#include "menus/settings/Cycles.h"
#include "platform/Numbers.h"

using namespace setting;
using Toggle = Option::Toggle;
using Cycle = Option::Cycle;
using Steps = Option::Steps;
using enum Option::Spoils;
using enum ButtonPlusMinus::Type;

namespace {

// Mixes an off test with an on test, which neither whileOn nor whileOff can express. Both are
// needed because randomizeWallColor may stay stored as on while pictures hide its row.
bool whileColourIsRandom(const Profile& profile) {
    return !profile.get(drawWallGraphics) && profile.get(randomizeWallColor);
}

// whileOff holds when all five are off, so its negation holds as soon as one is on. With only
// doFadeAtoms on, the quality row is shown.
bool whileAnythingFades(const Profile& profile) {
    return !whileOff<doFadeAtoms, doEffectOnAutoWalls, doEffectOnWallFills, doEffectOnSingleWallConstructions,
                     doEffectOnPendingWalls>(profile);
}

// Takes the number from the storage whenever the label is written, so it has no fixed count to
// keep in step.
std::string picturesLabel(const Profile& profile) {
    return "Pictures on the walls (" + std::to_string(profile.storage.backgrounds().numberOfImg()) + " in all)";
}

constexpr Choice<int> fadeQualities[] = {{8, "Low"}, {20, "Medium"}, {50, "High"}, {120, "Ultra"}};

// Stepped by countOn, which takes the last entry as the ceiling and the first as the restart: 6
// leads to 7, then 8 is past the end and becomes 1. Keep the highest value last, and the values
// one apart, or counting lands on numbers without a label.
constexpr Choice<double> floors[] = {
    {1, "Retro 4-bit"}, {2, "Retro Clean"}, {3, "Zigzag"}, {4, "Dark"}, {5, "Diamonds"}, {6, "Waves"}, {7, "Hexagons"},
};

// The outline labels repeat because they are only the second line of the button; cursorKind writes
// the first and tells the two pairs apart. Since countOn steps through the styles by number, the
// one with the highest value must stay last.
constexpr Choice<C::MouseStyle> cursorOutlines[] = {
    {C::MOUSE_STYLE_SHARP_COLORED, "Colored Outline"},
    {C::MOUSE_STYLE_SHARP_BLACK, "Black Outline"},
    {C::MOUSE_STYLE_PIXLY_COLORED, "Colored Outline"},
    {C::MOUSE_STYLE_PIXLY_BLACK, "Black Outline"},
};
using CursorStyles = ChoiceCycle<mouseCursorStyle, cursorOutlines, C::MOUSE_STYLE_SHARP_COLORED>;

std::string cursorKind(const Profile& profile) {
    const C::MouseStyle style = profile.get(mouseCursorStyle);
    const bool pixly = style == C::MOUSE_STYLE_PIXLY_COLORED || style == C::MOUSE_STYLE_PIXLY_BLACK;
    return pixly ? "Pixly Mouse Cursor" : "Sharp Mouse Cursor";
}

// The row shows these through listedLabel, which gives nothing for an unlisted value, so the
// second line then keeps its former text. Stepping is by countOn, so the highest value belongs at
// the end.
constexpr Choice<C::DestructionStyle> destructionEffects[] = {
    {C::DESTRUCTION_STYLE_OFF, "Visual Effect: None"},
    {C::DESTRUCTION_STYLE_SHAPES, "Visual Effect: Shapes"},
    {C::DESTRUCTION_STYLE_SMOKE, "Visual Effect: Smoke"},
    {C::DESTRUCTION_STYLE_EXPLOSION, "Visual Effect: Explosion"},
};
using Destructions = ChoiceCycle<destructionStyle, destructionEffects, C::DESTRUCTION_STYLE_OFF>;

// Rounds because a product such as 0.29 * 100 comes out just under 29, and cutting it off would
// show 28. Zero is a valid size and gets a label of its own.
std::string cursorSize(const Profile& profile) {
    const double scale = profile.get(mouseCursorScale);
    return std::to_string(platform::roundHalfUp(scale * 100)) + (scale == 0 ? "%...?!" : "%");
}

// The steps widen with the size: tenths up to 1, quarters up to 2, halves up to 5, then 6, 7.5 and
// back to 0.
void nextCursorSize(Profile& profile) {
    const double scale = profile.get(mouseCursorScale);
    // The limits lie just below 1 and 2, so that a stored value a hair short of a whole number
    // already takes the wider step.
    const double step = scale < 0.999 ? 0.1 : scale < 1.999 ? 0.25 : 0.5;
    // Rounding to hundredths keeps binary errors from piling up over many clicks: 0.2 + 0.1 gives
    // slightly more than 0.3 and is stored as 0.3.
    const double next = platform::roundHalfUp((scale + step) * 100) / 100.0;
    // The largest limit must be tested first, as a value past 7.51 is also past the others. From
    // 5, 5.5 becomes 6; from 6, 6.5 becomes 7.5; from 7.5, 8 becomes 0. The extra 0.01 lets 5
    // itself through unchanged.
    profile.set(mouseCursorScale, next > 7.51 ? 0 : next > 6.01 ? 7.5 : next > 5.01 ? 6 : next);
}

std::string renderScale(const Profile& profile) {
    return std::to_string(profile.get(gameRenderScale));
}

// The ceiling comes from the setting itself, so no second limit has to be kept here. A stored
// value at or above it goes back to 1.
void nextRenderScale(Profile& profile) {
    const int scale = profile.get(gameRenderScale);
    profile.set(gameRenderScale, scale < gameRenderScale.most ? scale + 1 : 1);
}

// Serves as the help of the level-of-detail row and follows the stored scale, which is why that
// row also gives a helpName. Scale 2 doubles both sides and so means four times the pixels.
std::string resolution(const Profile& profile) {
    const int scale = profile.get(gameRenderScale);
    return "Rendering at: " + std::to_string(C::GAME_WIDTH * scale) + "x" + std::to_string(C::GAME_HEIGHT * scale) +
           "\nAvoid going above your screen's max resolution.";
}

}

// clang-format off
std::vector<OptionTable> graphicsOptions() {
    // The four tables take frames 9 to 12, and Audio starts at 15. A nullptr in the place of the
    // test means that the row is always shown; it is written out only where a later field has to
    // be given. Rows without a last field of the Spoils kind count as Nothing, so changing them
    // marks no pictures as out of date.
    return {
        {C::CONFIG_SECTION_GRAPHICS, "Walls", {
            {"drawimage", Toggle{drawWallGraphics}, picturesLabel,
             "Every wall that you build uncovers more of the level's picture.", nullptr, PicturesAndNextLevel},
            {"wallborder", Toggle{showWallBorder}, "Borders on the walls",
             "A raised edge wherever wall meets floor.", nullptr, PicturesAndNextLevel},
            {"alwaysdarkborder", Toggle{alwaysShowTheLighterBorder}, "Always the lighter border",
             "Off, only very dark walls get it.", whileOn<showWallBorder>, PicturesAndNextLevel},
            {"rnd", Toggle{randomizeWallColor}, "Random wall color",
             "A new color for every level.", whileOff<drawWallGraphics>, PicturesAndNextLevel},
            {"rndsafe", Toggle{safeRandomWallColor}, "Only safe random colors",
             "Avoids colors that are very dark, pale or glaring.", whileColourIsRandom, PicturesAndNextLevel},
            {"wallcolortitle", Option::WallColour{}, "Wall color",
             "For the levels to come. A click adds 10;\nholding adds 1 at a time, up to 100.",
             whileOff<drawWallGraphics, randomizeWallColor>},
        }},
        {C::CONFIG_SECTION_GRAPHICS, "Fading and spinning", {
            {"fadeatoms", Toggle{doFadeAtoms}, "Fade atoms in and out",
             "Atoms that appear, teleport or vanish do so gently."},
            {"fadeautowalls", Toggle{doEffectOnAutoWalls}, "Fade in automatic walls",
             "The cells that the Minimum Area mod fills in."},
            {"fadewallfills", Toggle{doEffectOnWallFills}, "Fade in cleared areas",
             "A space that you close off fills with a sweep."},
            {"fadesinglewalls", Toggle{doEffectOnSingleWallConstructions}, "Fade in finished walls",
             "A completed wall loses its color gradually."},
            {"fadependingwalls", Toggle{doEffectOnPendingWalls}, "Fade out destroyed walls",
             "A wall melts away from the spot where it was hit."},
            {"fadeeffectquality", cycleThrough<fadeEffectQuality, fadeQualities, 120>(), "Fade quality",
             "Higher is smoother.", whileAnythingFades},
            {"quickendspin", Toggle{hurryUpEndOfGameAndLevelBallSpin}, "Shorter closing spin",
             "Halves the time that the atoms spin when a level or a game ends."},
            {"differentgoendspin", Toggle{showDifferentSpinOnGameOver}, "Different spin on game over",
             "Off, a lost level ends with the same spin as a won one."},
        }},
        {C::CONFIG_SECTION_GRAPHICS, "Display", {
            {"dhs", Steps{displayHorizontalStretch, DisplayStretch}, "Horizontal stretch",
             "Makes the picture wider or narrower, in thousandths."},
            {"dvs", Steps{displayVerticalStretch, DisplayStretch}, "Vertical stretch",
             "Makes the picture taller or lower, in thousandths."},
            {"targetframerate", Steps{targetFPS, TargetFrameRate}, "Frame rate",
             "Lower saves power. The game's speed stays the same."},
            {"wallbuildingvisuals", Toggle{showProperWallbuildingVisuals}, "Show walls under construction",
             "Off, you see only the moving ends until a wall is finished."},
        }},
        {C::CONFIG_SECTION_GRAPHICS, "Floor, detail and cursor", {
            {"bgtiles", Cycle{ChoiceCycle<bgType, floors, 1>::label, countOn<bgType, floors>}, "Floor",
             "The pattern of the chamber's open cells.", nullptr, Pictures},
            {"gamerender", Cycle{renderScale, nextRenderScale}, "Level of detail",
             resolution, nullptr, Pictures, "theres"},
            {"destructionstyle", Cycle{"Wallbuilder Destruction", countOn<destructionStyle, destructionEffects>,
                                       Destructions::listedLabel},
             "Destroyed ends", "What you see where a wallbuilder end is lost."},
            {"mousestyle", Cycle{cursorKind, countOn<mouseCursorStyle, cursorOutlines>, CursorStyles::label},
             "Cursor style", "The look of the game's own cursor."},
            {"mousecursorsize", Cycle{cursorSize, nextCursorSize}, "Cursor size",
             "At 0% it is invisible."},
            {"shadowbehindmousecursor", Toggle{shadowBehindMouseCursor}, "Cursor shadow",
             "Lifts the cursor off the floor."},
            {"rotateanimationformousecursor", Toggle{rotateAnimationForMouseCursor}, "Cursor turns smoothly",
             "Off, it snaps to its new direction."},
            {"lowresscrolling", Toggle{lowResScrolling}, "Low-detail scrolling",
             "Long lists look coarser, but scroll more easily on a slow device."},
        }},
    };
}
// clang-format on
