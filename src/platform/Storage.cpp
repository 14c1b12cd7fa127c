#include "platform/Storage.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>
#include <unistd.h>

#include "platform/Log.h"

namespace fs = std::filesystem;

namespace qx {

namespace {
fs::path& DataOverride() {
    static fs::path p;
    return p;
}
fs::path& ContentOverride() {
    static fs::path p;
    return p;
}
} // namespace

fs::path Storage::DataFolder() {
    fs::path folder;
    if (!DataOverride().empty()) {
        folder = DataOverride();
    } else if (const char* d = std::getenv("QUORVEX_DATA"); d && *d) {
        folder = d;
    } else if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) {
        folder = fs::path(x) / "quorvex";
    } else if (const char* h = std::getenv("HOME"); h && *h) {
        folder = fs::path(h) / ".local" / "share" / "quorvex";
    } else {
        folder = fs::current_path() / "quorvex-data";
    }
    std::error_code ec;
    fs::create_directories(folder, ec);
    return folder;
}

void Storage::OverrideDataFolder(const fs::path& folder) { DataOverride() = folder; }

bool Storage::WriteFileAtomic(const fs::path& path, std::string_view bytes) {
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    fs::path tmp = path;
    tmp += ".tmp" + std::to_string(::getpid());
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) {
            Log::Error("Cannot write " + tmp.string());
            return false;
        }
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            out.close();
            fs::remove(tmp, ec);
            Log::Error("Write failed: " + path.string());
            return false;
        }
    }
    fs::rename(tmp, path, ec);
    if (ec) {
        fs::remove(tmp, ec);
        Log::Error("Cannot replace " + path.string());
        return false;
    }
    return true;
}

std::optional<std::string> Storage::ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

fs::path Content::Root() {
    if (!ContentOverride().empty()) return ContentOverride();
    // Looked up per template and sprite: read the environment once.
    static const fs::path fromEnvironment = [] {
        const char* c = std::getenv("QUORVEX_CONTENT");
        return c && *c ? fs::path(c) : fs::path(QX_CONTENT_DIR);
    }();
    return fromEnvironment;
}

void Content::OverrideRoot(const fs::path& folder) { ContentOverride() = folder; }

std::optional<std::string> Content::ReadText(std::string_view relativePath) {
    return Storage::ReadFile(Root() / fs::path(std::string(relativePath)));
}

} // namespace qx
