#pragma once

#include <QString>
#include <span>

#include "platform/TextStyle.h"

namespace platform {

/// Puts a copy of each of the family's faces in these weights in place of the face, without its table of
/// substitutions, so that every text shows the characters it holds: the font would draw some characters as others in
/// some company, such as an "x" between digits as a multiplication sign or "->" as an arrow. Kerning is kept, and marks
/// are still placed over their letters. A face that the family lacks, or that has no substitutions, is left as it is.
void dropSubstitutions(const QString& family, std::span<const Weight> weights);

}
