/*
 * Each probe's answer picks the next number to probe, until result_ is set.
 */
#include "app/PictureCount.h"

#include "app/storage/BackgroundCache.h"
#include "platform/Loading.h"

void PictureCount::request() {
    request_ = platform::probePicture(backgroundPictureFile(number_), [this](bool exists) {
        exists ? found() : missing();
        if (!result_) request();
    });
}

void PictureCount::found() {
    if (!growing_) {
        result_ = number_;
        return;
    }
    lastHit_ = number_;
    number_ += advance_;
    advance_ += growth_;
}

// With 100 pictures the probes run 1, 81, 241, 121, 101, 91, 101, 96, 101, and then step down
// singly to 100.
void PictureCount::missing() {
    if (number_ == 1) {
        result_ = 1;
    } else if (growth_ > 7) {
        growth_ = advance_ = (growth_ + 1) / 2;
        number_ = lastHit_ + advance_;
    } else {
        growing_ = false;
        --number_;
    }
}
