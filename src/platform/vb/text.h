#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vb {

// Text functions of the old runtime on UTF-8 text. Every length, position and count is in
// characters (code points), never bytes; positions start at 1 as they did. An argument out of
// range raises error 5 where the old functions did.

// How two texts are compared: Binary is exact; Text ignores letter case (accented letters
// included) and orders as a reader would ("a" < "B" < "é" < "f").
enum class Compare { Binary, Text };

int Len(std::string_view text);
std::string Left(std::string_view text, int length);
std::string Right(std::string_view text, int length);
// From `start` to the end, or `length` characters from `start`; a start past the end gives "".
std::string Mid(std::string_view text, int start);
std::string Mid(std::string_view text, int start, int length);

// The Mid statement: overwrites characters of `target` from `start` with those of
// `replacement`, at most `length` of them; the target never changes its length.
void MidAssign(std::string& target, int start, std::string_view replacement);
void MidAssign(std::string& target, int start, int length, std::string_view replacement);

// Position of `find` in `text` from `start` (1-based), or 0. An empty `find` gives `start`.
int InStr(std::string_view text, std::string_view find);
int InStr(int start, std::string_view text, std::string_view find, Compare compare = Compare::Binary);
// Last position of `find` that starts at or before `start` (-1: the end), or 0.
int InStrRev(std::string_view text, std::string_view find, int start = -1, Compare compare = Compare::Binary);

// Upper and lower case of every letter of Windows-1252 ("ração" → "RAÇÃO").
std::string UCase(std::string_view text);
std::string LCase(std::string_view text);

// Remove spaces only (not tabs or line breaks).
std::string Trim(std::string_view text);
std::string LTrim(std::string_view text);
std::string RTrim(std::string_view text);

std::string Space(int count);
// `count` times the first character of `character` (error 5 when it is empty), or of the
// Windows-1252 code `code`.
std::string String(int count, std::string_view character);
std::string String(int count, int code);

// Replaces `find` by `replacement`; the result starts at `start`, as the old Replace's did.
// count -1 replaces every occurrence.
std::string Replace(std::string_view text, std::string_view find, std::string_view replacement, int start = 1,
                    int count = -1, Compare compare = Compare::Binary);

// Split("") is an empty list; an empty delimiter gives the whole text as one item.
// limit -1: no limit; otherwise the last item holds the rest of the text.
std::vector<std::string> Split(std::string_view text, std::string_view delimiter = " ", int limit = -1,
                               Compare compare = Compare::Binary);
std::string Join(const std::vector<std::string>& items, std::string_view delimiter = " ");

// -1, 0 or 1.
int StrComp(std::string_view a, std::string_view b, Compare compare = Compare::Binary);

// Windows-1252 code of the first character (a character outside the code page gives 63, '?');
// error 5 on empty text.
int Asc(std::string_view text);
// The character of a Windows-1252 code 0..255; error 5 otherwise.
std::string Chr(int code);

// The old pattern operator, case-sensitive: "*" any run, "?" any one character, "#" one digit,
// "[a-z]" one character of the list, "[!a-z]" one not in it. An unclosed list is error 93.
bool Like(std::string_view text, std::string_view pattern);

// A pattern of Like read once, for matching many texts. Ignoring case, both sides compare as
// UCase gives them: Like(UCase(text), UCase(pattern)), without making the upper-case copies.
class LikePattern {
public:
    explicit LikePattern(std::string_view pattern, bool ignoreCase = false);
    ~LikePattern();
    LikePattern(LikePattern&&) noexcept;
    LikePattern& operator=(LikePattern&&) noexcept;

    bool Matches(std::string_view text) const;

    struct Token;  // one step of the pattern

private:
    std::vector<Token> tokens_;
    bool ignoreCase_;
    // For "*TEXT*" with TEXT of literal characters alone: TEXT in UTF-8 (upper case when case
    // is ignored), looked for as bytes, and how far a mismatch at each byte lets the search skip.
    struct Contained {
        std::string text;
        // The bytes that, malformed, are read alone as one of TEXT's letters.
        std::string standsAlone;
        std::array<std::size_t, 256> skip{};
    };
    std::optional<Contained> contained_;
};

// The upper case of one character, as UCase takes it: the letters of Windows-1252. A letter and
// its upper case have the same length in UTF-8.
char32_t UpperChar(char32_t c);

// LSet/RSet: `text` placed left or right in a field of `width` characters, padded with blanks
// and cut to the width.
std::string LSet(std::string_view text, int width);
std::string RSet(std::string_view text, int width);
// `text` padded with blanks on the right up to `width` characters and never cut: a column
// of a listing that must show a value whole, such as an amount.
std::string PadRight(std::string_view text, int width);

// A fixed-width text (the old "String * N"): always `Width` characters; an assignment pads
// with blanks or cuts. It starts blank (the old runtime filled it with zero characters,
// which a settings file's scrambling cannot carry).
template <int Width>
class FixedString {
    static_assert(Width > 0);

public:
    FixedString() : text_(Width, ' ') {}
    FixedString(std::string_view text) : text_(LSet(text, Width)) {}

    FixedString& operator=(std::string_view text) {
        text_ = LSet(text, Width);
        return *this;
    }

    static constexpr int width() { return Width; }
    const std::string& Value() const noexcept { return text_; }
    operator const std::string&() const noexcept { return text_; }

    friend bool operator==(const FixedString&, const FixedString&) = default;

private:
    std::string text_;
};

}  // namespace vb
