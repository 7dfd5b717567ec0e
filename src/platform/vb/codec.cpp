/*
 * Converts text between UTF-8, UTF-32 code points and a single-byte code page. In that code page,
 * bytes 0x80..0x9F map through kHigh and every other byte equals its code point. DecodeOne is the
 * strict UTF-8 decoder. NextCodePoint wraps it so that a malformed byte passes through as its own
 * value, which lets ToU32 and EncodeCp1252 read any input. IsUtf8 uses the strict result to reject
 * such input.
 */
#include "platform/vb/codec.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace vb {
namespace {

// Code points of bytes 0x80..0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char32_t, 32> kHigh = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                            0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Decodes one UTF-8 sequence at text[i]; advances i. Returns false on a malformed sequence.
bool DecodeOne(std::string_view text, std::size_t& i, char32_t& cp) {
    // On failure i is left unchanged, and the caller decides how to step past the byte.
    const auto lead = static_cast<unsigned char>(text[i]);
    int extra = 0;
    if (lead < 0x80) {
        cp = lead;
        ++i;
        return true;
    }
    // Lead bytes 0x80..0xBF and 0xF8 and above match no branch and fail.
    if ((lead & 0xE0) == 0xC0) {
        cp = lead & 0x1F;
        extra = 1;
    } else if ((lead & 0xF0) == 0xE0) {
        cp = lead & 0x0F;
        extra = 2;
    } else if ((lead & 0xF8) == 0xF0) {
        cp = lead & 0x07;
        extra = 3;
    } else
        return false;
    // The last continuation byte sits at i + extra, which must lie inside the text.
    if (i + extra >= text.size()) return false;
    for (int k = 1; k <= extra; ++k) {
        const auto c = static_cast<unsigned char>(text[i + k]);
        if ((c & 0xC0) != 0x80) return false;
        cp = (cp << 6) | (c & 0x3F);
    }
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    // Rejects overlong forms, code points past 0x10FFFF and UTF-16 surrogates. For example, C0 80
    // decodes to 0, which is below the two-byte minimum of 0x80.
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += extra + 1;
    return true;
}

}  // namespace

char32_t CodePointFromCp1252(unsigned char byte) {
    return (byte >= 0x80 && byte <= 0x9F) ? kHigh[byte - 0x80] : char32_t{byte};
}

int Cp1252FromCodePoint(char32_t cp) {
    // Returns -1 when the code page lacks the code point. Code points 0x80..0x9F map back only if
    // kHigh holds them, found by a linear search.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (std::size_t k = 0; k < kHigh.size(); ++k)
        if (kHigh[k] == cp) return static_cast<int>(0x80 + k);
    return -1;
}

void AppendUtf8(std::string& out, char32_t cp) {
    // For example, U+00E9 takes the two-byte branch, 0xC0 | 3 and 0x80 | 0x29, giving C3 A9.
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

char32_t NextCodePoint(std::string_view utf8, std::size_t& i) {
    // i must be below utf8.size(); each call advances i by at least one byte, so loops over it
    // end.
    char32_t cp = 0;
    if (!DecodeOne(utf8, i, cp)) {
        cp = static_cast<unsigned char>(utf8[i]);
        ++i;
    }
    return cp;
}

std::u32string ToU32(std::string_view utf8) {
    std::u32string out;
    // Every code point uses at least one byte, so the byte count bounds the result's length.
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) out += NextCodePoint(utf8, i);
    return out;
}

std::string ToUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char32_t cp : text) AppendUtf8(out, cp);
    return out;
}

std::string DecodeCp1252(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char b : bytes) AppendUtf8(out, CodePointFromCp1252(static_cast<unsigned char>(b)));
    return out;
}

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool IsUtf8(std::string_view text) {
    // Runs of ASCII, most of any text, are passed over eight bytes at a time, up to the first
    // byte of a longer character.
    constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
    std::size_t i = 0;
    while (i < text.size()) {
        std::uint64_t eight = 0;
        if (i + sizeof eight <= text.size()) {
            std::memcpy(&eight, text.data() + i, sizeof eight);
            if ((eight & kHighBits) == 0) {
                i += sizeof eight;
                continue;
            }
            // On a little-endian machine, the lowest set high bit lies in the first non-ASCII
            // byte, so countr_zero / 8 is that byte's index. For "abc\xC3…" the bit is 31, giving
            // 3. Otherwise DecodeOne steps from i one character at a time.
            if constexpr (std::endian::native == std::endian::little)
                i += static_cast<std::size_t>(std::countr_zero(eight & kHighBits)) / 8;
        }
        char32_t ignored = 0;
        // Empty text counts as valid; a single malformed sequence fails the whole text.
        if (!DecodeOne(text, i, ignored)) return false;
    }
    return true;
}

std::string EncodeCp1252(std::string_view utf8) {
    // ASCII is the same in both encodings and is returned as a plain copy.
    if (IsAscii(utf8)) return std::string(utf8);
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const int byte = Cp1252FromCodePoint(NextCodePoint(utf8, i));
        // Code points the code page lacks become '?'. Malformed bytes arrive through NextCodePoint
        // as their own value and are mapped like any code point.
        out += byte < 0 ? '?' : static_cast<char>(byte);
    }
    return out;
}

}  // namespace vb
