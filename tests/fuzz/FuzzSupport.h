#pragma once
// What every harness shares: a quiet log, a private data folder, and a check that stops the run.
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Storage.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

namespace fuzz {

// Called once per process: log lines would cost more than the inputs, and preferences and maps go to
// a folder of this run's own.
inline const std::filesystem::path& Setup() {
    struct Folder {
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("qx-fuzz-" + std::to_string(::getpid()));
        Folder() {
            qx::Log::SetQuiet(true);
            std::filesystem::create_directories(path);
            qx::Storage::OverrideDataFolder(path);
            qx::PlayerPrefs::Reload();
        }
        ~Folder() {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    };
    static const Folder folder;
    return folder.path;
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A broken promise of the code under test: the fuzzer reports it like a crash.
inline void Require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

} // namespace fuzz
