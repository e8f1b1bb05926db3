/*
 * Moves a title up while a reminder fades in below it; the position follows revealed_, and the
 * title's own alpha dims both.
 */
#include "menus/results/ProfileReminder.h"

#include "app/storage/Profile.h"
#include "menus/RoomTexts.h"

void ProfileReminder::start(const Profile& profile, std::optional<art::Rgb> colour) {
    // A fade still running from an earlier start would go on moving the texts after this reset.
    fade_.stop();
    title_.alpha = 1;
    reveal(0);
    reminder_.setText("");
    if (!profile.get(setting::doRemindAboutProfileAfterGameOver)) return;

    const std::string seal = platform::escapeHtml("< " + profile.seal() + " >");
    reminder_.setHtml(colour ? tinted(seal, *colour) : seal);
    fade_.start(300, 300, [this](double share) { reveal(easeOut(share)); });
}

void ProfileReminder::setOpacity(double opacity) {
    title_.alpha = opacity;
    // The alpha of the title must be set before this call, which multiplies the reminder's by it.
    reveal(revealed_);
}

void ProfileReminder::reveal(double share) {
    revealed_ = share;
    // From share 0 to 1 the title rises from 13 to 4 and the reminder sinks from 16 to 24.
    title_.y = 13 - 9 * share;
    reminder_.y = 16 + 8 * share;
    reminder_.alpha = share * title_.alpha;
}
