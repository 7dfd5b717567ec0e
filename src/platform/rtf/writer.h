#pragma once

#include "platform/rtf/document.h"

#include <string>
#include <string_view>

namespace rtf {

// The document as RTF text. The text is plain ASCII: characters of Windows-1252 are written
// as \'xx and all others as \uN with "?" for readers that know no Unicode, so it can be stored
// or embedded in any file unchanged. Font sizes are kept to the half point. The font table names
// each face as word processors know it, so that they show the faces the printer draws.
std::string Write(const Document& document);

// Text of outside origin (names, notes, settings) made safe to stand in an RTF document:
// "\", "{" and "}" are escaped, a character that Windows-1252 cannot hold is written as \uN
// with "?" after it, and everything else stays as it is. The result is UTF-8 like its input,
// meant for a document file that is written in Windows-1252, where each of its characters
// becomes one byte.
std::string Escape(std::string_view text);

}  // namespace rtf
