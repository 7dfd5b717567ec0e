/*
 * The date engine behind Format. Tokenize turns the cached pieces of a mask into runs of one date
 * letter, AM/PM markers and text to copy, then relabels "m" or "mm" that follows an hour as
 * minutes. FormatDate first looks for any marker to choose the 12-hour clock. It then splits the
 * date once and writes each token according to its letter and run length, taking names, weekdays
 * and DatePart values from the helpers. "dddddd" recurses with a fixed long-date mask.
 */
#include "platform/vb/formatmask.h"

#include "platform/vb/codec.h"
#include "platform/vb/datetext.h"
#include "platform/vb/datetime.h"

#include <cstdio>

namespace vb::mask {
namespace {

// Lowers ASCII letters only, so an accented letter is never taken as a date letter.
char32_t Lower(char32_t c) { return c >= U'A' && c <= U'Z' ? c + 0x20 : c; }

// "a" and "p" are not listed here; they are recognised only as part of an AM/PM marker.
bool IsDateLetter(char32_t c) {
    switch (Lower(c)) {
    case U'd':
    case U'm':
    case U'y':
    case U'h':
    case U'n':
    case U's':
    case U'w':
    case U'q':
    case U'c': return true;
    default: return false;
    }
}

// "%0*d" pads with zeros to the given width and writes wider values in full: Padded(7, 2) gives
// "07" and Padded(2024, 2) gives "2024". The buffer holds any int.
std::string Padded(int value, int width) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%0*d", width, value);
    return buffer;
}

// A run of one date letter ("dddd"), an AM/PM marker, or text to copy.
struct Token {
    // "n" is also stored here, when a minutes "m" is relabelled.
    char32_t letter = 0;  // lower case; 0 for text and markers
    int count = 0;
    std::string text;
    std::string am, pm;  // set for an AM/PM marker
};

// Symbols are compared exactly, so case matters. Literal pieces have symbol 0 and never match, and
// a word running past the end fails.
bool MatchesAt(const std::vector<Piece>& pieces, std::size_t i, std::u32string_view word) {
    if (i + word.size() > pieces.size()) return false;
    for (std::size_t k = 0; k < word.size(); ++k)
        if (pieces[i + k].symbol != word[k]) return false;
    return true;
}

std::vector<Token> Tokenize(std::string_view mask) {
    // Holding the shared pointer keeps these pieces alive even if a later Split clears its cache.
    const auto kept = Split(mask);
    const std::vector<Piece>& pieces = *kept;
    std::vector<Token> tokens;
    for (std::size_t i = 0; i < pieces.size();) {
        const Piece& piece = pieces[i];
        Token token;
        if (piece.IsLiteral()) {
            token.text = piece.literal;
            ++i;
        } else if (MatchesAt(pieces, i, U"AM/PM") || MatchesAt(pieces, i, U"am/pm")) {
            const bool upper = piece.symbol == U'A';
            token.am = upper ? "AM" : "am";
            token.pm = upper ? "PM" : "pm";
            i += 5;
        } else if (MatchesAt(pieces, i, U"A/P") || MatchesAt(pieces, i, U"a/p")) {
            const bool upper = piece.symbol == U'A';
            token.am = upper ? "A" : "a";
            token.pm = upper ? "P" : "p";
            i += 3;
        } else if (MatchesAt(pieces, i, U"AMPM") || MatchesAt(pieces, i, U"ampm")) {
            token.am = "AM";
            token.pm = "PM";
            i += 4;
        } else if (IsDateLetter(piece.symbol)) {
            token.letter = Lower(piece.symbol);
            // The run is counted without regard to case, so "dD" is one run of 2.
            while (i < pieces.size() && Lower(pieces[i].symbol) == token.letter) {
                ++token.count;
                ++i;
            }
        } else {
            AppendUtf8(token.text, piece.symbol);
            ++i;
        }
        tokens.push_back(std::move(token));
    }
    // "m" or "mm" whose nearest date letter before it is an hour means minutes.
    char32_t previous = 0;
    for (Token& token : tokens) {
        // In "hh:mm" the ":" is text and leaves previous unchanged, so "mm" becomes minutes. "mmm"
        // after an hour stays a month name.
        if (token.letter == U'm' && token.count <= 2 && previous == U'h') token.letter = U'n';
        // A marker sets previous to 0, so an AM/PM marker between "h" and "m" keeps the "m" a
        // month.
        if (token.letter != 0 || !token.am.empty()) previous = token.letter;
    }
    return tokens;
}

}  // namespace

std::string FormatDate(Date date, std::string_view mask) {
    const std::vector<Token> tokens = Tokenize(mask);
    bool twelveHour = false;
    // A marker anywhere in the mask puts every hour on the 12-hour clock, including hours written
    // before the marker.
    for (const Token& t : tokens) twelveHour = twelveHour || !t.am.empty();

    const DateParts p = SplitDate(date);
    std::string out;
    for (const Token& t : tokens) {
        if (!t.am.empty()) {
            out += p.hour < 12 ? t.am : t.pm;
            continue;
        }
        const int n = t.count;
        switch (t.letter) {
        case 0: out += t.text; break;
        case U'd':
            // Run lengths: 1 is the day, 2 the padded day, 3 the short weekday name, 4 the full
            // weekday name, 5 ShortDate, and 6 or more the long date.
            if (n == 1)
                out += std::to_string(p.day);
            else if (n == 2)
                out += Padded(p.day, 2);
            else if (n == 3)
                out += WeekdayName(Weekday(date), true);
            else if (n == 4)
                out += WeekdayName(Weekday(date));
            else if (n == 5)
                out += ShortDate(date);
            else
                out += FormatDate(date, "dddd, d \"de\" mmmm \"de\" yyyy");
            break;
        // A single "w" writes Weekday(date); two or more write DatePart("ww").
        case U'w': out += std::to_string(n == 1 ? Weekday(date) : DatePart("ww", date)); break;
        case U'm':
            // Four or more "m" write the full month name. An "m" that follows an hour was already
            // turned into "n" by Tokenize.
            if (n == 1)
                out += std::to_string(p.month);
            else if (n == 2)
                out += Padded(p.month, 2);
            else if (n == 3)
                out += MonthName(p.month, true);
            else
                out += MonthName(p.month);
            break;
        case U'q': out += std::to_string(DatePart("q", date)); break;
        case U'y':
            if (n == 1)
                out += std::to_string(DatePart("y", date));
            else if (n == 2)
                out += Padded(p.year % 100, 2);
            else if (n == 3)
                out += Padded(p.year % 100, 2) + std::to_string(DatePart("y", date));
            else
                out += Padded(p.year, 4);
            break;
        case U'h': {
            // On the 12-hour clock, 0 becomes 12, 13 becomes 1, and 12 stays 12.
            const int hour = twelveHour ? (p.hour % 12 == 0 ? 12 : p.hour % 12) : p.hour;
            out += n == 1 ? std::to_string(hour) : Padded(hour, 2);
            break;
        }
        case U'n': out += n == 1 ? std::to_string(p.minute) : Padded(p.minute, 2); break;
        case U's': out += n == 1 ? std::to_string(p.second) : Padded(p.second, 2); break;
        case U'c': out += DateText(date); break;
        default: break;
        }
    }
    return out;
}

}  // namespace vb::mask
