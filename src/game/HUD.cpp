/*
 * Turns game numbers into texts and passes them on to the display's fields. A setter overwrites an
 * optional text, so several changes between two calls of `update` cost one draw. `update` hands
 * over the texts that are waiting and empties them, which also makes `hasNewValues` false again.
 * Bonuses are summed by type and joined into a single text.
 */
#include "game/HUD.h"

#include "art/Glyphs.h"
#include "platform/Numbers.h"
#include "platform/Runtime.h"
#include "shared/Readouts.h"

using platform::Align;

namespace {

constexpr platform::Millis livesGainShownMs = 3000;

// An empty optional leaves the field as it is, while an empty string is passed on and hides it.
void draw(HUDItem& field, std::optional<std::string>& text) {
    if (text) field.seed(*text);
    text.reset();
}

}

HUD::HUD(int renderScale)
    : theLives("Lives: ", 100, "1", Align::Left, renderScale),
      theLivesGain("+", 50, "", Align::Left, renderScale),
      theScore("Score: ", 200, "", Align::Centre, renderScale),
      theBonus("Bonus: ", 300, "", Align::Centre, renderScale),
      theTime("Time Left: ", 160, "9999", Align::Right, renderScale),
      theArea("Area Cleared: ", 200, "", Align::Centre, renderScale) {
    takesPointer = false;
    const auto place = [&](HUDItem& field, int left, int top) {
        // The picture starts one padding left of its text, so `left` names where the text area
        // begins.
        field.x = (left - art::hudPadding) * renderScale;
        field.y = top * renderScale;
        addChild(field);
    };
    place(theLives, 4, 5);
    place(theLivesGain, 59, 30);
    // The 200 and 300 taken off here and below are the widths given to these fields above, and
    // must change with them to keep the fields centred. The time's 168 is its width of 160 and a
    // gap of 8.
    place(theScore, (C::GAME_WIDTH - 200) / 2, 5);
    place(theBonus, (C::GAME_WIDTH - 300) / 2, 30);
    place(theTime, C::GAME_WIDTH - 168, 5);
    place(theArea, (C::GAME_WIDTH - 200) / 2, C::GAME_HEIGHT - 25);
}

void HUD::setLives(int lives) {
    lives_ = std::to_string(lives);
}

void HUD::setLivesGain(int gain) {
    livesGain_ = gain == 0 ? "" : std::to_string(gain);
}

void HUD::setScore(double score) {
    score_ = C::numberToText(platform::roundHalfUp(score));
}

void HUD::setTimeLeft(int time) {
    timeLeft_ = std::to_string(time);
}

void HUD::setBlackCells(int cells) {
    area_ = C::areaCleared(cells);
}

void HUD::showLivesGain(int gain) {
    setLivesGain(gain);
    // The deadline is fixed at the call. The first frame past it notes an empty text, which hides
    // the field at the next `update`.
    livesGainTick_ = platform::onFrame([this, removeAfter = platform::clockMs() + livesGainShownMs] {
        if (platform::clockMs() <= removeAfter) return;
        setLivesGain(0);
        livesGainTick_.stop();
    });
}

void HUD::addBonus(int amount, C::BonusType type) {
    // Adding as doubles keeps two large amounts from overflowing an int.
    bonuses_[type] = platform::truncate(1.0 * bonuses_[type] + amount);
    noteBonuses();
}

void HUD::clearBonus(C::BonusType type) {
    if (bonuses_[type] == 0) return;
    bonuses_[type] = 0;
    noteBonuses();
}

void HUD::clearBonusAll() {
    bonuses_ = {};
    noteBonuses();
}

// Amounts of zero or less are left out. With none above zero the text is empty, so the field
// hides.
void HUD::noteBonuses() {
    std::string text;
    for (const int amount : bonuses_) {
        if (amount <= 0) continue;
        if (!text.empty()) text += " + ";
        text += C::numberToText(amount);
    }
    bonus_ = text;
}

void HUD::seed(int lives, double score, int time) {
    setLives(lives);
    setScore(score);
    setTimeLeft(time);
    setBlackCells(0);
    setLivesGain(0);
    update();
}

void HUD::update() {
    draw(theLives, lives_);
    draw(theLivesGain, livesGain_);
    draw(theScore, score_);
    draw(theBonus, bonus_);
    draw(theTime, timeLeft_);
    draw(theArea, area_);
}
