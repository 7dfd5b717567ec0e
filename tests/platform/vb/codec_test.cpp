/*
 * Checks conversion between UTF-8 text and Windows-1252 bytes. Accented text and every byte value
 * survive a round trip, and a character the code page lacks becomes a question mark. Input that is
 * not valid UTF-8 is taken byte for byte as Latin-1. IsUtf8 tells valid input from invalid input
 * wherever the bytes in question sit.
 */
#include "platform/vb/codec.h"

#include <gtest/gtest.h>

namespace {

TEST(Codec, AccentedTextRoundTripsThroughWindows1252) {
    const std::string text = "Ração, cão e pé de moleque — 5€";
    const std::string bytes = vb::EncodeCp1252(text);
    EXPECT_EQ(bytes, "Ra\xE7\xE3o, c\xE3o e p\xE9 de moleque \x97 5\x80");
    EXPECT_EQ(vb::DecodeCp1252(bytes), text);
}

TEST(Codec, EveryByteSurvivesDecodeAndEncode) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(vb::EncodeCp1252(vb::DecodeCp1252(all)), all);
}

TEST(Codec, CharacterOutsideTheCodePageBecomesQuestionMark) { EXPECT_EQ(vb::EncodeCp1252("a\u4E2Db"), "a?b"); }

TEST(Codec, MalformedUtf8IsTakenAsLatin1) { EXPECT_EQ(vb::EncodeCp1252("\xE7\xE3"), "\xE7\xE3"); }

// Well-formed exactly when no byte would be read alone as Latin-1, wherever in a long text.
TEST(Codec, WellFormedUtf8IsToldFromMalformed) {
    // Each valid insertion, placed at every offset of a plain ASCII sentence, must keep the text
    // valid; each malformed one, placed at the start, the end and three offsets between, must make
    // it invalid.
    const std::string run = "Dermatite alergica: coceira intensa, vomito e febre";
    for (const char* inner : {"", "ç", "€", "vômito", "\xF0\x9F\x98\x80"})
        for (std::size_t at = 0; at <= run.size(); ++at)
            EXPECT_TRUE(vb::IsUtf8(run.substr(0, at) + inner + run.substr(at))) << at;
    for (const char* inner : {"\xE9", "\xC3", "\xA9", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x82"})
        for (const std::size_t at : {std::size_t{0}, std::size_t{3}, std::size_t{9}, std::size_t{17}, run.size()})
            EXPECT_FALSE(vb::IsUtf8(run.substr(0, at) + inner + run.substr(at))) << at << " " << inner;
}

}  // namespace
