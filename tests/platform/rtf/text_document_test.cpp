/*
 * Tests the bridge between an RTF Document and a Qt QTextDocument: FillTextDocument writes
 * paragraphs as blocks, FromTextDocument reads them back, and the round trip must give an equal
 * Document.
 */
#include "platform/rtf/text_document.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <memory>

namespace {

class RtfTextDocument : public testing::Test {
protected:
    // QTextDocument needs a QGuiApplication. One is made once for the suite, only if none exists,
    // and its arguments are statics so they stay valid as long as the application does.
    static void SetUpTestSuite() {
        if (QGuiApplication::instance() == nullptr) {
            static int argc = 1;
            static char name[] = "test_platform_rtf";
            static char* argv[] = {name, nullptr};
            static QGuiApplication app(argc, argv);
        }
    }
};

TEST_F(RtfTextDocument, RoundTripsThroughQt) {
    rtf::CharFormat arial;
    arial.font = "Arial";
    rtf::CharFormat styled;
    styled.font = "Courier New";
    styled.size = 9.5;
    styled.bold = styled.italic = styled.underline = true;
    styled.color = rtf::Color{0, 128, 255};

    rtf::Document document;
    document.paragraphs.resize(3);
    document.paragraphs[0].runs = {{"Título", arial}};
    document.paragraphs[0].alignment = rtf::Alignment::Center;
    document.paragraphs[1].runs = {{"a\tb", arial}, {"forte\vquebra", styled}};
    document.paragraphs[1].alignment = rtf::Alignment::Justify;
    document.paragraphs[1].tabStops = {1440};
    document.paragraphs[1].leftIndent = 720;
    document.paragraphs[1].firstLineIndent = 360;
    document.paragraphs[2].alignment = rtf::Alignment::Right;
    QTextDocument qt;
    rtf::FillTextDocument(document, qt);
    EXPECT_EQ(qt.blockCount(), 3);
    // Qt's raw text ends each block with U+2029 and shows the \v break as U+2028; the third, empty
    // paragraph adds no characters.
    EXPECT_EQ(qt.toRawText().toStdString(), "Título\u2029a\tbforte\u2028quebra\u2029");
    EXPECT_EQ(rtf::FromTextDocument(qt), document);
}

TEST_F(RtfTextDocument, EmptyDocumentHasOneParagraph) {
    QTextDocument qt;
    rtf::FillTextDocument(rtf::Document{}, qt);
    // A QTextDocument keeps one block even when empty, so an empty Document reads back with one
    // paragraph.
    EXPECT_EQ(rtf::FromTextDocument(qt).paragraphs.size(), 1u);
}

}  // namespace
