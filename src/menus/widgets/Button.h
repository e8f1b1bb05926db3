#pragma once

#include <functional>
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
    /// Says, of the glow's reach on the stage, whether something opaque hides all of it: a hidden glow rests.
    void setGlowHiddenBy(std::function<bool(const platform::Rect&)> hides) { hides_ = std::move(hides); }

private:
    void redraw() override;
    void shapeGlow();
    bool glowIsSeen() const;

    Style style_;
    std::optional<art::Symbol> symbol_;
    bool chosen_ = false;
    /// The halo, in the pieces that show around the face.
    platform::Node glow_{"glow"};
    platform::Rect glowReach_;
    std::function<bool(const platform::Rect&)> hides_;
    Decoration face_;
    Label txt_{"txt", {}, {}};
    platform::Listener pulse_;
};
