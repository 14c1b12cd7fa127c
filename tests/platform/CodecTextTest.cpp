/*
 * Checks how bytes become UTF-8 text. DecodeUtf8 keeps valid sequences and puts U+FFFD in place of
 * broken ones, while DecodeWithBom first picks the encoding from a leading byte order mark and
 * removes it. Text without a mark is read as UTF-8.
 */
#include "platform/codecs/TextEncoding.h"

#include <gtest/gtest.h>

#include <string>

using qx::AsBytes;
using qx::TextEncoding;

namespace {
const std::string R = "\xEF\xBF\xBD"; // U+FFFD
}

TEST(CodecText, Utf8IsKeptAndBrokenSequencesReplaced) {
    // A broken start of a valid sequence gives one replacement: E2 80 before 'b' becomes a single
    // U+FFFD and the 'b' survives. Bytes that can never form a valid sequence are replaced one by
    // one, so C0 AF gives two.
    const struct {
        std::string in, out;
    } cases[] = {
        {"plain ‖¥✉ Привет 😀", "plain ‖¥✉ Привет 😀"},
        {"\xC3", R},
        {std::string(19, 'a') + "\xC3" + std::string(9, 'b') + "Ж",
         std::string(19, 'a') + R + std::string(9, 'b') + "Ж"},
        {"a\xE2\x80\x62", "a" + R + "b"},
        {"\xF0\x9F\x98", R},                 // truncated four-byte sequence: one replacement
        {"\xC0\xAF", R + R},                 // overlong form
        {"\xED\xA0\x80", R + R + R},         // encoded surrogate
        {"\xF4\x90\x80\x80", R + R + R + R}, // above U+10FFFF
        {"\xFF\xFE\x78", R + R + "x"},
        {"\xEF\xBB\xBF\x61", "\xEF\xBB\xBF\x61"}, // no BOM handling here
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextEncoding::DecodeUtf8(AsBytes(c.in)), c.out) << c.in;
}

TEST(CodecText, ByteOrderMarkPicksEncodingAndIsDropped) {
    using namespace std::string_literals;
    // The s suffix keeps embedded zero bytes, which would otherwise end the string. FF FE also
    // begins the UTF-32 mark FF FE 00 00, so the longer mark must win. The pair D83D DE00 joins to
    // U+1F600.
    const struct {
        const char* what;
        std::string in, out;
    } cases[] = {
        {"utf-8", "\xEF\xBB\xBF\x32;Жук‖", "2;Жук‖"},
        {"utf-16 le", "\xFF\xFE\x32\0;\0\x16\x04=\xD8\0\xDE"s, "2;Ж😀"},
        {"utf-16 be", "\xFE\xFF\0\x32\0;\x04\x16\xD8=\xDE\0"s, "2;Ж😀"},
        {"utf-16 lone surrogate, odd byte", "\xFF\xFE\0\xD8x\0z"s, R + "x" + R},
        {"utf-32 le", "\xFF\xFE\0\0\x32\0\0\0\x16\x04\0\0\0\xF6\x01\0"s, "2Ж😀"},
        {"utf-32 be", "\0\0\xFE\xFF\0\0\0\x32\0\0\x04\x16\0\x01\xF6\0"s, "2Ж😀"},
        {"no mark", "2;1;", "2;1;"},
        {"empty", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextEncoding::DecodeWithBom(AsBytes(c.in)), c.out) << c.what;
}
