#pragma once
#include <string>
#include <string_view>

namespace qx {

// MD5 of the bytes as 32 lower-case hex digits. Map content hashes are compared as these texts,
// so every client must produce exactly this form.
std::string Md5Hex(std::string_view bytes);

} // namespace qx
