#pragma once

#include <string>
#include <string_view>

/// How numbers and names are written out.
namespace C {

/// "9999", but "10 000".
std::string numberToText(int number);
/// The share of the chamber, always with one decimal: "75.0%". A difference may be negative.
std::string areaCleared(int blackCells);
/// "250 ms", "1.1 sec" or "2 min", rounded up; "? ms" for a length that is not known.
std::string milliSecondsToString(double milliseconds);
/// A background picture's number as its file name has it: "0000012".
std::string bgNumberToStrFix(int number);
/// A sound file's name without ".mp3".
std::string getPresentableFileName(std::string_view fileName);

}
