/*
 * Compares Md5Hex with known digests in lowercase hex, from empty input up to 80 bytes, which is
 * more than one 64-byte MD5 block.
 */
#include "platform/codecs/Md5.h"

#include <gtest/gtest.h>

#include <string>

TEST(Md5Hex, KnownDigests) {
    struct Case {
        // A std::string keeps its length, so the case with a zero byte stays 3 bytes long.
        std::string input;
        const char* hex;
    };
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        // Embedded zero byte: the whole view is hashed, not a C string.
        {std::string("a\0b", 3), "70350f6027bce3713f6b76473084309b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(qx::Md5Hex(c.input), c.hex);
    }
}
