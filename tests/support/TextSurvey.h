#pragma once

#include <iosfwd>
#include <string>
#include <vector>

class Driver;

/// A stretch of text that the player can see now, as the player sees it.
struct ShownText {
    std::string text;
    /// The names of the nodes down to it.
    std::string path;
    /// The height of the em, in game pixels, after every scale and fitting.
    double size;
    bool bold;
    /// Against the pixels that lie around its letters.
    double contrast;
    /// Its colour is marked within the text itself, as the record screens mark values.
    bool markedColour;

    /// Text that is read rather than glanced at, and must stand out more.
    bool isSmall() const { return size < 18 && !(bold && size >= 14); }
};

/// Every showing text on the stage, in the plain texts and in the drawings, that is not hidden by a mask.
std::vector<ShownText> surveyTexts(const Driver& play);

std::ostream& operator<<(std::ostream& out, const ShownText& text);
