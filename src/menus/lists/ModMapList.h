#pragma once

#include <functional>
#include <string>
#include <vector>

#include "menus/widgets/Cover.h"
#include "menus/widgets/Scroller.h"

/// The mod strings to pick from, one a row.
class ModMapList : public ScrollContent {
public:
    explicit ModMapList(double width) : ScrollContent("modlist"), width_(width) {}

    /// Told whenever a row becomes the pick.
    std::function<void(const std::string& modStr)> picked;

    void seed(const std::vector<std::string>& modStrings);
    /// Picks the row of that mod string, if there is one, and scrolls to it.
    void selectModStr(const std::string& modStr);

    double currentHeight() const override;
    void tapListener(platform::Point point) override;

private:
    struct Row {
        std::string modStr;
        Cover* highlight;
    };

    void select(const Row& chosen);

    double width_;
    std::vector<Row> rows_;
};
