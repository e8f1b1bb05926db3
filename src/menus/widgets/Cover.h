#pragma once

#include <functional>
#include <string>

#include "platform/Node.h"

/// An invisible hit area. Raising its `alpha` shows it as the highlight of a row.
class Cover : public platform::Shape {
public:
    explicit Cover(std::string coverName, const platform::Rect& area = {});

    void place(const platform::Rect& area);
    /// In the parent's coordinates.
    platform::Rect area() const { return hitArea->moved(x, y); }

    /// A handler stays for the life of the cover: bind it once.
    void onClick(std::function<void()> handler);
    void onPress(std::function<void()> handler);
};
