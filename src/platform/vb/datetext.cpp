/*
 * Reads typed text as a Date and writes Dates as text. Tokenize splits UTF-8 text into numbers,
 * words, colons, separators and commas. ParseDate files numbers next to a colon as time and the
 * rest as date, takes at most one month name and an AM/PM marker, and passes the date numbers to
 * DayFromNumbers, which tries the possible orders in turn against the current year from Today. The
 * time is checked and merged into DateParts before DateFromParts builds the serial. DateValue and
 * TimeValue keep one half of a parsed value; DateText and ShortDate format through SplitDate.
 */
#include "platform/vb/datetext.h"

#include "platform/vb/clock.h"
#include "platform/vb/codec.h"
#include "platform/vb/datetime.h"
#include "platform/vb/errors.h"
#include "platform/vb/text.h"

#include <array>
#include <cstdio>
#include <vector>

namespace vb {
namespace {

// value holds the number read. digits counts every digit typed, leading zeros included, and
// decides how a year is read: "08" has 2 digits, "008" has 3.
struct Number {
    int value = 0;
    int digits = 0;
};

// Month names and abbreviations that a typed date may carry, Portuguese and English.
int MonthFromWord(const std::string& word) {
    static const std::array<const char*, 12> kPortuguese = {"JANEIRO",  "FEVEREIRO", "MARÇO",    "ABRIL",
                                                            "MAIO",     "JUNHO",     "JULHO",    "AGOSTO",
                                                            "SETEMBRO", "OUTUBRO",   "NOVEMBRO", "DEZEMBRO"};
    static const std::array<const char*, 12> kEnglish = {"JANUARY",   "FEBRUARY", "MARCH",    "APRIL",
                                                         "MAY",       "JUNE",     "JULY",     "AUGUST",
                                                         "SEPTEMBER", "OCTOBER",  "NOVEMBER", "DECEMBER"};
    // Only full names or exact three-letter abbreviations match, so "SET" is September but "SETE"
    // matches nothing. Words under three characters never match.
    const std::string upper = UCase(word);
    if (Len(upper) < 3) return 0;
    for (int m = 0; m < 12; ++m) {
        for (const char* name : {kPortuguese[m], kEnglish[m]}) {
            const std::string full = name;
            if (upper == full || (Len(upper) == 3 && upper == Left(full, 3))) return m + 1;
        }
    }
    // The Portuguese name of March is also accepted without its accent.
    if (upper == "MARCO") return 3;
    return 0;
}

int FullYear(const Number& year) {
    // Three or more digits are taken literally, so "008" is year 8 and later fails ValidDay. One
    // or two digits pivot at 30: 29 is 2029 and 30 is 1930.
    if (year.digits > 2) return year.value;
    return year.value < 30 ? 2000 + year.value : 1900 + year.value;
}

bool ValidDay(int year, int month, int day) {
    // Years outside 100-9999 are refused here, and this is what limits ParseDate to that span.
    if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Gregorian leap years apply: 2000 is a leap year, 1900 and 2026 are not, so 29/02/26 fails.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

std::optional<DateParts> DayFromNumbers(const std::vector<Number>& numbers, int monthByName) {
    // A date without a year takes the current year from the clock, so the same text can give
    // different results in different years.
    const int thisYear = SplitDate(Today()).year;
    auto make = [](int y, int m, int d) -> std::optional<DateParts> {
        if (!ValidDay(y, m, d)) return std::nullopt;
        return DateParts{y, m, d};
    };
    if (monthByName != 0) {
        // The other number is the day, or the year when it cannot be a day ("jan 35").
        if (numbers.size() == 1) {
            // With a month name and one number, the number is a day of this year. "jan 35" fails
            // as a day and becomes 01/01/1935.
            if (auto day = make(thisYear, monthByName, numbers[0].value)) return day;
            return make(FullYear(numbers[0]), monthByName, 1);
        }
        if (numbers.size() == 2) {
            // With a month name and two numbers, a first number of more than two digits is the
            // year ("2008 mar 15"); otherwise the order is day, then year ("15 mar 2008"). A month
            // name with no numbers, or with three or more, is not a date.
            if (numbers[0].digits > 2) return make(numbers[0].value, monthByName, numbers[1].value);
            return make(FullYear(numbers[1]), monthByName, numbers[0].value);
        }
        return std::nullopt;
    }
    if (numbers.size() == 2) {
        // Day and month of this year, else month and year ("03/2008", "2/30" of 1930).
        const Number& a = numbers[0];
        const Number& b = numbers[1];
        // A second number of up to two digits is tried first as the month, then as the day, so
        // "5/13" becomes 13 May of this year.
        if (b.digits <= 2) {
            if (auto day = make(thisYear, b.value, a.value)) return day;
            if (auto day = make(thisYear, a.value, b.value)) return day;
        }
        // Failing that, the pair is month and year on the 1st: "03/2008" is 01/03/2008, and "30/2"
        // falls through to 01/02/1930.
        if (auto day = make(FullYear(b), a.value, 1)) return day;
        if (a.digits <= 2) return make(FullYear(a), b.value, 1);
        return std::nullopt;
    }
    if (numbers.size() == 3) {
        // Day, month, year; else month, day, year; year first when it cannot be a day or
        // has more than two digits.
        const Number& a = numbers[0];
        const Number& b = numbers[1];
        const Number& c = numbers[2];
        // A first number of more than two digits, or above 31, is the year: "2008-03-15".
        // Otherwise the order is day/month/year. When that fails and the middle number is above
        // 12, the middle is the day: "12/31/2008" is 31/12/2008.
        if (a.digits > 2 || a.value > 31) return make(FullYear(a), b.value, c.value);
        if (auto day = make(FullYear(c), b.value, a.value)) return day;
        if (b.value > 12) return make(FullYear(c), a.value, b.value);
    }
    // Any other count of numbers, none or more than three, is not a date.
    return std::nullopt;
}

bool IsLetter(char32_t c) {
    // A character counts as a letter when upper-casing and lower-casing it give different text, so
    // only characters that have case qualify.
    const std::string one = ToUtf8(std::u32string(1, c));
    return UCase(one) != LCase(one);
}

// Splits a text into numbers, words and the marks between them.
struct Token {
    enum class Kind { Number, Word, Colon, Separator, Comma } kind;
    Number number;
    std::string word;
};

std::optional<std::vector<Token>> Tokenize(std::string_view text) {
    const std::u32string chars = ToU32(text);
    std::vector<Token> tokens;
    for (std::size_t i = 0; i < chars.size();) {
        const char32_t c = chars[i];
        if (c >= U'0' && c <= U'9') {
            Token token{Token::Kind::Number, {}, {}};
            while (i < chars.size() && chars[i] >= U'0' && chars[i] <= U'9') {
                // Only the first six digits are accumulated, so value cannot overflow. A run of
                // more than four digits rejects the text anyway.
                if (token.number.digits < 6)
                    token.number.value = token.number.value * 10 + static_cast<int>(chars[i] - U'0');
                ++token.number.digits;
                ++i;
            }
            if (token.number.digits > 4) return std::nullopt;
            tokens.push_back(token);
        } else if (c == U':') {
            tokens.push_back({Token::Kind::Colon, {}, {}});
            ++i;
        } else if (c == U',') {
            tokens.push_back({Token::Kind::Comma, {}, {}});
            ++i;
        } else if (c == U'/' || c == U'-' || c == U' ' || c == U'\t') {
            // Slash, hyphen, blank and tab all act alike, and their number and position are not
            // checked.
            tokens.push_back({Token::Kind::Separator, {}, {}});
            ++i;
        } else if (IsLetter(c)) {
            Token token{Token::Kind::Word, {}, {}};
            std::u32string word;
            while (i < chars.size() && IsLetter(chars[i])) word += chars[i++];
            token.word = UCase(ToUtf8(word));
            tokens.push_back(token);
        } else {
            // Any other character, such as a period, rejects the whole text: "15.03.2008" is not a
            // date.
            return std::nullopt;
        }
    }
    return tokens;
}

}  // namespace

std::optional<Date> ParseDate(std::string_view text) {
    const auto tokens = Tokenize(text);
    if (!tokens) return std::nullopt;

    std::vector<Number> dateNumbers;
    std::vector<Number> timeNumbers;
    int monthByName = 0;
    int meridiem = 0;  // 1 AM, 2 PM
    bool comma = false;
    for (std::size_t i = 0; i < tokens->size(); ++i) {
        const Token& token = (*tokens)[i];
        // A number touching a colon on either side belongs to the time; every other number belongs
        // to the date.
        const bool beforeColon = i + 1 < tokens->size() && (*tokens)[i + 1].kind == Token::Kind::Colon;
        const bool afterColon = i > 0 && (*tokens)[i - 1].kind == Token::Kind::Colon;
        switch (token.kind) {
        case Token::Kind::Number:
            if (beforeColon || afterColon) {
                // A second time group is refused: in "10:30 11:00", the 11 opens a new group after
                // time numbers already exist.
                if (!timeNumbers.empty() && !afterColon) return std::nullopt;
                timeNumbers.push_back(token.number);
            } else {
                dateNumbers.push_back(token.number);
            }
            break;
        case Token::Kind::Colon:
            // A colon that follows a word, separator or comma is rejected.
            if (!afterColon && i > 0 && (*tokens)[i - 1].kind != Token::Kind::Number) return std::nullopt;
            break;
        case Token::Kind::Word:
            // The single letters A and P also serve as markers, and "DE" is skipped so that "15 de
            // março de 2008" reads.
            if (token.word == "AM" || token.word == "A") {
                meridiem = 1;
            } else if (token.word == "PM" || token.word == "P") {
                meridiem = 2;
            } else if (token.word == "DE") {
            } else {
                const int month = MonthFromWord(token.word);
                // A word that is not a month, or a second month name, rejects the text.
                if (month == 0 || monthByName != 0) return std::nullopt;
                monthByName = month;
            }
            break;
        case Token::Kind::Separator: break;
        case Token::Kind::Comma: comma = true; break;
        }
    }
    if (dateNumbers.empty() && timeNumbers.empty() && monthByName == 0) return std::nullopt;
    // A comma separates only around a month name ("março 15, 2008"); "1,5" is a number.
    if (comma && monthByName == 0) return std::nullopt;
    // "1 am": a lone number with a marker is an hour.
    if (meridiem != 0 && timeNumbers.empty() && dateNumbers.size() == 1 && monthByName == 0) {
        // The marker turns a lone number into an hour with zero minutes: "1 am" is 01:00.
        timeNumbers = {dateNumbers.front(), Number{0, 1}};
        dateNumbers.clear();
    }
    // A time needs at least hours and minutes. "10:" leaves one number and fails, and a fourth
    // part fails too.
    if (timeNumbers.size() == 1 || timeNumbers.size() > 3) return std::nullopt;
    // A marker with no time, as in "15/03 pm", is refused.
    if (meridiem != 0 && timeNumbers.empty()) return std::nullopt;

    // DateParts defaults to 30/12/1899, so a time with no date lands on day 0.
    DateParts parts;
    if (!dateNumbers.empty() || monthByName != 0) {
        const auto day = DayFromNumbers(dateNumbers, monthByName);
        if (!day) return std::nullopt;
        parts = *day;
    }
    if (!timeNumbers.empty()) {
        int hour = timeNumbers[0].value;
        const int minute = timeNumbers[1].value;
        const int second = timeNumbers.size() > 2 ? timeNumbers[2].value : 0;
        // A marker counts only on hours up to 12 ("13:00 AM" is 13:00).
        if (meridiem != 0 && hour <= 12) hour = hour % 12 + (meridiem == 2 ? 12 : 0);
        if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
        parts.hour = hour;
        parts.minute = minute;
        parts.second = second;
    }
    return DateFromParts(parts);
}

Date DateValue(std::string_view text) {
    const auto date = ParseDate(text);
    if (!date) Raise(err::TypeMismatch);
    const DateParts p = SplitDate(*date);
    // Only the calendar fields are kept, so the result is at midnight.
    return DateFromParts({p.year, p.month, p.day});
}

Date TimeValue(std::string_view text) {
    const auto date = ParseDate(text);
    if (!date) Raise(err::TypeMismatch);
    const DateParts p = SplitDate(*date);
    // The time is placed on day 0 (30/12/1899), which gives a pure time fraction.
    return DateFromParts({1899, 12, 30, p.hour, p.minute, p.second});
}

std::string ShortDate(Date date) {
    const DateParts p = SplitDate(date);
    char buffer[16];
    // %04d pads early years, so year 100 prints as "0100".
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d", p.day, p.month, p.year);
    return buffer;
}

std::string DateText(Date date) {
    const DateParts p = SplitDate(date);
    char time[16];
    std::snprintf(time, sizeof time, "%02d:%02d:%02d", p.hour, p.minute, p.second);
    const bool hasTime = p.hour != 0 || p.minute != 0 || p.second != 0;
    // Day 0 (30/12/1899) is never shown: the value is a time of day.
    if (p.year == 1899 && p.month == 12 && p.day == 30) return time;
    // Midnight on any day other than day 0 shows the date alone.
    if (!hasTime) return ShortDate(date);
    return ShortDate(date) + " " + time;
}

}  // namespace vb
