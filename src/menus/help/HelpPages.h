#pragma once

#include <string_view>
#include <vector>

#include "art/HelpPictures.h"
#include "art/Symbols.h"

struct HelpPoint {
    std::string_view heading, text;
};

struct HelpPage {
    /// The name of its button on the index.
    std::string_view button;
    std::string_view title;
    art::Symbol symbol;
    /// Under the title on the index.
    std::string_view summary;
    art::HelpPicture picture;
    std::vector<HelpPoint> points;
    std::string_view tip;
};

/// In the order of the index, worded for the device.
std::vector<HelpPage> helpPages();
std::string_view helpIndexTip();
