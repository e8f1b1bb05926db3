#pragma once

#include <optional>
#include <string_view>

#include "art/Symbols.h"
#include "menus/widgets/Control.h"
#include "menus/widgets/Decoration.h"
#include "menus/widgets/Label.h"

/// Its label is set to suit its height, and smaller where it would not fit. Labels added as children lie on its face.
class Button : public Control {
public:
    using Style = art::ButtonStyle;

    Button(std::string buttonName, const platform::Rect& area, std::string_view text = {}, Style style = Style::Plain,
           std::optional<art::Symbol> symbol = {});

    std::string label() const { return txt_.text(); }
    void setLabel(std::string_view text);
    void setStyle(Style style);
    void setSymbol(std::optional<art::Symbol> symbol);
    /// Marks the open tab, or the option in force.
    void setChosen(bool chosen);
    /// Points a new player at the button. The glow pulses on the desktop and spares the battery elsewhere.
    void setGlowing(bool glowing);
    bool isGlowing() const { return glow_.visible; }

private:
    void redraw() override;
    void shapeGlow();

    Style style_;
    std::optional<art::Symbol> symbol_;
    bool chosen_ = false;
    /// The halo, in the pieces that show around the face.
    platform::Node glow_{"glow"};
    Decoration face_;
    Label txt_{"txt", {}, {}};
    platform::Listener pulse_;
};
