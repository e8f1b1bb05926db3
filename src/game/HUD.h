#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/HUDItem.h"
#include "platform/Device.h"
#include "shared/Constants.h"

/// The heads-up display, in pixels at the render scale. The setters only note a value; `update` draws it.
class HUD : public platform::Node {
public:
    explicit HUD(int renderScale);

    /// Its fields, as they are drawn.
    const HUDItem& lives() const { return theLives; }
    const HUDItem& livesGain() const { return theLivesGain; }
    const HUDItem& score() const { return theScore; }
    const HUDItem& bonus() const { return theBonus; }
    const HUDItem& timeLeft() const { return theTime; }
    const HUDItem& area() const { return theArea; }

    void setLives(int lives);
    void setLivesGain(int gain);
    void setScore(double score);
    void setTimeLeft(int time);
    void setBlackCells(int cells);
    /// For three seconds.
    void showLivesGain(int gain);

    void addBonus(int amount, C::BonusType type);
    void clearBonus(C::BonusType type);
    void clearBonusAll();

    /// Shows the start of a level at once.
    void seed(int lives, double score, int time);
    void update();
    bool hasNewValues() const { return lives_ || livesGain_ || score_ || bonus_ || timeLeft_ || area_; }

private:
    void noteBonuses();

    HUDItem theLives, theLivesGain, theScore, theBonus, theTime, theArea;

    /// The texts that are yet to be drawn.
    std::optional<std::string> lives_, livesGain_, score_, bonus_, timeLeft_, area_;
    std::array<int, C::BONUS_TYPES> bonuses_{};
    platform::Listener livesGainTick_;
};
