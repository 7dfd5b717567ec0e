/*
 * Covers the string functions over UTF-8 text. Positions and lengths count characters, not bytes,
 * case mapping and Asc/Chr follow Windows-1252, and bad arguments raise runtime error numbers.
 * Like and the reusable LikePattern are checked against tables and against each other. For
 * "*TEXT*" patterns LikePattern takes a byte-by-byte search, which must agree with its walk by
 * character.
 */
#include "platform/vb/like.h"
#include "platform/vb/text.h"

#include "platform/vb/raised.h"

#include <gtest/gtest.h>

namespace {

using vb::Compare;

// "ração" holds 7 bytes, since ç and ã take two each, yet Len gives 5. Cuts that reach past the
// end return what is there.
TEST(Text, LengthsAndCutsCountCharacters) {
    EXPECT_EQ(vb::Len("ração"), 5);
    EXPECT_EQ(vb::Len(""), 0);
    EXPECT_EQ(vb::Left("ração", 3), "raç");
    EXPECT_EQ(vb::Left("ração", 10), "ração");
    EXPECT_EQ(vb::Right("São Paulo", 5), "Paulo");
    EXPECT_EQ(vb::Right("ção", 2), "ão");
    EXPECT_EQ(vb::Right("ab", 9), "ab");
    EXPECT_EQ(vb::Mid("João da Silva", 3, 2), "ão");
    EXPECT_EQ(vb::Mid("João da Silva", 6), "da Silva");
    EXPECT_EQ(vb::Mid("abc", 4), "");
    EXPECT_EQ(vb::Mid("abc", 2, 0), "");
    EXPECT_EQ(vb::Mid("abc", 2, 99), "bc");
}

// A negative length in a case selects the overload without a length.
TEST(Text, MidStatementOverwritesInPlace) {
    struct Case {
        const char* target;
        int start;
        int length;
        const char* with;
        const char* result;
    };
    const Case cases[] = {
        {"11/11/1111", 4, 2, "03", "11/03/1111"},
        {"ação", 2, -1, "XYZW", "aXYZ"},
        {"abcdef", 3, 1, "éé", "abédef"},
        {"abc", 3, -1, "", "abc"},
    };
    for (const auto& c : cases) {
        std::string target = c.target;
        // MidAssign keeps the character count and writes no more characters than remain from
        // start, so "XYZW" into "ação" at 2 leaves "aXYZ". A length caps it further: "éé" writes
        // one character, though the byte length grows.
        if (c.length < 0)
            vb::MidAssign(target, c.start, c.with);
        else
            vb::MidAssign(target, c.start, c.length, c.with);
        EXPECT_EQ(target, c.result) << c.target;
    }
}

// Binary compare is case-sensitive, while Text ignores case on accented letters too. An empty
// sought text is found at the start, except in an empty text. InStrRev's start is the last
// position a match may reach, so "bc" within the first 5 of "abcabc" is at 2, and a start past the
// end finds nothing.
TEST(Text, InStrFindsCharacterPositions) {
    EXPECT_EQ(vb::InStr("São Paulo", "Paulo"), 5);
    EXPECT_EQ(vb::InStr("abcabc", "c"), 3);
    EXPECT_EQ(vb::InStr(4, "abcabc", "c"), 6);
    EXPECT_EQ(vb::InStr(7, "abcabc", "c"), 0);
    EXPECT_EQ(vb::InStr("abc", "x"), 0);
    EXPECT_EQ(vb::InStr(2, "abc", ""), 2);
    EXPECT_EQ(vb::InStr("", ""), 0);
    EXPECT_EQ(vb::InStr("RAÇÃO", "ção"), 0);
    EXPECT_EQ(vb::InStr(1, "RAÇÃO", "ção", Compare::Text), 3);
    EXPECT_EQ(vb::InStrRev("c:\\a\\b\\arq.txt", "\\"), 7);
    EXPECT_EQ(vb::InStrRev("abcabc", "bc", 5), 2);
    EXPECT_EQ(vb::InStrRev("ãbãb", "b", 3), 2);
    EXPECT_EQ(vb::InStrRev("abc", "x"), 0);
    EXPECT_EQ(vb::InStrRev("abc", "a", 9), 0);
}

// Only letters with both cases in Windows-1252 change: ÿ pairs with Ÿ, while ß, µ, ÷ and × stay as
// they are.
TEST(Text, CaseCoversEveryWindows1252Letter) {
    EXPECT_EQ(vb::UCase("ração"), "RAÇÃO");
    EXPECT_EQ(vb::UCase("àáâãäåæçèéêëìíîïðñòóôõöøùúûüýþÿšœž"), "ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞŸŠŒŽ");
    EXPECT_EQ(vb::LCase("ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞŸŠŒŽ"), "àáâãäåæçèéêëìíîïðñòóôõöøùúûüýþÿšœž");
    EXPECT_EQ(vb::UCase("ß µ ÷ 1a"), "ß µ ÷ 1A");
    EXPECT_EQ(vb::LCase("× ÉB"), "× éb");
}

TEST(Text, TrimRemovesSpacesOnly) {
    EXPECT_EQ(vb::Trim("  Rex  "), "Rex");
    EXPECT_EQ(vb::LTrim("  Rex  "), "Rex  ");
    EXPECT_EQ(vb::RTrim("  Rex  "), "  Rex");
    // Tabs, carriage returns and line feeds are not spaces and are kept.
    EXPECT_EQ(vb::Trim("\tRex\r\n"), "\tRex\r\n");
    EXPECT_EQ(vb::Trim("   "), "");
}

// String repeats the first character of a text, or the character of a Windows-1252 code, so 0x80
// is the euro sign. LSet and RSet pad or cut to a width in characters, and RSet keeps the leading
// part. PadRight only pads.
TEST(Text, SpaceStringAndFields) {
    EXPECT_EQ(vb::Space(3), "   ");
    EXPECT_EQ(vb::String(3, "ção"), "ççç");
    EXPECT_EQ(vb::String(2, 95), "__");
    EXPECT_EQ(vb::String(1, 0x80), "€");
    EXPECT_EQ(vb::LSet("ITEM", 6), "ITEM  ");
    EXPECT_EQ(vb::LSet("AÇÚCAR MASCAVO", 6), "AÇÚCAR");
    EXPECT_EQ(vb::RSet("0,00", 9), "     0,00");
    EXPECT_EQ(vb::RSet("123456", 3), "123");
    EXPECT_EQ(vb::PadRight("0,00", 6), "0,00  ");
    EXPECT_EQ(vb::PadRight("1.234.567,89", 10), "1.234.567,89");
    EXPECT_EQ(vb::PadRight("ração", 6), "ração ");
}

// A FixedString starts as spaces, and every assignment pads or cuts it to its width. Two values
// cut to the same text therefore compare equal.
TEST(Text, FixedStringPadsAndCuts) {
    vb::FixedString<5> field;
    EXPECT_EQ(field.Value(), "     ");
    field = "Ração animal";
    EXPECT_EQ(field.Value(), "Ração");
    field = "Rex";
    EXPECT_EQ(field.Value(), "Rex  ");
    const std::string& asText = field;
    EXPECT_EQ(vb::Len(asText), 5);
    EXPECT_EQ(vb::FixedString<3>("abcd"), vb::FixedString<3>("abc"));
}

// A start argument makes Replace return only the text from that position, so "abcabc" from 3 is
// "cabc" before the change. An empty search text leaves the text alone.
TEST(Text, ReplaceSplitAndJoin) {
    EXPECT_EQ(vb::Replace("1.234,50", ".", ""), "1234,50");
    EXPECT_EQ(vb::Replace("ação ação", "ção", "cão"), "acão acão");
    EXPECT_EQ(vb::Replace("aXbxc", "x", "-", 1, -1, Compare::Text), "a-b-c");
    EXPECT_EQ(vb::Replace("abcabc", "b", "B", 3), "caBc");
    EXPECT_EQ(vb::Replace("abab", "a", "", 1, 1), "bab");
    EXPECT_EQ(vb::Replace("abc", "", "x"), "abc");

    EXPECT_EQ(vb::Split("a;b;;c", ";"), (std::vector<std::string>{"a", "b", "", "c"}));
    EXPECT_EQ(vb::Split("um dois"), (std::vector<std::string>{"um", "dois"}));
    // A limit leaves the rest of the text, delimiters included, in the last part.
    EXPECT_EQ(vb::Split("a;b;c", ";", 2), (std::vector<std::string>{"a", "b;c"}));
    EXPECT_EQ(vb::Split("aXbxc", "x", -1, Compare::Text), (std::vector<std::string>{"a", "b", "c"}));
    // An empty text gives no parts, while an empty delimiter gives the whole text as one part.
    EXPECT_TRUE(vb::Split("", ";").empty());
    EXPECT_EQ(vb::Split("abc", ""), (std::vector<std::string>{"abc"}));
    EXPECT_EQ(vb::Join({"a", "b", "c"}, ", "), "a, b, c");
    EXPECT_EQ(vb::Join({}, ","), "");
}

TEST(Text, StrCompBinaryAndText) {
    EXPECT_EQ(vb::StrComp("a", "b"), -1);
    // Binary compares byte values, so lower-case "a" sorts after "B".
    EXPECT_EQ(vb::StrComp("a", "B"), 1);
    EXPECT_EQ(vb::StrComp("abc", "abc"), 0);
    EXPECT_EQ(vb::StrComp("a", "B", Compare::Text), -1);
    EXPECT_EQ(vb::StrComp("JOÃO", "joão", Compare::Text), 0);
    EXPECT_EQ(vb::StrComp("é", "f", Compare::Text), -1);
    EXPECT_EQ(vb::StrComp("e", "é", Compare::Text), -1);
}

TEST(Text, AscAndChrUseWindows1252) {
    EXPECT_EQ(vb::Asc("A"), 65);
    EXPECT_EQ(vb::Asc("ção"), 231);
    EXPECT_EQ(vb::Asc("€"), 128);
    // A character outside Windows-1252 gives 63, the code of '?'.
    EXPECT_EQ(vb::Asc("\u4E2D"), 63);
    EXPECT_EQ(vb::Chr(231), "ç");
    EXPECT_EQ(vb::Chr(150), "–");
    EXPECT_EQ(vb::Chr(13) + vb::Chr(10), "\r\n");
}

// Matching is case-sensitive. '?' takes one character whatever its bytes and '#' takes a digit. A
// list takes one character in its ranges, or, after '!', one outside them. A trailing '-' and a
// '*' inside a list are literal, and an empty list takes no character, so "a[]bc" matches "abc".
TEST(Text, LikePatterns) {
    struct Case {
        const char* text;
        const char* pattern;
        bool matches;
    };
    const Case cases[] = {
        {"MARIA DA SILVA", "MARIA*", true},
        {"MARIA DA SILVA", "*SILVA", true},
        {"MARIA DA SILVA", "*DA*", true},
        {"MARIA", "maria", false},
        {"Rex", "R?x", true},
        {"Rãx", "R?x", true},
        {"Rx", "R?x", false},
        {"a1b", "a#b", true},
        {"aXb", "a#b", false},
        {"b", "[a-c]", true},
        {"d", "[a-c]", false},
        {"d", "[!a-c]", true},
        {"é", "[éè]", true},
        {"-", "[a-]", true},
        {"*", "[*]", true},
        {"a*", "a[*]", true},
        {"ab", "a[*]", false},
        {"", "*", true},
        {"", "?", false},
        {"abc", "a*c*", true},
        {"aXbYc", "a*b*c", true},
        {"abcbd", "a*bd", true},
        {"abcbe", "a*bd", false},
        {"abc", "a[]bc", true},
    };
    for (const auto& c : cases) EXPECT_EQ(vb::Like(c.text, c.pattern), c.matches) << c.text << " Like " << c.pattern;
}

// A pattern read once and ignoring case answers as Like on both texts upper-cased, accented
// letters, lists and malformed bytes included, and can be used again for other texts.
TEST(Text, LikePatternIgnoringCaseMatchesAsLikeOnUpperCase) {
    struct Case {
        const char* text;
        const char* pattern;
    };
    const Case cases[] = {
        {"Suspeita de cinomose: tosse", "*CINOMOSE*"},
        {"vômito e diarréia", "*DIARRÉIA*"},
        {"VÔMITO", "*vômito*"},
        {"conceição", "CONCEIÇ?O"},
        {"ÿ", "Ÿ"},
        {"œuvre", "Œ*"},
        {"abc", "[a-b]*"},
        {"Bc", "[a-b]*"},
        {"dia 1", "dia #"},
        {"dia x", "dia #"},
        {"caf\xe9", "CAF\xc9"},
        {"caf\xe9", "caf\xe9"},
        {"caf\xe9 x", "CAF? X"},
        {"ababab", "*ab*ab*ab"},
        {"abcbd", "*B*BD"},
        {"Rex", "r?X"},
        {"", "*"},
        {"x", ""},
    };
    for (const auto& c : cases) {
        const bool expected = vb::Like(vb::UCase(c.text), vb::UCase(c.pattern));
        const vb::LikePattern pattern(c.pattern, true);
        // The pattern is matched twice to show that a match leaves no state behind that changes
        // the next one.
        EXPECT_EQ(pattern.Matches(c.text), expected) << c.text << " Like " << c.pattern;
        EXPECT_EQ(pattern.Matches(c.text), expected) << "used again: " << c.text;
    }
    EXPECT_TRUE(vb::LikePattern("*CINOMOSE*", true).Matches("cinomose"));
    // Without the second argument case counts, so the same pattern fails.
    EXPECT_FALSE(vb::LikePattern("*CINOMOSE*").Matches("cinomose"));

    // "*TEXT*" with ASCII TEXT is searched byte by byte; the same pattern with a list in it
    // walks character by character, and both must agree.
    const char* texts[] = {"",
                           "aab",
                           "aaab",
                           "xaabx",
                           "AAB",
                           "Aãab",
                           "aaé"
                           "ab",
                           "ãaab",
                           "aa",
                           "baÃ¡"
                           "ab"};
    for (const char* text : texts)
        for (const bool ignoreCase : {false, true})
            EXPECT_EQ(vb::LikePattern("*aab*", ignoreCase).Matches(text),
                      vb::LikePattern("*[a]ab*", ignoreCase).Matches(text))
                << text << (ignoreCase ? " ignoring case" : "");
    // A reversed range is rejected when the pattern is built, before any match.
    EXPECT_EQ(RaisedError([] { vb::LikePattern("[z-a]", true); }), vb::err::InvalidPatternString);
}

// "*TEXT*" is searched byte by byte whatever letters TEXT holds; "*TEXT**" means the same and
// walks character by character. Both must give the same answer on every text.
TEST(Text, LikeSearchOfAccentedWordAgreesWithTheWalkByCharacter) {
    const char* words[] = {"ATÓPICA", "atópica", "ÇÃO", "É", "Ÿ", "ÿ", "Š", "œ", "Ž", "Nº", "ß", "×", "÷", "µ", "€"};
    const char* texts[] = {"Dermatite atópica severa", "DERMATITE ATÓPICA", "atopica", "ATÒPICA", "ATÓPIC", "vacinação",
                           "ÇÃO", "café É", "ÿ", "aŸ", "Ÿÿ", "šerif", "ŠERIF", "œuvre", "ŒUVRE", "žena", "Nº 5", "nº 5",
                           "NÚMERO", "straße", "STRASSE", "3×4", "3÷4", "µg", "ΜG", "€ 5", "",
                           // Malformed UTF-8: bytes taken one by one as Latin-1, as the walk reads them.
                           "AT\xd3PICA", "at\xf3pica", "caf\xe9", "\xc3", "x\xc3\xa9\xc3", "\xbf\xc3",
                           // Characters whose bytes look like those of the letters sought.
                           "\xd3\x81", "\xf0\x9f\x98\x80 ATÓPICA", "\xc5\xb8\xc3\xbf"};
    for (const char* word : words)
        for (const char* text : texts)
            for (const bool ignoreCase : {true, false}) {
                const std::string searched = std::string("*") + word + "*";
                EXPECT_EQ(vb::LikePattern(searched, ignoreCase).Matches(text),
                          vb::LikePattern(searched + "*", ignoreCase).Matches(text))
                    << text << " Like " << searched << (ignoreCase ? " ignoring case" : "");
            }
    // With case ignored ATÓPICA finds atópica, but not the unaccented atopica. With case counted,
    // lower case does not match at all.
    EXPECT_TRUE(vb::LikePattern("*ATÓPICA*", true).Matches("Dermatite atópica severa"));
    EXPECT_FALSE(vb::LikePattern("*ATÓPICA*", true).Matches("Dermatite atopica severa"));
    EXPECT_FALSE(vb::LikePattern("*ATÓPICA*").Matches("Dermatite atópica severa"));
    // ÿ upper-cases to Ÿ, so ignoring case finds it.
    EXPECT_TRUE(vb::LikePattern("*Ÿ*", true).Matches("aÿ"));
}

// The byte-by-byte search of an accented word relies on this.
TEST(Text, UpperCaseKeepsTheLengthOfEveryCharacterInUtf8) {
    const auto length = [](char32_t c) { return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4; };
    // Walks every code point up to U+10FFFF. ASSERT stops at the first one whose upper case takes
    // a different number of UTF-8 bytes.
    for (char32_t c = 0; c <= 0x10FFFF; ++c)
        ASSERT_EQ(length(vb::UpperChar(c)), length(c)) << std::hex << static_cast<unsigned>(c);
}

TEST(Text, ALiteralPatternMatchesOnlyItsText) {
    // LikeLiteral wraps each *, ? , [ and # in brackets. Other characters, the quote included,
    // stay as they are.
    EXPECT_EQ(vb::LikeLiteral("Sant'Ana*1?[#"), "Sant'Ana[*]1[?][[][#]");
    for (const char* text : {"9*", "A?B", "[1]", "#3", "ração"}) {
        EXPECT_TRUE(vb::Like(text, vb::LikeLiteral(text))) << text;
        EXPECT_TRUE(vb::Like(std::string(text) + "x", vb::LikeLiteral(text) + "*")) << text;
    }
    // Wrapped in brackets, "*" no longer takes any text, so "9*" does not match "999.01".
    EXPECT_FALSE(vb::Like("999.01", vb::LikeLiteral("9*")));
    EXPECT_FALSE(vb::Like("AXB", vb::LikeLiteral("A?B")));
    EXPECT_FALSE(vb::Like("1", vb::LikeLiteral("[1]")));
}

// Negative counts, a start of 0, an empty Asc argument, a code above 255 and a MidAssign start
// past the end are invalid calls. An unclosed list or a reversed range is a bad pattern.
TEST(Text, BadArgumentsRaiseTheOldErrors) {
    EXPECT_EQ(RaisedError([] { vb::Left("abc", -1); }), vb::err::InvalidProcedureCall);
    EXPECT_EQ(RaisedError([] { vb::Mid("abc", 0); }), vb::err::InvalidProcedureCall);
    EXPECT_EQ(RaisedError([] { vb::InStr(0, "abc", "a"); }), vb::err::InvalidProcedureCall);
    EXPECT_EQ(RaisedError([] { vb::Space(-1); }), vb::err::InvalidProcedureCall);
    EXPECT_EQ(RaisedError([] { vb::Asc(""); }), vb::err::InvalidProcedureCall);
    EXPECT_EQ(RaisedError([] { vb::Chr(256); }), vb::err::InvalidProcedureCall);
    EXPECT_EQ(RaisedError([] {
                  std::string s = "abc";
                  vb::MidAssign(s, 4, "x");
              }),
              vb::err::InvalidProcedureCall);
    EXPECT_EQ(RaisedError([] { vb::Like("a", "[a-"); }), vb::err::InvalidPatternString);
    EXPECT_EQ(RaisedError([] { vb::Like("a", "[z-a]"); }), vb::err::InvalidPatternString);
}

}  // namespace
