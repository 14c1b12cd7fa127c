/*
 * Pins down Base64 text in both directions: known pairs, output without line breaks, tolerated
 * white space, rejected input and the size limit. Malformed text and output over the limit must
 * both surface as CodecError.
 */
#include "platform/codecs/Base64.h"

#include <gtest/gtest.h>

#include <string>

using qx::AsBytes;
using qx::Base64;
using qx::Bytes;
using qx::CodecError;

namespace {
std::string AsString(const Bytes& b) {
    return std::string(b.begin(), b.end());
}
} // namespace

TEST(CodecBase64, StandardVectors) {
    const struct {
        std::string plain, encoded;
    } cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xFB\xFF\xBF", "+/+/"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Base64::Encode(AsBytes(c.plain)), c.encoded);
        EXPECT_EQ(AsString(Base64::Decode(c.encoded)), c.plain) << c.encoded;
    }
}

TEST(CodecBase64, LongDataStaysOnOneLine) {
    Bytes all(3000);
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i] = static_cast<std::uint8_t>(i * 7);
    // 3000 bytes are 1000 groups of three, each giving four characters, so the text is 4000 long
    // and needs no padding.
    const std::string text = Base64::Encode(all);
    EXPECT_EQ(text.size(), 4000u);
    EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
    EXPECT_EQ(Base64::Decode(text), all);
}

TEST(CodecBase64, WhiteSpaceIsSkipped) {
    EXPECT_EQ(AsString(Base64::Decode("Zm9v\r\nYmFy\n")), "foobar");
    EXPECT_EQ(AsString(Base64::Decode(" Zm 8= ")), "fo");
}

// Covers missing, misplaced and excess padding, data after padding, and characters outside the
// standard alphabet, such as the URL-style '-' and '_'.
TEST(CodecBase64, RejectsInvalidText) {
    for (const char* text : {"Zg=", "Zm9", "Z===", "====", "=Zg=", "Zg==Zg==", "Zm9v!", "Zm-_", "Zm9\x80"})
        EXPECT_THROW(Base64::Decode(text), CodecError) << text;
}

TEST(CodecBase64, OutputIsCapped) {
    // The limit counts decoded bytes and is inclusive: eight characters give six bytes, which pass
    // at 6 and throw at 5.
    EXPECT_EQ(Base64::Decode("Zm9vYmFy", 6).size(), 6u);
    EXPECT_THROW(Base64::Decode("Zm9vYmFy", 5), CodecError);
}
