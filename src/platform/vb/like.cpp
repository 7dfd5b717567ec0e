#include "platform/vb/like.h"
#include "platform/vb/text.h"

#include "platform/vb/codec.h"
#include "platform/vb/errors.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace vb {

// One step of a pattern: a run of anything, or something that matches exactly one character.
struct LikePattern::Token {
    enum class Kind { AnyRun, AnyOne, Digit, Literal, List };
    Kind kind = Kind::Literal;
    char32_t literal = 0;
    bool negated = false;
    std::vector<std::pair<char32_t, char32_t>> ranges;

    bool Matches(char32_t c) const {
        switch (kind) {
        case Kind::AnyOne: return true;
        case Kind::Digit: return c >= U'0' && c <= U'9';
        case Kind::Literal: return c == literal;
        case Kind::List: {
            bool inList = false;
            for (const auto& [low, high] : ranges) inList = inList || (c >= low && c <= high);
            return inList != negated;
        }
        case Kind::AnyRun: break;
        }
        return false;
    }
};

namespace {

using Token = LikePattern::Token;

[[noreturn]] void InvalidPattern() { Raise(err::InvalidPatternString); }

// Reads a bracketed list starting after its "["; returns the index after its "]".
std::size_t ReadList(const std::u32string& pattern, std::size_t i, Token& token) {
    token.kind = Token::Kind::List;
    if (i < pattern.size() && pattern[i] == U'!') {
        token.negated = true;
        ++i;
    }
    for (; i < pattern.size() && pattern[i] != U']'; ++i) {
        const char32_t low = pattern[i];
        if (i + 2 < pattern.size() && pattern[i + 1] == U'-' && pattern[i + 2] != U']') {
            const char32_t high = pattern[i + 2];
            if (high < low) InvalidPattern();
            token.ranges.emplace_back(low, high);
            i += 2;
        } else {
            token.ranges.emplace_back(low, low);
        }
    }
    if (i >= pattern.size()) InvalidPattern();
    return i + 1;
}

std::vector<Token> Parse(const std::u32string& pattern) {
    std::vector<Token> tokens;
    for (std::size_t i = 0; i < pattern.size();) {
        Token token;
        const char32_t c = pattern[i++];
        switch (c) {
        case U'*': token.kind = Token::Kind::AnyRun; break;
        case U'?': token.kind = Token::Kind::AnyOne; break;
        case U'#': token.kind = Token::Kind::Digit; break;
        case U'[':
            i = ReadList(pattern, i, token);
            // "[]" matches the empty text: it takes no character.
            if (token.ranges.empty() && !token.negated) continue;
            break;
        default: token.literal = c; break;
        }
        tokens.push_back(std::move(token));
    }
    return tokens;
}

// The text of a pattern "*TEXT*" made of literal characters between its two runs, in UTF-8.
std::optional<std::string> ContainedText(const std::vector<Token>& tokens) {
    if (tokens.size() < 3 || tokens.front().kind != Token::Kind::AnyRun || tokens.back().kind != Token::Kind::AnyRun)
        return std::nullopt;
    std::string text;
    for (std::size_t i = 1; i + 1 < tokens.size(); ++i) {
        if (tokens[i].kind != Token::Kind::Literal) return std::nullopt;
        AppendUtf8(text, tokens[i].literal);
    }
    return text;
}

unsigned char AsciiUpper(unsigned char c) { return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 0x20) : c; }

// Byte `at` of UCase(text), for well-formed UTF-8. UCase keeps every character's length in
// UTF-8 (the letters it changes are ASCII, or two bytes long in both cases), so the upper-case
// text has its bytes where the text has them, and each follows from the character it lies in.
unsigned char UpperByteAt(std::string_view text, std::size_t at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte < 0x80) return AsciiUpper(byte);
    const bool continuation = byte < 0xC0;
    if (continuation && at == 0) return byte;
    const std::size_t lead = continuation ? at - 1 : at;
    const auto first = static_cast<unsigned char>(text[lead]);
    if (first < 0xC2 || first > 0xDF || lead + 1 >= text.size()) return byte;
    const auto second = static_cast<unsigned char>(text[lead + 1]);
    const char32_t c = (char32_t{first} & 0x1FU) << 6 | (char32_t{second} & 0x3FU);
    const char32_t upper = UpperChar(c);
    if (upper == c) return byte;
    return static_cast<unsigned char>(continuation ? 0x80 | (upper & 0x3F) : 0xC0 | (upper >> 6));
}

}  // namespace

LikePattern::LikePattern(std::string_view pattern, bool ignoreCase) : ignoreCase_(ignoreCase) {
    std::u32string chars = ToU32(pattern);
    if (ignoreCase)
        for (char32_t& c : chars) c = UpperChar(c);
    tokens_ = Parse(chars);
    if (std::optional<std::string> text = ContainedText(tokens_)) {
        // Moved in whole: clang before 16 cannot construct it in place with no arguments.
        Contained& contained = contained_.emplace(Contained{});
        // A malformed byte is read alone as the Latin-1 character of its value.
        for (int byte = 0x80; byte <= 0xFF; ++byte) {
            const auto alone = static_cast<char32_t>(byte);
            const char32_t read = ignoreCase ? UpperChar(alone) : alone;
            if (std::find(chars.begin(), chars.end(), read) != chars.end())
                contained.standsAlone.push_back(static_cast<char>(byte));
        }
        contained.skip.fill(text->size());
        for (std::size_t i = 0; i + 1 < text->size(); ++i)
            contained.skip[static_cast<unsigned char>((*text)[i])] = text->size() - 1 - i;
        contained.text = std::move(*text);
    }
}

LikePattern::~LikePattern() = default;
LikePattern::LikePattern(LikePattern&&) noexcept = default;
LikePattern& LikePattern::operator=(LikePattern&&) noexcept = default;

// Walks the text in UTF-8 as it stands, one character at a time, so that a long text is
// neither copied nor decoded beyond where the match is decided.
bool LikePattern::Matches(std::string_view text) const {
    // The search runs on the bytes of the text, in upper case when case is ignored. Where the
    // bytes of TEXT stand in the text, the text has TEXT's characters, malformed bytes around them
    // or not. Only a malformed byte read alone as one of TEXT's letters is missed: a text that
    // holds such a byte, and is not well-formed, is walked character by character.
    const auto standsAlone = [&] {
        return std::any_of(contained_->standsAlone.begin(), contained_->standsAlone.end(),
                           [&](char byte) { return text.find(byte) != std::string_view::npos; });
    };
    if (contained_ && (!standsAlone() || IsUtf8(text))) {
        const std::string& sought = contained_->text;
        const std::size_t size = sought.size();
        const auto byteAt = [&](std::size_t at) {
            return ignoreCase_ ? UpperByteAt(text, at) : static_cast<unsigned char>(text[at]);
        };
        for (std::size_t at = 0; at + size <= text.size(); at += contained_->skip[byteAt(at + size - 1)]) {
            std::size_t k = size;
            while (k > 0 && byteAt(at + k - 1) == static_cast<unsigned char>(sought[k - 1])) --k;
            if (k == 0) return true;
        }
        return false;
    }
    const auto next = [&](std::size_t& at) -> char32_t {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte < 0x80) {
            ++at;
            return ignoreCase_ && byte >= 'a' && byte <= 'z' ? char32_t{byte} - 0x20U : char32_t{byte};
        }
        const char32_t c = NextCodePoint(text, at);
        return ignoreCase_ ? UpperChar(c) : c;
    };
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::size_t t = 0;
    std::size_t p = 0;
    std::size_t lastRun = kNone;
    std::size_t runStart = 0;
    while (t < text.size()) {
        if (p < tokens_.size() && tokens_[p].kind == Token::Kind::AnyRun) {
            lastRun = p++;
            runStart = t;
            continue;
        }
        std::size_t after = t;
        const char32_t c = next(after);
        if (p < tokens_.size() && tokens_[p].Matches(c)) {
            ++p;
            t = after;
        } else if (lastRun != kNone) {
            p = lastRun + 1;
            next(runStart);
            t = runStart;
        } else {
            return false;
        }
    }
    while (p < tokens_.size() && tokens_[p].kind == Token::Kind::AnyRun) ++p;
    return p == tokens_.size();
}

bool Like(std::string_view text, std::string_view pattern) { return LikePattern(pattern).Matches(text); }

std::string LikeLiteral(std::string_view text) {
    std::string pattern;
    for (const char c : text) {
        if (c == '*' || c == '?' || c == '#' || c == '[') {
            pattern += '[';
            pattern += c;
            pattern += ']';
        } else {
            pattern += c;
        }
    }
    return pattern;
}

}  // namespace vb
