/*
 * Implements the old runtime's string functions on UTF-8 by decoding to UTF-32, working on code
 * points so that lengths and 1-based positions count characters, and encoding the result back.
 * Several functions first take a byte path when the text is pure ASCII. Text-mode search and
 * comparison fold both sides to upper case with UpperChar. StrComp then orders by accent-free base
 * letters before the folded letters. Argument checks go through Require, which raises error 5.
 */
#include "platform/vb/text.h"

#include "platform/vb/codec.h"
#include "platform/vb/errors.h"

#include <algorithm>

namespace vb {
namespace {

void Require(bool condition) {
    if (!condition) Raise(err::InvalidProcedureCall);
}

int Size(const std::u32string& text) { return static_cast<int>(text.size()); }

// Inverse of UpperChar: ASCII, the letters from 0xC0 to 0xDE except the multiplication sign 0xD7,
// and four letters above Latin-1, each mapped to one code point.
char32_t LowerChar(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 0x20;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
    switch (c) {
    case 0x178: return 0xFF;
    case 0x160: return 0x161;
    case 0x152: return 0x153;
    case 0x17D: return 0x17E;
    default: return c;
    }
}

// The letter without its accent, for ordering in text comparison (upper case expected).
char32_t BaseLetter(char32_t c) {
    // Only upper-case accented letters are listed, so StrComp calls this on folded text; every
    // unlisted code point is returned unchanged.
    if (c >= 0xC0 && c <= 0xC5) return U'A';
    if (c == 0xC7) return U'C';
    if (c >= 0xC8 && c <= 0xCB) return U'E';
    if (c >= 0xCC && c <= 0xCF) return U'I';
    if (c == 0xD1) return U'N';
    if ((c >= 0xD2 && c <= 0xD6) || c == 0xD8) return U'O';
    if (c >= 0xD9 && c <= 0xDC) return U'U';
    if (c == 0xDD || c == 0x178) return U'Y';
    if (c == 0x160) return U'S';
    if (c == 0x17D) return U'Z';
    return c;
}

// Text folds through UpperChar, which gives one code point for one, so an offset found in the
// folded copy is the same offset in the original; Replace and Split rely on that.
std::u32string Folded(std::u32string text, Compare compare) {
    if (compare == Compare::Text)
        for (char32_t& c : text) c = UpperChar(c);
    return text;
}

// 0-based index of `find` in `text` at or after `from`, or npos.
std::size_t Find(const std::u32string& text, const std::u32string& find, std::size_t from, Compare compare) {
    return Folded(text, compare).find(Folded(find, compare), from);
}

int Sign(int v) { return (v > 0) - (v < 0); }

int CompareRuns(const std::u32string& a, const std::u32string& b) { return Sign(a.compare(b)); }

}  // namespace

// Pure ASCII has one byte per character, so its byte size is the count without decoding.
int Len(std::string_view text) { return IsAscii(text) ? static_cast<int>(text.size()) : Size(ToU32(text)); }

std::string Left(std::string_view text, int length) {
    Require(length >= 0);
    if (IsAscii(text)) return std::string(text.substr(0, static_cast<std::size_t>(length)));
    const std::u32string chars = ToU32(text);
    return ToUtf8(std::u32string_view(chars).substr(0, static_cast<std::size_t>(length)));
}

std::string Right(std::string_view text, int length) {
    Require(length >= 0);
    const std::u32string chars = ToU32(text);
    // Right("abc", 5) keeps all 3 characters, because keep is clamped to the length.
    const int keep = std::min(length, Size(chars));
    return ToUtf8(std::u32string_view(chars).substr(chars.size() - static_cast<std::size_t>(keep)));
}

std::string Mid(std::string_view text, int start) {
    Require(start >= 1);
    const std::u32string chars = ToU32(text);
    // A start past the end returns "" here and never reaches substr, whose position may not exceed
    // the size.
    if (start > Size(chars)) return {};
    return ToUtf8(std::u32string_view(chars).substr(static_cast<std::size_t>(start - 1)));
}

std::string Mid(std::string_view text, int start, int length) {
    Require(start >= 1 && length >= 0);
    const std::u32string chars = ToU32(text);
    if (start > Size(chars)) return {};
    return ToUtf8(
        std::u32string_view(chars).substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(length)));
}

void MidAssign(std::string& target, int start, std::string_view replacement) {
    MidAssign(target, start, Len(replacement), replacement);
}

void MidAssign(std::string& target, int start, int length, std::string_view replacement) {
    std::u32string chars = ToU32(target);
    // The start must lie inside the target, so an empty target always raises error 5.
    Require(start >= 1 && start <= Size(chars) && length >= 0);
    const std::u32string with = ToU32(replacement);
    // Example: target "abcdef", start 5, "XYZ" with length 3: count is min(3, 3, 2) = 2, giving
    // "abcdXY".
    const int count = std::min({length, Size(with), Size(chars) - start + 1});
    chars.replace(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(count), with, 0,
                  static_cast<std::size_t>(count));
    target = ToUtf8(chars);
}

int InStr(std::string_view text, std::string_view find) { return InStr(1, text, find); }

int InStr(int start, std::string_view text, std::string_view find, Compare compare) {
    Require(start >= 1);
    const std::u32string chars = ToU32(text);
    // An empty text gives 0 even for an empty find; once these checks pass, an empty find returns
    // start.
    if (chars.empty() || start > Size(chars)) return 0;
    if (find.empty()) return start;
    const std::size_t at = Find(chars, ToU32(find), static_cast<std::size_t>(start - 1), compare);
    return at == std::u32string::npos ? 0 : static_cast<int>(at) + 1;
}

int InStrRev(std::string_view text, std::string_view find, int start, Compare compare) {
    Require(start == -1 || start >= 1);
    const std::u32string chars = Folded(ToU32(text), compare);
    if (chars.empty()) return 0;
    if (start == -1) start = Size(chars);
    if (start > Size(chars)) return 0;
    if (find.empty()) return start;
    const std::u32string wanted = Folded(ToU32(find), compare);
    if (Size(wanted) > start) return 0;
    // The match must lie wholly within the first start characters: InStrRev("abcabc", "bc", 5)
    // searches "abcab" and returns 2.
    const std::size_t at = std::u32string_view(chars).substr(0, static_cast<std::size_t>(start)).rfind(wanted);
    return at == std::u32string::npos ? 0 : static_cast<int>(at) + 1;
}

char32_t UpperChar(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    // The range starts at 0xE0, so 0xDF stays as it is, and 0xF7, the division sign, is skipped.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    switch (c) {
    case 0xFF: return 0x178;
    case 0x161: return 0x160;
    case 0x153: return 0x152;
    case 0x17E: return 0x17D;
    default: return c;
    }
}

std::string UCase(std::string_view text) {
    // ASCII text is upper-cased byte by byte without decoding; LCase has no such path and always
    // decodes.
    if (IsAscii(text)) {
        std::string upper(text);
        for (char& c : upper)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 0x20);
        return upper;
    }
    std::u32string chars = ToU32(text);
    for (char32_t& c : chars) c = UpperChar(c);
    return ToUtf8(chars);
}

std::string LCase(std::string_view text) {
    std::u32string chars = ToU32(text);
    for (char32_t& c : chars) c = LowerChar(c);
    return ToUtf8(chars);
}

std::string LTrim(std::string_view text) {
    // Only the blank counts; an all-blank or empty text gives "".
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string RTrim(std::string_view text) {
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

std::string Trim(std::string_view text) { return LTrim(RTrim(text)); }

std::string Space(int count) {
    Require(count >= 0);
    return std::string(static_cast<std::size_t>(count), ' ');
}

std::string String(int count, std::string_view character) {
    Require(count >= 0 && !character.empty());
    const std::u32string chars = ToU32(character);
    // Only the first character is repeated: String(3, "ab") is "aaa".
    return ToUtf8(std::u32string(static_cast<std::size_t>(count), chars.front()));
}

// Goes through Chr, so a code outside 0..255 raises error 5 there.
std::string String(int count, int code) { return String(count, Chr(code)); }

std::string Replace(std::string_view text, std::string_view find, std::string_view replacement, int start, int count,
                    Compare compare) {
    Require(start >= 1 && count >= -1);
    const std::u32string chars = ToU32(text);
    // The part before start is dropped from the result, and a start past the end gives "":
    // Replace("abcabc", "b", "", 3) works on "cabc" and returns "cac".
    if (start > Size(chars)) return {};
    const std::u32string rest = chars.substr(static_cast<std::size_t>(start - 1));
    if (find.empty() || count == 0) return ToUtf8(rest);

    const std::u32string wanted = ToU32(find);
    const std::u32string with = ToU32(replacement);
    const std::u32string folded = Folded(rest, compare);
    const std::u32string foldedWanted = Folded(wanted, compare);
    std::u32string out;
    std::size_t from = 0;
    // Matches are found in the folded copy and spliced from the unfolded rest at the same offsets;
    // from moves past each match, so matches never overlap and inserted text is never searched
    // again.
    for (int done = 0; count == -1 || done < count; ++done) {
        const std::size_t at = folded.find(foldedWanted, from);
        if (at == std::u32string::npos) break;
        out.append(rest, from, at - from);
        out += with;
        from = at + wanted.size();
    }
    out.append(rest, from);
    return ToUtf8(out);
}

std::vector<std::string> Split(std::string_view text, std::string_view delimiter, int limit, Compare compare) {
    Require(limit >= -1);
    std::vector<std::string> items;
    // The text is checked before the delimiter, so an empty text gives an empty list even with an
    // empty delimiter.
    if (text.empty() || limit == 0) return items;
    const std::u32string chars = ToU32(text);
    const std::u32string wanted = ToU32(delimiter);
    if (wanted.empty()) return {std::string(text)};

    const std::u32string folded = Folded(chars, compare);
    const std::u32string foldedWanted = Folded(wanted, compare);
    std::size_t from = 0;
    // Stops after limit - 1 items so that the final push holds the rest: Split("a,b,c", ",", 2) is
    // {"a", "b,c"}. Adjacent or trailing delimiters give empty items.
    while (limit == -1 || static_cast<int>(items.size()) < limit - 1) {
        const std::size_t at = folded.find(foldedWanted, from);
        if (at == std::u32string::npos) break;
        items.push_back(ToUtf8(std::u32string_view(chars).substr(from, at - from)));
        from = at + wanted.size();
    }
    items.push_back(ToUtf8(std::u32string_view(chars).substr(from)));
    return items;
}

std::string Join(const std::vector<std::string>& items, std::string_view delimiter) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The delimiter goes between items only; an empty list gives "".
        if (i > 0) out += delimiter;
        out += items[i];
    }
    return out;
}

int StrComp(std::string_view a, std::string_view b, Compare compare) {
    const std::u32string left = Folded(ToU32(a), compare);
    const std::u32string right = Folded(ToU32(b), compare);
    if (compare == Compare::Binary) return CompareRuns(left, right);
    std::u32string leftBase = left;
    std::u32string rightBase = right;
    for (char32_t& c : leftBase) c = BaseLetter(c);
    for (char32_t& c : rightBase) c = BaseLetter(c);
    // Text compares accent-free base letters first and uses the folded letters only on a tie: "é"
    // against "f" compares "E" with "F" and gives -1; "e" against "É" ties on the base, then "E"
    // is below "É" and gives -1.
    const int byBase = CompareRuns(leftBase, rightBase);
    return byBase != 0 ? byBase : CompareRuns(left, right);
}

int Asc(std::string_view text) {
    Require(!text.empty());
    // A negative code from Cp1252FromCodePoint marks a character outside the code page, which is
    // reported as '?'.
    const int code = Cp1252FromCodePoint(ToU32(text).front());
    return code < 0 ? '?' : code;
}

std::string Chr(int code) {
    Require(code >= 0 && code <= 255);
    std::string out;
    // code was checked to 0..255 above, so the cast to unsigned char keeps its value.
    AppendUtf8(out, CodePointFromCp1252(static_cast<unsigned char>(code)));
    return out;
}

std::string LSet(std::string_view text, int width) {
    Require(width >= 0);
    // The ASCII path cuts and pads bytes; otherwise resizing the code points cuts or pads with
    // blanks in one step.
    if (IsAscii(text)) {
        std::string kept(text.substr(0, static_cast<std::size_t>(width)));
        kept.resize(static_cast<std::size_t>(width), ' ');
        return kept;
    }
    std::u32string chars = ToU32(text);
    chars.resize(static_cast<std::size_t>(width), U' ');
    return ToUtf8(chars);
}

std::string PadRight(std::string_view text, int width) {
    const int length = Len(text);
    // Width is not checked: a width at or below the length, negative included, returns the text
    // unchanged.
    return length >= width ? std::string(text) : std::string(text) + std::string(width - length, ' ');
}

std::string RSet(std::string_view text, int width) {
    Require(width >= 0);
    std::u32string chars = ToU32(text);
    // The first width characters are kept and blanks go in front: RSet("abc", 5) is "  abc",
    // RSet("abcdef", 3) is "abc".
    chars.resize(std::min(chars.size(), static_cast<std::size_t>(width)));
    chars.insert(0, static_cast<std::size_t>(width) - chars.size(), U' ');
    return ToUtf8(chars);
}

}  // namespace vb
