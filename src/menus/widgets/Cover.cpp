/*
 * Keeps a highlight drawing and a hit area of the same size, with the drawing hidden by an alpha
 * of 0.
 */
#include "menus/widgets/Cover.h"

#include "art/Panels.h"

using namespace platform;

Cover::Cover(std::string coverName, const Rect& area) {
    name = std::move(coverName);
    alpha = 0;
    place(area);
}

void Cover::place(const Rect& area) {
    // The corner goes into the position alone; area() adds it back to the hit area.
    setPosition(area.topLeft());
    hitArea = Rect{0, 0, area.width, area.height};
    setDrawing(art::drawRowHighlight(*hitArea));
}

void Cover::onClick(std::function<void()> handler) {
    on(Pointer::Click).always([action = std::move(handler)](PointerEvent&) { action(); });
}

void Cover::onPress(std::function<void()> handler) {
    on(Pointer::Down).always([action = std::move(handler)](PointerEvent&) { action(); });
}
