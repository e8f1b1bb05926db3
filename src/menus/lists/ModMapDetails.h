#pragma once

#include <string>

#include "menus/widgets/Scroller.h"

/// What a mod string does: the description of its preset, if it is one, and then that of each mod.
class ModMapDetails : public ScrollContent {
public:
    explicit ModMapDetails(double width) : ScrollContent("moddetails"), width_(width) {}

    void clear();
    void describe(const std::string& modStr);

    double currentHeight() const override;

private:
    void addRow(const std::string& html);

    double width_;
    double stackedHeight_ = 0;
};
