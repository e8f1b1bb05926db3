/*
 * Shows who played by moving two texts apart in one fade. Every change of share or opacity ends in
 * reveal, which places both from their stored layout positions, so repeated calls never add up.
 */
#include "menus/ProfileReminder.h"

#include "app/storage/Profile.h"
#include "menus/RoomTexts.h"

void ProfileReminder::start(const Profile& profile, std::optional<art::Rgb> colour) {
    fade_.stop();
    title_.alpha = 1;
    reveal(0);
    reminder_.setText("");
    if (!profile.get(setting::doRemindAboutProfileAfterGameOver)) return;

    const std::string seal = platform::escapeHtml(bracketed(profile.seal()));
    reminder_.setHtml(colour ? tinted(seal, *colour) : seal);
    fade_.start(delay_, 300, [this](double share) { reveal(easeOut(share)); });
}

// Does nothing unless a fade is running, so a title left in place by start is not lifted here.
void ProfileReminder::finish() {
    if (!fade_.isRunning()) return;
    fade_.stop();
    reveal(1);
}

void ProfileReminder::setOpacity(double opacity) {
    title_.alpha = opacity;
    reveal(revealed_);
}

void ProfileReminder::reveal(double share) {
    revealed_ = share;
    title_.y = titleY_ - 9 * share;
    reminder_.y = reminderY_ + drop_ * share;
    reminder_.alpha = share * title_.alpha;
}
