/*
 * The number engine behind Format. FormatMagnitude reads one section's cached pieces and finds the
 * decimal point. It then counts the whole placeholders, the places to pad with zeros, the grouping
 * and scaling commas and the percent signs, and scales the magnitude. ToDigits turns the result
 * into exact decimal digit strings. The digits are then written onto the placeholders with other
 * pieces in between, using "," as the decimal mark and "." to group thousands, and allZero is
 * reported to the caller.
 */
#include "platform/vb/formatmask.h"

#include "platform/vb/codec.h"

#include <charconv>
#include <cstdlib>

namespace vb::mask {
namespace {

// A magnitude as decimal digits: whole part (no leading zeros) and exactly `decimals`
// decimals, from the number's 15 significant digits, rounded half away from zero.
struct Digits {
    std::string whole;
    std::string fraction;
};

// to_chars in scientific form with 14 decimals gives 15 significant digits: 1234.5 gives
// "1.23450000000000e+03", so the mantissa is "123450000000000" and the exponent is 3.
Digits ToDigits(double magnitude, int decimals) {
    char buffer[40];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer - 1, magnitude, std::chars_format::scientific, 14);
    *written.ptr = '\0';
    std::string mantissa;
    const char* p = buffer;
    for (; *p != 'e' && *p != '\0'; ++p)  // "inf" and "nan" have no exponent
        if (*p != '.') mantissa += *p;
    const int exponent = *p ? std::atoi(p + 1) : 0;

    Digits d;
    // For 1234.5, point is 4, so whole is "1234" and fraction is "50000000000". For 0.05 the
    // exponent is -2 and point is -1, so fraction is "0" followed by the mantissa.
    const int point = exponent + 1;  // digits of the mantissa before the decimal point
    const int size = static_cast<int>(mantissa.size());
    if (point <= 0) {
        d.fraction = std::string(static_cast<std::size_t>(-point), '0') + mantissa;
    } else if (point >= size) {
        d.whole = mantissa + std::string(static_cast<std::size_t>(point - size), '0');
    } else {
        d.whole = mantissa.substr(0, static_cast<std::size_t>(point));
        d.fraction = mantissa.substr(static_cast<std::size_t>(point));
    }
    // Otherwise zero would leave a whole of "0" and a fraction of zeros. With empty parts, the
    // resize below yields exactly the requested number of zero decimals.
    if (magnitude == 0.0) d = Digits{};

    // Rounds on the 15-digit decimal text, not the binary value. 2.345 reads as
    // "2.34500000000000", the digit after two decimals is '5', and the result is 2.35.
    const bool roundUp =
        static_cast<int>(d.fraction.size()) > decimals && d.fraction[static_cast<std::size_t>(decimals)] >= '5';
    d.fraction.resize(static_cast<std::size_t>(decimals), '0');
    if (roundUp) {
        std::string all = d.whole + d.fraction;
        int i = static_cast<int>(all.size()) - 1;
        // The carry turns trailing 9s into 0s. For "9" + "99" rounded up, "999" becomes "000", a
        // '1' is put in front, and the split gives a whole of "10" and a fraction of "00".
        for (; i >= 0 && all[static_cast<std::size_t>(i)] == '9'; --i) all[static_cast<std::size_t>(i)] = '0';
        if (i >= 0)
            ++all[static_cast<std::size_t>(i)];
        else
            all.insert(all.begin(), '1');
        d.whole = all.substr(0, all.size() - d.fraction.size());
        d.fraction = all.substr(all.size() - d.fraction.size());
    }
    // Values below 1 are left with an empty whole part, so zeroPlaces alone decides whether a "0"
    // is shown.
    const std::size_t firstDigit = d.whole.find_first_not_of('0');
    d.whole = firstDigit == std::string::npos ? std::string() : d.whole.substr(firstDigit);
    return d;
}

bool IsPlaceholder(const Piece& piece) { return piece.symbol == U'0' || piece.symbol == U'#'; }

}  // namespace

std::string FormatMagnitude(double magnitude, std::string_view section, bool& allZero) {
    const auto kept = Split(section);
    const std::vector<Piece>& pieces = *kept;

    // With no ".", point stays at the end and every placeholder counts as whole.
    std::size_t point = pieces.size();
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (pieces[i].symbol == U'.') {
            point = i;
            break;
        }

    // Integer placeholders, grouping, scaling commas and percent signs.
    int wholePlaces = 0;
    // For "#0#", wholePlaces is 3 and zeroPlaces is 2.
    int zeroPlaces = 0;  // places from the first "0" of the whole part to its end
    std::string fractionPlaces;
    bool grouping = false;
    int scale = 0;
    bool seenWholePlace = false;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& piece = pieces[i];
        // Each "%" multiplies by 100 wherever it stands, and is also written out as a symbol.
        if (piece.symbol == U'%') magnitude *= 100.0;
        if (i < point) {
            if (IsPlaceholder(piece)) {
                ++wholePlaces;
                if (piece.symbol == U'0' || zeroPlaces > 0) ++zeroPlaces;
                seenWholePlace = true;
            } else if (piece.symbol == U',' && seenWholePlace) {
                bool placeAfter = false;
                for (std::size_t j = i + 1; j < point; ++j) placeAfter = placeAfter || IsPlaceholder(pieces[j]);
                if (placeAfter)
                    grouping = true;
                else
                    ++scale;
            }
        } else if (i > point && IsPlaceholder(piece)) {
            // The kind of each decimal placeholder is kept in order for the trimming below.
            fractionPlaces += static_cast<char>(piece.symbol);
        }
    }
    for (int k = 0; k < scale; ++k) magnitude /= 1000.0;

    Digits digits = ToDigits(magnitude, static_cast<int>(fractionPlaces.size()));
    // 0.004 under "0.00" gives an empty whole part and a fraction of "00", so allZero is true.
    allZero = digits.whole.empty() && digits.fraction.find_first_not_of('0') == std::string::npos;

    std::string whole = digits.whole;
    // 0.5 under "0.00" has an empty whole part, which is padded to "0".
    if (static_cast<int>(whole.size()) < zeroPlaces)
        whole.insert(0, static_cast<std::size_t>(zeroPlaces) - whole.size(), '0');

    // Trailing zeros go where the placeholder is "#".
    std::string fraction = digits.fraction;
    // Trims from the right while the digit is 0 and its placeholder is "#": 1.5 under "0.0#" gives
    // "50", trimmed to "5". Trimming stops at a nonzero digit or at a "0" placeholder.
    while (!fraction.empty() && fraction.back() == '0' && fractionPlaces[fraction.size() - 1] == '#')
        fraction.pop_back();

    // Whole digits sit right-aligned on their placeholders, the first placeholder taking any
    // digits beyond them; text between placeholders stays where it stands.
    const int size = static_cast<int>(whole.size());
    int next = 0;  // next whole digit to write
    // Writes whole digits up to index `last` and puts a "." before each remaining group of three
    // when grouping is on.
    const auto writeWholeUpTo = [&](int last, std::string& out) {
        for (; next <= last && next < size; ++next) {
            out += whole[static_cast<std::size_t>(next)];
            const int rest = size - 1 - next;
            if (grouping && rest > 0 && rest % 3 == 0) out += '.';
        }
    };

    std::string out;
    int wholePlace = 0;
    std::size_t fractionIndex = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& piece = pieces[i];
        if (piece.IsLiteral()) {
            out += piece.literal;
        } else if (IsPlaceholder(piece)) {
            if (i < point) {
                // Placeholder k writes up to digit size - wholePlaces + k. For "12345" under
                // "#,##0" the first placeholder writes "12" and then ".", and the other three
                // write "345", giving "12.345". A limit below 0 writes nothing.
                writeWholeUpTo(size - wholePlaces + wholePlace, out);
                ++wholePlace;
            } else {
                // Placeholders beyond the trimmed fraction write nothing.
                if (fractionIndex < fraction.size()) out += fraction[fractionIndex];
                ++fractionIndex;
            }
        } else if (i == point) {
            // Flushes any whole digits not yet written, which is the case when the section has no
            // whole placeholders, as in ".00". The decimal comma is always written, so "#.##" with
            // 3 gives "3,".
            writeWholeUpTo(size - 1, out);
            out += ',';
        } else if (piece.symbol != U',') {
            AppendUtf8(out, piece.symbol);
        }
    }
    return out;
}

}  // namespace vb::mask
