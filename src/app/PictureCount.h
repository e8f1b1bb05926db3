#pragma once

#include <optional>

#include "platform/Signal.h"

/// Finds how many background pictures there are with few requests: in growing strides until one is missing, then in
/// ever shorter ones from the last that was found.
class PictureCount {
public:
    PictureCount() { request(); }

    /// None while it is still counting. It is 1 where there is no picture at all.
    std::optional<int> result() const { return result_; }

private:
    void request();
    void found();
    void missing();

    int number_ = 1, lastHit_ = 1, advance_ = 80, growth_ = 80;
    bool growing_ = true;
    std::optional<int> result_;
    platform::Listener request_;
};
