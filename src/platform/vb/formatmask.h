#pragma once

// Internal to the runtime: the two engines behind Format.

#include "platform/vb/variant.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vb::mask {

// One piece of a mask: a character that may have a meaning, or text to copy as it stands
// (from quotes or a backslash).
struct Piece {
    char32_t symbol = 0;
    std::string literal;
    bool IsLiteral() const { return symbol == 0; }
};

// The pieces of a mask, parsed once and kept: reports format every row with the same few.
std::shared_ptr<const std::vector<Piece>> Split(std::string_view mask);
// The mask's ";"-separated sections (outside quotes).
std::vector<std::string> Sections(std::string_view mask);

// True when the mask holds date or time symbols and no digit placeholders.
bool IsDateMask(std::string_view mask);

// One number section applied to a magnitude (the caller places any sign). `allZero` tells
// whether every digit written is 0, so that a value rounded to nothing carries no sign.
std::string FormatMagnitude(double magnitude, std::string_view section, bool& allZero);

std::string FormatDate(Date date, std::string_view mask);

}  // namespace vb::mask
