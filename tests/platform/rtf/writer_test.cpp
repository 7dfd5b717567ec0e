/*
 * Tests Write and Escape by reading their output back with Parse. A sample covering runs,
 * paragraph settings, a footer and page sizes must round-trip equal, and written bytes must all be
 * ASCII. Faces word processors know keep their names, while the dialogs' face is renamed.
 */
#include "platform/rtf/reader.h"
#include "platform/rtf/writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

rtf::CharFormat Format(std::string font, double size) {
    rtf::CharFormat format;
    format.font = std::move(font);
    format.size = size;
    return format;
}

rtf::Paragraph Aligned(rtf::Alignment alignment, std::vector<rtf::Run> runs) {
    rtf::Paragraph paragraph;
    paragraph.alignment = alignment;
    paragraph.runs = std::move(runs);
    return paragraph;
}

// The sample holds the characters RTF reserves, letters inside and outside Windows-1252, a tab, a
// \v break, and a negative first-line indent. It also has an empty paragraph, a run with the
// default format, and a page with marginBottom unset.
rtf::Document SampleDocument() {
    const rtf::CharFormat arial = Format("Arial", 12);
    rtf::CharFormat bold = arial;
    bold.bold = true;
    // A size of 9.5 checks that half-point sizes survive, since \fs holds half-points (19).
    rtf::CharFormat red = Format("Courier New", 9.5);
    red.italic = true;
    red.underline = true;
    red.color = rtf::Color{200, 10, 0};

    rtf::Paragraph indented = Aligned(rtf::Alignment::Justify, {{"Dose:\t1 × ao dia\vdepois €5 — ok Ω😀", red}});
    indented.tabStops = {720, 2880};
    indented.leftIndent = 360;
    indented.rightIndent = 100;
    indented.firstLineIndent = -180;

    rtf::Document document;
    document.paragraphs = {
        Aligned(rtf::Alignment::Center, {{"Receita de ", arial}, {"Dr. D'Ávila {Jr.}\\", bold}}),
        rtf::Paragraph{},
        indented,
        Aligned(rtf::Alignment::Right, {{"sem fonte", rtf::CharFormat{}}}),
    };
    document.footer = {Aligned(rtf::Alignment::Center, {{"Rodapé", bold}})};
    document.page.paperWidth = 8420;
    document.page.paperHeight = 11907;
    document.page.marginLeft = 898;
    document.page.marginRight = 898;
    document.page.marginTop = 851;
    return document;
}

TEST(RtfWriter, RoundTripsEveryPartOfTheModel) {
    const rtf::Document document = SampleDocument();
    // Equality covers every field, so anything Write leaves out makes this fail.
    EXPECT_EQ(rtf::Parse(rtf::Write(document)), document);
}

TEST(RtfWriter, WritesOnlyAscii) {
    const std::string text = rtf::Write(SampleDocument());
    for (const char c : text) ASSERT_LT(static_cast<unsigned char>(c), 0x80u) << text;
    // Á is byte 0xC1 in Windows-1252, so it goes out as \'c1, and each reserved character gets a
    // backslash.
    EXPECT_NE(text.find("D'\\'c1vila \\{Jr.\\}\\\\"), std::string::npos) << text;
    EXPECT_NE(text.find("\\'80"), std::string::npos) << text;  // € is in Windows-1252
    EXPECT_NE(text.find("\\u937?\\u-10179?\\u-8704?"), std::string::npos) << text;
}

TEST(RtfWriter, RoundTripsAnEmptyDocumentAndPlainText) {
    // Both an empty Document and plain text with a blank middle line must survive the trip.
    EXPECT_EQ(rtf::Parse(rtf::Write(rtf::Document{})), rtf::Document{});
    const auto plain = rtf::FromPlainText("linha 1\r\n\r\nlinha 3", Format("Courier New", 10));
    EXPECT_EQ(rtf::ToPlainText(rtf::Parse(rtf::Write(plain))), "linha 1\r\n\r\nlinha 3");
}

// The dialogs' bitmap face is named as Arial, whose metric face the printer draws it in, so that
// a word processor shows the same face; the faces word processors know keep their names.
TEST(RtfWriter, NamesFacesAsWordProcessorsKnowThem) {
    rtf::Document document;
    document.paragraphs = {Aligned(rtf::Alignment::Left, {{"caixa", Format("MS Sans Serif", 8)},
                                                          {" receita", Format("Courier New", 10)},
                                                          {" painel", Format("microsoft sans serif", 8)}})};
    const rtf::Document read = rtf::Parse(rtf::Write(document));
    std::vector<std::string> faces;
    for (const rtf::Run& run : read.paragraphs.at(0).runs) faces.push_back(run.format.font);
    // MS Sans Serif, matched whatever its case, is written as Arial; Courier New keeps its name.
    EXPECT_EQ(faces, (std::vector<std::string>{"Arial", "Courier New", "Arial"}));
}

TEST(RtfEscape, EscapesTheSpecialCharactersAndKeepsTheRest) {
    struct Case {
        const char* text;
        const char* escaped;
    };
    const Case cases[] = {
        {"Clínica São Francisco", "Clínica São Francisco"}, {"Pet {Shop} \\ Cia", "Pet \\{Shop\\} \\\\ Cia"},
        {"D'Ávila – “Dra.” €", "D'Ávila – “Dra.” €"},  // all in Windows-1252
        {"Ωmega 😀", "\\u937?mega \\u-10179?\\u-8704?"},     {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(rtf::Escape(c.text), c.escaped) << c.text;
}

TEST(RtfEscape, EscapedTextReadsBackUnchanged) {
    const std::string name = "Dr. {Zé} \\ Ωmega";
    // The escaped name, put into a minimal document, reads back as the same UTF-8 text.
    const auto document = rtf::Parse("{\\rtf1 " + rtf::Escape(name) + "}");
    EXPECT_EQ(document.paragraphs[0].Text(), name);
}

}  // namespace
