/*
 * Checks the text codec, which packs data as raw deflate in Base64, and the gzip codec beside it.
 * Shared sample texts go through both round trips, while fixed inputs made elsewhere show that
 * decoding does not depend on this encoder. Input in the wrong format has to throw CodecError.
 */
#include "foundation/MyFileManager.h"

#include "platform/codecs/Base64.h"
#include "platform/codecs/Deflate.h"

#include <gtest/gtest.h>

#include <string>

using qx::CodecError;

namespace {

// Covers empty text, a plain record, multi-byte characters, and a run of 70000 letters, longer
// than the 65535 bytes one stored deflate block can hold.
const std::string kTexts[] = {
    "",
    "2;1;0;336699FF;20;;;;;1;0;",
    "‖¥✉ — Привет, мир! ЁЖЩ ‖‖ ¥¥",
    std::string(70000, 'A') + "✉",
};

qx::Bytes FromHex(std::string_view hex) {
    qx::Bytes out;
    // Reads two digits per byte; a single digit left at the end would be dropped.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return out;
}

} // namespace

TEST(MyFileManagerCodec, EmptyTextIsAnEmptyDeflateStream) {
    EXPECT_EQ(MyFileManager::Compress(std::string_view()), "AwA=");
    EXPECT_EQ(MyFileManager::Decompress("AwA="), "");
}

TEST(MyFileManagerCodec, DeflateTextRoundTrip) {
    for (const std::string& s : kTexts) {
        const std::string packed = MyFileManager::Compress(s);
        // The packed text must be one line in the standard Base64 alphabet, without the "-" and
        // "_" of the URL variant.
        EXPECT_EQ(packed.find_first_of("\r\n-_"), std::string::npos);
        EXPECT_EQ(MyFileManager::Decompress(packed), s);
        const qx::Bytes bytes = MyFileManager::DecompressToBytes(packed);
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), s);
    }
    // These bytes include zero, a line break and values that are not UTF-8, so they survive only
    // if nothing on the way treats them as text.
    const qx::Bytes binary = {0, 255, 1, 254, 0x80, 0x0d, 0x0a};
    EXPECT_EQ(MyFileManager::DecompressToBytes(MyFileManager::Compress(qx::ByteView(binary))), binary);
}

TEST(MyFileManagerCodec, DecompressAcceptsAnyRawDeflate) {
    const std::string cyr = "Привет ‖¥✉ Привет ‖¥✉ Привет ‖¥✉ Привет ‖¥✉ ";
    const struct {
        const char* what;
        std::string text, plain;
    } cases[] = {
        {"hand-made stored block", "AQUA+v9oZWxsbw==", "hello"},
        {"another program, level 9", "uzD/YsOFHRc2Xdh6sUnhUcO0Q0sfzelUuECxKAA=", cyr},
        {"with line breaks", "uzD/YsOFHRc2Xdh6\r\nsUnhUcO0Q0sfzelUuECxKAA=\n", cyr},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MyFileManager::Decompress(c.text), c.plain) << c.what;
    // The level changes how the data is packed, not the stream format, so every level has to
    // decode alike.
    for (int level = 0; level <= 9; ++level) {
        const std::string text = qx::Base64::Encode(qx::Deflate::CompressRaw(qx::AsBytes(kTexts[2]), level));
        EXPECT_EQ(MyFileManager::Decompress(text), kTexts[2]) << level;
    }
}

TEST(MyFileManagerCodec, DecompressRejectsWhatIsNotBase64Deflate) {
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"zlib-wrapped", "eJzLSM3JyQcABiwCFQ=="},
        {"not base64", "qxSkin1AwA="},
        {"bad padding", "AwA"},
        {"base64 of plain text", "aGVsbG8="},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        EXPECT_THROW(MyFileManager::Decompress(c.text), CodecError) << c.what;
        EXPECT_THROW(MyFileManager::DecompressToBytes(c.text), CodecError) << c.what;
    }
}

TEST(MyFileManagerCodec, DecompressedTextIsValidUtf8) {
    // 0xD0 announces a second byte, but 'b' cannot be one. The lone 0xD0 becomes U+FFFD and the
    // 'b' stays. It is spelled \x62 in the expected text because a plain b would be read as part
    // of the \xBD escape.
    const qx::Bytes broken = {'a', 0xD0, 'b'}; // a cut Cyrillic letter
    EXPECT_EQ(MyFileManager::Decompress(MyFileManager::Compress(qx::ByteView(broken))), "a\xEF\xBF\xBD\x62");
}

TEST(MyFileManagerCodec, GZipRoundTripAndForeignMember) {
    for (const std::string& s : kTexts) {
        const qx::Bytes z = MyFileManager::Zip(s);
        // Stops the test here on a shorter result, since the next lines index the two bytes that
        // open every gzip member.
        ASSERT_GE(z.size(), 2u);
        EXPECT_EQ(z[0], 0x1F);
        EXPECT_EQ(z[1], 0x8B);
        EXPECT_EQ(MyFileManager::Unzip(z), s);
    }
    // Written by another program.
    EXPECT_EQ(
        MyFileManager::Unzip(FromHex("1f8b0800000000000203bbb0ebc2868b0d179b2e6c5078d4304d2137b10000f85b157d"
                                     "12000000")),
        "карта ‖ map");
    const std::string plain = "2;1;1;FFFFFFFF;15;;;;;1;0;";
    // Neither plain text nor a bare deflate stream carries the gzip header, so Unzip must refuse
    // both.
    EXPECT_THROW(MyFileManager::Unzip(qx::AsBytes(plain)), CodecError);
    EXPECT_THROW(MyFileManager::Unzip(qx::Deflate::CompressRaw(qx::AsBytes(plain))), CodecError);
}
