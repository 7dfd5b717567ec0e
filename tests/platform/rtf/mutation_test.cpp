#include "platform/rtf/reader.h"
#include "platform/rtf/writer.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// A document with most of what the reader handles, to be broken at random.
const std::string kSeed =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\fmodern Courier New;}}"
    "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
    "{\\*\\generator Msftedit 5.41;}\\viewkind4\\uc1\\paperw11906\\paperh16840\\margl1797\r\n"
    "{\\footer\\pard\\qc\\plain\\fs20\\b Rodap\\'e9\\par}"
    "\\pard\\qc\\f0\\fs24\\b Cl\\'ednica\\b0\\par\r\n"
    "\\pard\\li720\\fi-360\\tx1440\\f1\\fs20\\cf1 a\\tab b\\line c \\u8364? \\u-10179?\\u-8704?\\par\r\n"
    "{\\field{\\*\\fldinst{HYPERLINK x}}{\\fldrslt{\\ul link}}}{\\pict\\wmetafile8 0a0b}\\bin2 {}"
    "\\pard\\qr\\i\\ul it\\'e1lico\\~\\{\\}\\\\\\emdash\\par}";

// Every damaged text reads without a crash, and what was read writes out and reads back the
// same: the writer can hold anything the reader makes.
TEST(RtfMutation, DamagedDocumentsReadAndRoundTrip) {
    std::mt19937 random(20240501);
    const std::string alphabet = "{}\\;'0123456789abcdefuz -\r\n\x80\xe9\xc3";
    for (int round = 0; round < 3000; ++round) {
        std::string text = kSeed;
        const int edits = 1 + static_cast<int>(random() % 8);
        for (int edit = 0; edit < edits && !text.empty(); ++edit) {
            const std::size_t at = random() % text.size();
            switch (random() % 4) {
            case 0: text.erase(at, 1 + random() % 6); break;
            case 1: text.insert(at, 1, alphabet[random() % alphabet.size()]); break;
            case 2: text[at] = alphabet[random() % alphabet.size()]; break;
            case 3: text.resize(at); break;
            }
        }
        if (!rtf::LooksLikeRtf(text)) continue;
        rtf::Document document;
        ASSERT_NO_THROW(document = rtf::Parse(text)) << text;
        ASSERT_EQ(rtf::Parse(rtf::Write(document)), document) << text;
    }
}

}  // namespace
