#pragma once

#include <functional>

#include "menus/widgets/Cover.h"

/// Lies on top of a screen until it is pressed.
class Card : public platform::Node {
public:
    void showAt(platform::Point corner);

    /// The player has closed it.
    std::function<void()> closed;

protected:
    explicit Card(std::string cardName);
    void closeOnPressOf(Cover& cover);

private:
    platform::Listener releasing_;
};
