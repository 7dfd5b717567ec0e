#pragma once

#include "platform/rtf/document.h"

#include <stdexcept>
#include <string_view>

namespace rtf {

class ParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// True when `text` starts, after blanks, with "{\rtf".
bool LooksLikeRtf(std::string_view text);

// Reads an RTF text held in memory (UTF-8). Raw characters past ASCII are taken as UTF-8, or
// as Windows-1252 bytes where they are not valid UTF-8; \'xx is always Windows-1252, whatever
// code page the document names. Unknown destinations, pictures, objects, headers and
// field instructions are skipped; a footer is kept apart in Document::footer.
//
// Damaged input gets the best reading, never a crash or a hang: a text cut short ends where
// it ends, whatever follows the closing brace of the document is ignored, numbers are held
// within range, and groups nested deeper than 200 levels are skipped whole.
// Throws ParseError only when the text does not start as RTF at all.
Document Parse(std::string_view text);

}  // namespace rtf
