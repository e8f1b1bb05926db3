/*
 * Lays the audio events out in a grid on pages side by side, first the sounds and then the music.
 * All pages sit on one node that moves behind a fixed mask. Turning a page only changes
 * currentPage_, and the frame handler then moves the node towards it.
 */
#include "audio/screens/AudioMasterEventList.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "audio/AudioMaster.h"
#include "audio/screens/AudioMasterEventListItem.h"
#include "menus/Shell.h"

namespace {

constexpr std::array<double, 3> columns{10, 206, 402};
constexpr std::array<double, 4> rows{0, 58, 116, 174};
constexpr std::size_t itemsPerPage = columns.size() * rows.size();

}

AudioMasterEventList::AudioMasterEventList(Shell& app, double left, double top, double pageWidth)
    : Node("theEventList"),
      pageWidth_(pageWidth),
      pages_(add<Node>()),
      previousFrame_(platform::clockMs()),
      frames_(platform::onFrame([this] { slide(); })) {
    setPosition({left, top});
    mask = platform::Path::rect({0, -5, pageWidth, 234});

    for (const bool music : {false, true}) {
        // Each kind starts on a page of its own.
        std::size_t placed = 0;
        for (AudioMasterEvent* const event : app.audioMaster().getSortedList()) {
            if (event->isMusicEvent() != music) continue;
            const std::size_t place = placed++ % itemsPerPage;
            // The place returns to 0 after twelve items, and also when the second kind begins, and
            // each time a page is added.
            if (place == 0) ++maxPage_;
            auto& item = pages_.add<AudioMasterEventListItem>(*event, app.audioMaster().sfx(),
                                                              [&app, id = event->id()] { app.viewSFXPicker(id); });
            // Place 7 falls in column 1 and row 2, at x 206 and y 116; each further page adds one
            // page width.
            item.x = columns[place % columns.size()] + (maxPage_ - 1) * pageWidth;
            item.y = rows[place / columns.size()];
        }
    }
}

void AudioMasterEventList::showFirstPage() {
    currentPage_ = 1;
    pages_.x = 0;
}

void AudioMasterEventList::slide() {
    const platform::Millis now = platform::clockMs();
    // After 10 ms or more the pace is 1 and half the remaining way is covered; after 5 ms it is a
    // quarter. The limit keeps a long pause from carrying the page past its target.
    const double pace = std::min(static_cast<double>(now - std::exchange(previousFrame_, now)) / 10, 1.0);
    const double target = (1 - currentPage_) * pageWidth_;
    pages_.x += (target - pages_.x) * 0.5 * pace;
    // Otherwise the page would be repainted long after it seems to stand still.
    if (std::abs(target - pages_.x) < 0.02) pages_.x = target;
}
