#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qx {

// Where the game keeps its files, and the one way it writes them.
class Storage {
public:
    // $QUORVEX_DATA, else $XDG_DATA_HOME/quorvex, else ~/.local/share/quorvex. Created on first use.
    static std::filesystem::path DataFolder();
    // Tests point the data folder elsewhere; an empty path goes back to the environment.
    static void OverrideDataFolder(const std::filesystem::path& folder);

    // Writes to a temporary file beside the target, flushes it to the disk and renames it over the
    // target, so a failed or interrupted write leaves the old file whole. Creates missing parent
    // folders. The new file gets `mode` from the start (before umask): 0600 for secrets.
    static bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);
    static bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes, unsigned mode);
    static std::optional<std::string> ReadFile(const std::filesystem::path& path);
};

// Read-only game content: $QUORVEX_CONTENT, else the source tree's content/ folder.
class Content {
public:
    // Valid until the next OverrideRoot.
    static const std::filesystem::path& Root();
    static void OverrideRoot(const std::filesystem::path& folder);
    static std::optional<std::string> ReadText(std::string_view relativePath);
};

} // namespace qx
