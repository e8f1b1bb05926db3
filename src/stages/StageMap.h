#pragma once

#include <string_view>

/// One character a cell, in cell order: 'X' is black wall, 'O' an atom, and any other mark is left to the rooms' zones.
using StageMap = std::string_view;
