/*
 * Hands style, box and wording to the platform's text, and sets the name once that is built.
 */
#pragma once

#include "art/Lettering.h"
#include "platform/Text.h"

/// A text with a name.
class Label : public platform::Text {
public:
    Label(std::string labelName, const platform::Rect& area, const platform::TextStyle& lettering,
          std::string_view plainText = {})
        : Text(lettering, area, plainText) {
        name = std::move(labelName);
    }
};
