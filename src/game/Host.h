#pragma once

#include "shared/Constants.h"

class Game;
class EnteredProfile;
struct Lasting;

/// The direction of the player's latest drag or steering key.
struct Stroke {
    C::Direction strokeDirection = C::DIRECTION_SOUTH;
    bool didSetStrokeDirectionThisPress = false;
    /// The last press ended without setting a direction.
    bool strokeDirectionIsOld = true;

    /// Turns the direction onto the axis that the flag has just taken.
    void toggleStrokeDirection(bool vertical);
};

/// All that play needs from the program around it.
class Host {
public:
    /// None while no profile is entered.
    virtual EnteredProfile* profile() const = 0;
    /// The real game; none while the attract game runs.
    virtual Game* currentGame() const = 0;
    virtual Lasting& lasting() = 0;
    virtual Stroke& stroke() = 0;

    /// Asks for the event's sound in this display frame.
    virtual void raise(C::AudioEvent event) = 0;
    virtual void withdraw(C::AudioEvent event) = 0;
    virtual bool isRaised(C::AudioEvent event) const = 0;
    virtual bool isAbleToPlay(C::AudioEvent event) const = 0;
    virtual bool isCurrentlyPlaying(C::AudioEvent event) const = 0;
    /// Whether atoms shut in a small space bounce in silence.
    virtual bool insanityPrevention() const = 0;

    /// Shows the screen in the window that holds it.
    virtual void showScreen(C::MenuSlot screen) = 0;
    /// The noise that hides a game which is paused while time stands still.
    virtual void showStatic(bool on) = 0;

protected:
    ~Host() = default;
};

/// The application object, for as long as it lives.
inline Host* zvc = nullptr;
