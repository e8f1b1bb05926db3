#pragma once

#include "platform/Node.h"

/// A drawing that lets the pointer pass.
class Decoration : public platform::Shape {
public:
    explicit Decoration(platform::Drawing picture = {}, std::string decorationName = {}) : Shape(std::move(picture)) {
        name = std::move(decorationName);
        takesPointer = false;
    }
};
