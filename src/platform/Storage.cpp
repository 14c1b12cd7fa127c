#include "platform/Storage.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <cstdlib>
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
    return WriteFileAtomic(path, bytes, 0644);
}

bool Storage::WriteFileAtomic(const fs::path& path, std::string_view bytes, unsigned mode) {
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    // One name per write, so two writers of one file never share a temporary.
    static std::atomic<unsigned> serial{0};
    fs::path tmp = path;
    tmp += std::string(".tmp").append(std::to_string(::getpid())).append("-").append(std::to_string(++serial));
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(mode));
    if (fd < 0) {
        Log::Error("Cannot write " + tmp.string());
        return false;
    }
    bool ok = true;
    for (size_t done = 0; ok && done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += static_cast<size_t>(n);
    }
    // On the disk before the name moves: a crash after the rename must not leave an empty file.
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        ::unlink(tmp.c_str());
        Log::Error("Write failed: " + path.string());
        return false;
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        ::unlink(tmp.c_str());
        Log::Error("Cannot replace " + path.string());
        return false;
    }
    // The rename itself is kept once the folder is.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

std::optional<std::string> Storage::ReadFile(const fs::path& path) {
    // Sized once from the file and read straight in: a stream copy grew its buffer step by step and
    // copied the whole again at the end, which a level's music paid for at every start.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    std::string bytes;
    if (::fstat(fd, &st) == 0 && st.st_size > 0) bytes.resize(static_cast<size_t>(st.st_size));
    auto readSome = [fd](char* to, size_t room) {
        for (;;) {
            const ssize_t got = ::read(fd, to, room);
            if (got >= 0 || errno != EINTR) return got;
        }
    };
    size_t have = 0;
    while (have < bytes.size()) {
        const ssize_t got = readSome(bytes.data() + have, bytes.size() - have);
        if (got < 0) return std::nullopt;
        if (got == 0) break;  // shorter than it said
        have += static_cast<size_t>(got);
    }
    bytes.resize(have);
    // Files that say no size (or grew since) are read on to their end.
    char more[4096];
    for (;;) {
        const ssize_t got = readSome(more, sizeof more);
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        bytes.append(more, static_cast<size_t>(got));
    }
    return bytes;
}

const fs::path& Content::Root() {
    if (!ContentOverride().empty()) return ContentOverride();
    // Looked up per template and sprite: read the environment once.
    static const fs::path fromEnvironment = [] {
        const char* c = std::getenv("QUORVEX_CONTENT");
        if (c && *c) return fs::path(c);
        // An installed game finds its content beside it when the build tree is gone.
        std::error_code ec;
        const fs::path installed =
            fs::read_symlink("/proc/self/exe", ec).parent_path() / ".." / "share" / "quorvex" / "content";
        if (!fs::exists(QX_CONTENT_DIR, ec) && fs::exists(installed, ec)) return installed.lexically_normal();
        return fs::path(QX_CONTENT_DIR);
    }();
    return fromEnvironment;
}

void Content::OverrideRoot(const fs::path& folder) { ContentOverride() = folder; }

std::optional<std::string> Content::ReadText(std::string_view relativePath) {
    return Storage::ReadFile(Root() / fs::path(std::string(relativePath)));
}

} // namespace qx
