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

TEST(Codec, CharacterOutsideTheCodePageBecomesQuestionMark) {
    EXPECT_EQ(vb::EncodeCp1252("a\u4E2Db"), "a?b");
}

TEST(Codec, MalformedUtf8IsTakenAsLatin1) {
    EXPECT_EQ(vb::EncodeCp1252("\xE7\xE3"), "\xE7\xE3");
}

}  // namespace
