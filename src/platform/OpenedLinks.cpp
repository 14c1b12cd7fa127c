/*
 * Turns a "file:" link into a local path, and reads the file behind it under a size limit.
 * FileName and Read both go through LocalPath, so they accept the same links; FileName never
 * touches the disk. The start link and the event are function-local statics, made on first use.
 */
#include "platform/OpenedLinks.h"

#include "platform/Storage.h"

#include <filesystem>
#include <system_error>

namespace qx {

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "file:///a/b%20c" and "file:/a/b" name /a/b c and /a/b; a host other than localhost is not ours.
std::optional<std::string> LocalPath(std::string_view link) {
    constexpr std::string_view scheme = "file:";
    if (link.substr(0, scheme.size()) != scheme) return std::nullopt;
    std::string_view rest = link.substr(scheme.size());
    if (rest.substr(0, 2) == "//") {
        rest.remove_prefix(2);
        const size_t slash = rest.find('/');
        const std::string_view host = rest.substr(0, slash);
        if (!host.empty() && host != "localhost") return std::nullopt;
        // With a host but no slash after it there is no path; the empty rest then ends as nothing
        // below.
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash);
    }
    std::string path;
    for (size_t i = 0; i < rest.size(); ++i) {
        // "%20" becomes 2 * 16 + 0 = 32, a space. A percent sign without two hex digits after it
        // stays as it is.
        if (rest[i] == '%' && i + 2 < rest.size() && HexValue(rest[i + 1]) >= 0 &&
            HexValue(rest[i + 2]) >= 0) {
            path += static_cast<char>(HexValue(rest[i + 1]) * 16 + HexValue(rest[i + 2]));
            i += 2;
        } else {
            path += rest[i];
        }
    }
    // "%00" decodes to a zero byte, which would cut the path short in system calls.
    if (path.empty() || path.find('\0') != std::string::npos) return std::nullopt;
    return path;
}

} // namespace

std::string& OpenedLinks::StartLink() {
    static std::string link;
    return link;
}

Event<const std::string&>& OpenedLinks::LinkOpened() {
    static Event<const std::string&> event;
    return event;
}

std::optional<std::string> OpenedLinks::FileName(std::string_view link) {
    return LocalPath(link);
}

std::optional<std::string> OpenedLinks::Read(std::string_view link, size_t maxBytes) {
    const std::optional<std::string> path = LocalPath(link);
    if (!path) return std::nullopt;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(*path, ec)) return std::nullopt;
    // The size is checked before reading, so an oversized file is never loaded.
    const auto size = std::filesystem::file_size(*path, ec);
    if (ec || size > maxBytes) return std::nullopt;
    return Storage::ReadFile(*path);
}

} // namespace qx
