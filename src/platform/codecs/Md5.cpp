/*
 * Hashes the bytes with OpenSSL and writes the 16-byte digest as text, high nibble first: 0xA5
 * becomes "a5".
 */
#include "platform/codecs/Md5.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace qx {

std::string Md5Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // OpenSSL can refuse MD5, for example in FIPS mode, so this failure can really happen.
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr) != 1 || length != 16)
        throw std::runtime_error("MD5 digest failed");
    static constexpr char hex[] = "0123456789abcdef";
    std::string out(32, '0');
    for (unsigned int i = 0; i < length; ++i) {
        out[2 * i] = hex[digest[i] >> 4];
        out[2 * i + 1] = hex[digest[i] & 15];
    }
    return out;
}

} // namespace qx
