/*
 * Tests the RTF reader through Parse, LooksLikeRtf, ToPlainText and FromPlainText, checking the
 * Document it builds: paragraphs made of runs that each carry a character format, a separate
 * footer list, and page settings. Each test feeds literal RTF and compares paragraph text,
 * alignment, indents, tab stops and run formats. The damaged-input cases only require a best
 * reading that keeps at least one paragraph.
 */
#include "platform/rtf/reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using rtf::Alignment;
using rtf::Parse;

TEST(RtfReader, ReadsFormattingFontsAndColours) {
    const rtf::Document document = Parse(
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\fmodern Courier New;}}"
        "{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
        "\\pard\\qc\\f1\\fs20 plain \\b bold\\b0  \\i\\ul it\\ulnone\\i0  \\cf1 red\\cf0\\par\r\n"
        "\\pard\\qr\\li720\\tx1440 right\\tab tabbed}");
    // "\par" ends the first paragraph and the closing brace ends the second, so there are exactly
    // two paragraphs.
    ASSERT_EQ(document.paragraphs.size(), 2u);
    const auto& first = document.paragraphs[0];
    EXPECT_EQ(first.alignment, Alignment::Center);
    EXPECT_EQ(first.Text(), "plain bold it red");
    // Each format change starts a new run, giving six: "plain ", "bold", the space after \b0,
    // "it", the space after \i0, and "red". Of each pair of spaces, the first is eaten as the
    // control word's delimiter.
    ASSERT_EQ(first.runs.size(), 6u);
    EXPECT_EQ(first.runs[0].format.font, "Courier New");
    // \fs counts half-points, so \fs20 reads as size 10.
    EXPECT_EQ(first.runs[0].format.size, 10);
    EXPECT_TRUE(first.runs[1].format.bold);
    EXPECT_TRUE(first.runs[3].format.italic);
    EXPECT_TRUE(first.runs[3].format.underline);
    ASSERT_TRUE(first.runs[5].format.color.has_value());
    EXPECT_EQ(*first.runs[5].format.color, (rtf::Color{255, 0, 0}));

    // \pard resets paragraph settings but not character ones, so the second paragraph keeps
    // Courier New from \f1, while the earlier \cf0 has already turned the colour off.
    const auto& second = document.paragraphs[1];
    EXPECT_EQ(second.alignment, Alignment::Right);
    EXPECT_EQ(second.leftIndent, 720);
    // Indents and tab stops stay in twips as written.
    EXPECT_EQ(second.tabStops, std::vector<int>{1440});
    EXPECT_EQ(second.Text(), "right\ttabbed");
    EXPECT_EQ(second.runs[0].format.font, "Courier New");
    EXPECT_FALSE(second.runs[0].format.color.has_value());
}

TEST(RtfReader, PlainResetsToTheDefaultFont) {
    // \deff1 makes font 1 the default, so \plain moves b from Arial back to Times New Roman.
    const auto document = Parse("{\\rtf1\\deff1{\\fonttbl{\\f0 Arial;}{\\f1 Times New Roman;}}\\f0 a\\plain b}");
    ASSERT_EQ(document.paragraphs[0].runs.size(), 2u);
    EXPECT_EQ(document.paragraphs[0].runs[0].format.font, "Arial");
    EXPECT_EQ(document.paragraphs[0].runs[1].format.font, "Times New Roman");
}

TEST(RtfReader, DecodesCharacters) {
    struct Case {
        std::string rtf;
        std::string text;
    };
    const Case cases[] = {
        {"{\\rtf1 Ra\\'e7\\'e3o}", "Ração"},         // Windows-1252 escapes
        {"{\\rtf1 \\'80 \\'93x\\'94}", "€ “x”"},     // the 0x80-0x9F range
        {"{\\rtf1 \\u8364?}", "€"},                  // \u with its fallback dropped
        {"{\\rtf1\\uc2 \\u8364\\'80\\'80x}", "€x"},  // two fallback characters
        {"{\\rtf1\\uc0 \\u233 x}", "éx"},
        {"{\\rtf1 \\u-3913?}", "\xEF\x82\xB7"},                // negative: U+F0B7
        {"{\\rtf1 \\u-10179?\\u-8704?}", "\xF0\x9F\x98\x80"},  // surrogate pair
        {"{\\rtf1 a\\{b\\}c\\\\d}", "a{b}c\\d"},
        {"{\\rtf1 a\\~b\\-c\\emdash}",
         "a\xC2\xA0"
         "bc\xE2\x80\x94"},
        {"{\\rtf1 ação}", "ação"},        // raw UTF-8 in memory
        {"{\\rtf1 a\xE7\xE3o}", "ação"},  // raw Windows-1252 bytes
        {"{\\rtf1 line\\line two}", "line\vtwo"},
        {"{\\rtf1 a\r\nb}", "ab"},  // raw line ends mean nothing
    };
    // No case holds \par, so each must give exactly one paragraph.
    for (const Case& c : cases) {
        const auto document = Parse(c.rtf);
        ASSERT_EQ(document.paragraphs.size(), 1u) << c.rtf;
        EXPECT_EQ(document.paragraphs[0].Text(), c.text) << c.rtf;
    }
}

TEST(RtfReader, SkipsDestinationsThatAreNotText) {
    // Only the field's fldrslt shows. \bin3, after its delimiting space, skips the three raw bytes
    // "{}}", so B follows A and the last brace closes the document.
    const auto document = Parse(
        "{\\rtf1{\\*\\generator Writer 1.0;}{\\stylesheet{\\s1 Normal;}}{\\info{\\title T}}"
        "{\\*\\unknownthing hidden {nested} text}{\\pict\\wmetafile8 0a0b0c}"
        "{\\header head}{\\field{\\*\\fldinst{\\\\import c:\\\\x.bmp}}{\\fldrslt shown}}"
        "A\\bin3 {}}B}");
    EXPECT_EQ(document.paragraphs[0].Text(), "shownAB");
}

TEST(RtfReader, KeepsTheFooterApart) {
    const auto document = Parse(
        "{\\rtf1\\paperw11906\\paperh16840\\margl1797\\margt567\r\n"
        "{\\footer\\pard\\qc\\plain\\fs20\\b\\qc Rua A, 1\\plain\\par }\r\n"
        "body}");
    // Footer paragraphs go to document.footer, and the footer's \qc and \b do not reach the body,
    // which stays left aligned.
    ASSERT_EQ(document.footer.size(), 1u);
    EXPECT_EQ(document.footer[0].Text(), "Rua A, 1");
    EXPECT_EQ(document.footer[0].alignment, Alignment::Center);
    EXPECT_TRUE(document.footer[0].runs[0].format.bold);
    EXPECT_EQ(document.paragraphs[0].Text(), "body");
    EXPECT_EQ(document.paragraphs[0].alignment, Alignment::Left);
    EXPECT_EQ(document.page.paperWidth, 11906);
    EXPECT_EQ(document.page.paperHeight, 16840);
    EXPECT_EQ(document.page.marginLeft, 1797);
    // Page values missing from the text stay unset rather than becoming zero.
    EXPECT_FALSE(document.page.marginBottom.has_value());
}

// A document written by the shared document services: a letterhead and a box's own RTF
// embedded as groups, fonts used but never declared.
TEST(RtfReader, ReadsEmbeddedDocumentsAsGroups) {
    // The nested {\rtf1 ...} group is read as ordinary content, and its own font table still
    // applies. \fs36 gives size 18, and "\pard\par" gives the empty paragraph at index 1.
    const auto document = Parse(
        "{\\rtf1\r\n\\pard\\plain \\s1\\f3\\fs36\\b\\qc Cl\\'ednica\r\n\\par\r\n"
        "\\pard\\par \\s1\\qr\r\nCampinas, 1 de mar\\'e7o de 2024\\par\r\n\\s1\\ql\\par\r\n"
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\pard\\plain\\f0\\fs24 Tomar \\b 1\\b0  comprimido\\par}\r\n}");
    const auto& paragraphs = document.paragraphs;
    ASSERT_GE(paragraphs.size(), 5u);
    EXPECT_EQ(paragraphs[0].Text(), "Clínica");
    EXPECT_EQ(paragraphs[0].alignment, Alignment::Center);
    EXPECT_EQ(paragraphs[0].runs[0].format.size, 18);
    EXPECT_EQ(paragraphs[1].Text(), "");
    EXPECT_EQ(paragraphs[2].Text(), "Campinas, 1 de março de 2024");
    EXPECT_EQ(paragraphs[2].alignment, Alignment::Right);
    // "\s1\ql\par" gives the left-aligned paragraph at index 3.
    EXPECT_EQ(paragraphs[3].alignment, Alignment::Left);
    EXPECT_EQ(paragraphs[4].Text(), "Tomar 1 comprimido");
    EXPECT_EQ(paragraphs[4].runs[1].format.font, "Arial");
    EXPECT_TRUE(paragraphs[4].runs[1].format.bold);
}

TEST(RtfReader, RefusesTextThatIsNotRtf) {
    // Blanks and line ends before "{\rtf" are allowed. Every text LooksLikeRtf refuses makes Parse
    // throw ParseError instead of reading it.
    EXPECT_TRUE(rtf::LooksLikeRtf("  \r\n{\\rtf1 x}"));
    for (const char* text : {"", "plain text", "{\\rt", "rtf1 {\\rtf1}"}) {
        EXPECT_FALSE(rtf::LooksLikeRtf(text)) << text;
        EXPECT_THROW(Parse(text), rtf::ParseError) << text;
    }
}

// Broken files: each gets a best reading, without a crash or a hang.
TEST(RtfReader, DamagedInputGetsTheBestReading) {
    struct Case {
        const char* name;
        std::string rtf;
        std::string text;  // of the whole document, paragraphs joined by CR LF
    };
    // Both texts nest a hundred thousand groups, one closed and one never closed; the expected
    // "ab" shows the text inside the deepest groups is not kept.
    const std::string deep = "{\\rtf1 a" + std::string(100000, '{') + "hidden" + std::string(100000, '}') + "b}";
    const std::string unclosed = "{\\rtf1 a" + std::string(100000, '{') + "x";
    const Case cases[] = {
        {"truncated", "{\\rtf1 {\\b bold", "bold"},
        {"truncated in a word", "{\\rtf1 abc\\pa", "abc"},
        {"truncated in an escape", "{\\rtf1 abc\\'e", "abc"},
        {"half an escape", "{\\rtf1 a\\'4 b}", "a b"},
        {"truncated after a backslash", "{\\rtf1 abc\\", "abc"},
        {"text after the end", "{\\rtf1 abc}def{\\b ghi}", "abc"},
        {"extra closing braces", "{\\rtf1 {a}}}}b", "a"},
        {"huge numbers", "{\\rtf1\\fs99999999999999999999 a\\li-99999999999999 b\\u99999999999 c}", "ab\xEF\xBF\xBD"},
        {"huge colour components", "{\\rtf1{\\colortbl;\\red99999\\green-5\\blue300;}\\cf1 x\\cf99999 y}", "xy"},
        {"huge fallback count", "{\\rtf1{\\uc999999999 \\u233 abc}d}", "éd"},
        {"binary longer than the file", "{\\rtf1 a\\bin999999999 xyz}", "a"},
        {"negative binary length", "{\\rtf1 a\\bin-5 b}", "ab"},
        {"bad hex escape", "{\\rtf1 a\\'zz b}", "azz b"},
        {"unpaired surrogate", "{\\rtf1 \\u-10179?x}", "x"},
        {"control word of a thousand letters", "{\\rtf1 " + std::string("\\") + std::string(1000, 'a') + " z}", "z"},
        {"deep nesting", deep, "ab"},
        {"deep nesting never closed", unclosed, "a"},
        {"starred group never closed", "{\\rtf1 a{\\*\\x b", "a"},
        {"nul and control bytes", std::string("{\\rtf1 a\0\x01\x1f b}", 14), "a b"},
        {"font table without semicolons", "{\\rtf1{\\fonttbl{\\f0 Arial}}\\f0 x}", "x"},
        {"stray font numbers", "{\\rtf1{\\fonttbl{\\f-7 A;}}\\f99999999999 x}", "x"},
        // The inner footer empties the footer while the outer one still writes to it.
        {"footer inside the font table", "{\\rtf1\\footer a{\\fonttbl{\\footer};}b\\par c}", ""},
    };
    for (const Case& c : cases) {
        rtf::Document document;
        // The document is assigned inside the macro so that it stays declared for the checks
        // below.
        ASSERT_NO_THROW(document = Parse(c.rtf)) << c.name;
        EXPECT_EQ(rtf::ToPlainText(document), c.text) << c.name;
        // Even when no text survives, as in the footer case, the body keeps at least one
        // paragraph.
        EXPECT_FALSE(document.paragraphs.empty()) << c.name;
    }
}

// The inputs the fuzz target failed on once (fuzz/regression/rtf).
TEST(RtfReader, FuzzRegressionInputsRead) {
    // Every file under the rtf folder of QUORVAL_FUZZ_REGRESSION is read as raw bytes; only the
    // absence of an exception is checked, not the text.
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(QUORVAL_FUZZ_REGRESSION) / "rtf")) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        EXPECT_NO_THROW(Parse(text)) << entry.path();
    }
}

TEST(RtfReader, HoldsDamagedNumbersInRange) {
    const auto document = Parse("{\\rtf1\\fs99999999999 a\\fs-4 b\\fs0 c}");
    ASSERT_EQ(document.paragraphs[0].runs.size(), 1u);
    // The three letters end with equal formats, so they merge into one run, and its size is held
    // at 1638 though \fs asked for far more.
    EXPECT_EQ(document.paragraphs[0].runs[0].format.size, 1638);
}

TEST(RtfPlainText, JoinsParagraphsWithCrLf) {
    // \line turns into CR LF in plain text just as \par does, and the empty paragraph after the
    // final \par adds the trailing CR LF.
    const auto document = Parse("{\\rtf1 one\\par two\\line three\\par}");
    EXPECT_EQ(rtf::ToPlainText(document), "one\r\ntwo\r\nthree\r\n");
}

TEST(RtfPlainText, SplitsLinesIntoParagraphs) {
    rtf::CharFormat courier;
    courier.font = "Courier New";
    courier.size = 10;
    // CR LF, LF and a lone CR each end a line, so "a\r\nb\nc\r\r\n" gives a, b, c, an empty line
    // after the lone CR and an empty one after the final CR LF: five paragraphs.
    const auto document = rtf::FromPlainText("a\r\nb\nc\r\r\n", courier);
    ASSERT_EQ(document.paragraphs.size(), 5u);
    EXPECT_EQ(document.paragraphs[2].runs[0].format, courier);
    // An empty line has no runs at all, rather than one empty run.
    EXPECT_TRUE(document.paragraphs[3].runs.empty());
    // Joining five paragraphs gives four CR LF, so the last empty paragraph adds no text of its
    // own.
    EXPECT_EQ(rtf::ToPlainText(document), "a\r\nb\r\nc\r\n\r\n");
}

}  // namespace
