#pragma once

#include <string>
#include <string_view>

namespace vb {

// Files on disk are Windows-1252; text in memory is UTF-8. Convert at the file boundary only.

// Windows-1252 bytes to UTF-8. The five bytes that the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control of the same value, so every
// byte survives a round trip.
std::string DecodeCp1252(std::string_view bytes);

// UTF-8 to Windows-1252 bytes. A character outside the code page becomes '?', as the old
// platform wrote it; malformed UTF-8 bytes are taken one by one as Latin-1.
std::string EncodeCp1252(std::string_view utf8);

// The Windows-1252 byte of a code point, or -1 when the code page has none.
int Cp1252FromCodePoint(char32_t cp);
// The code point of a Windows-1252 byte.
char32_t CodePointFromCp1252(unsigned char byte);

// UTF-8 helpers shared by the runtime.
std::u32string ToU32(std::string_view utf8);
// True when every byte is ASCII: one byte per character, nothing to decode.
bool IsAscii(std::string_view text);
// True when the text is well-formed UTF-8: NextCodePoint takes no byte of it alone as Latin-1.
bool IsUtf8(std::string_view text);
// The character at utf8[i], as ToU32 reads it; advances i past it (i < utf8.size()).
char32_t NextCodePoint(std::string_view utf8, std::size_t& i);
std::string ToUtf8(std::u32string_view text);
void AppendUtf8(std::string& out, char32_t cp);

}  // namespace vb
