/*
 * Does the file work behind the player's map list: listing, importing, exporting, deleting and
 * creating maps in one folder. Names become paths through PathOf, and the operations that take a
 * name from the caller check it first with MustBeMapName. A step that cannot go on throws Refused,
 * and the write comes last in each operation, so a refusal before it leaves the folder unchanged.
 */
#include "menus/LocalMaps.h"

#include "foundation/MyConst.h"
#include "foundation/MyFileManager.h"
#include "mapdata/DeepLinkProcessor.h"
#include "mapdata/MapFormat.h"
#include "mapdata/SaveLoadMap.h"
#include "platform/Log.h"
#include "platform/Storage.h"

#include <algorithm>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The default maps folder stands in while no root is set.
fs::path Folder() {
    return MyFileManager::root().empty() ? MyFileManager::DefaultMapsFolder() : fs::path(MyFileManager::root());
}

const std::string& Extension() { return MyConst::MAP_FORMAT; }

// The size is checked before the read, so an oversized file is turned down without being loaded
// into memory.
std::string ReadOutside(const fs::path& file) {
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    if (ec || !fs::is_regular_file(file, ec)) throw LocalMaps::Refused("There is no file " + file.string());
    if (size > SaveLoadMap::MAX_MAP_FILE_BYTES) throw LocalMaps::Refused("The file is too big for a map");
    std::optional<std::string> bytes = qx::Storage::ReadFile(file);
    if (!bytes) throw LocalMaps::Refused("The file cannot be read");
    return std::move(*bytes);
}

// Turns the storage's false into Refused, so callers need no check of their own.
void Write(const fs::path& target, std::string_view bytes) {
    if (!qx::Storage::WriteFileAtomic(target, bytes)) throw LocalMaps::Refused("The map could not be written");
}

} // namespace

// The extension is appended, not replaced: "a.b" becomes "a.b.qxmap".
fs::path LocalMaps::PathOf(std::string_view name) {
    return Folder() / (std::string(name) + Extension());
}

std::vector<std::string> LocalMaps::List() {
    std::vector<std::string> names;
    std::error_code ec;
    // With the error code a missing folder gives an empty list instead of an exception.
    for (const auto& e : fs::directory_iterator(Folder(), ec)) {
        const std::string file = e.path().filename().string();
        // The size test drops a file called just ".qxmap", which would have an empty name.
        if (!e.is_regular_file(ec) || file.size() <= Extension().size() || !file.ends_with(Extension())) continue;
        names.push_back(file.substr(0, file.size() - Extension().size()));
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A plain substring search in which case counts: "ar" finds "Bar" but not "ARENA".
bool LocalMaps::Matches(std::string_view name, std::string_view search) {
    return search.empty() || name.find(search) != std::string_view::npos;
}

bool LocalMaps::IsMapName(std::string_view name) {
    if (!DeepLinkProcessor::IsFileName(name)) return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        // Without the cast, bytes of non-Latin UTF-8 letters could be negative as char and count
        // as control characters.
        return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
    });
}

void LocalMaps::MustBeMapName(std::string_view name) {
    if (!IsMapName(name)) throw Refused("A map name cannot be empty, \".\" or \"..\", nor hold / or \\");
}

std::string LocalMaps::Import(const fs::path& file) {
    const std::string fileName = file.filename().string();
    if (fileName.size() <= Extension().size() || !fileName.ends_with(Extension()))
        throw Refused("Only " + Extension() + " files are maps");
    const std::string stem = fileName.substr(0, fileName.size() - Extension().size());
    MustBeMapName(stem);
    // The cheap name checks are done by now; the content is read once, and these same bytes are
    // checked and written.
    const std::string bytes = ReadOutside(file);
    if (const std::string why = MapFormat::WhyNotAMapFile(qx::AsBytes(bytes)); !why.empty()) {
        qx::Log::Warning("LocalMaps: " + file.string() + " not imported: " + why);
        throw Refused("This file is not a map: " + why);
    }
    std::string name = stem;
    // Counting starts at 2: with "tower" and "tower (2)" present, the import becomes "tower (3)".
    for (int n = 2; fs::exists(PathOf(name)); ++n) name = stem + " (" + std::to_string(n) + ")";
    Write(PathOf(name), bytes);
    qx::Log::Info("LocalMaps: imported " + file.string() + " as " + name);
    return name;
}

fs::path LocalMaps::Export(std::string_view name, const fs::path& to) {
    MustBeMapName(name);
    const std::optional<std::string> bytes = qx::Storage::ReadFile(PathOf(name));
    if (!bytes) throw Refused("This map is not on the device");
    if (to.empty()) throw Refused("Say where the map goes");
    std::error_code ec;
    // A path that is no existing folder is taken as the full name of the file to write.
    const fs::path target = fs::is_directory(to, ec) ? to / (std::string(name) + Extension()) : to;
    if (fs::exists(target, ec)) throw Refused("There is a file " + target.string() + " already");
    Write(target, *bytes);
    return target;
}

void LocalMaps::Delete(std::string_view name) {
    MustBeMapName(name);
    std::error_code ec;
    fs::remove(PathOf(name), ec);
}

void LocalMaps::MakeOwnFloor(std::string_view name) {
    MustBeMapName(name);
    const std::optional<std::string> bytes = qx::Storage::ReadFile(PathOf(name));
    if (!bytes) throw Refused("This map is not on the device");
    // OWN_FLOOR holds a slash and would fail the name check, so its path is built here directly.
    // The source has been read by now, so a missing map leaves the old floor in place.
    Write(Folder() / (std::string(OWN_FLOOR) + Extension()), *bytes);
}

bool LocalMaps::CreateEmpty(std::string_view name) {
    MustBeMapName(name);
    // Without this test the write below would replace an existing map with an empty file.
    if (fs::exists(PathOf(name))) return false;
    Write(PathOf(name), "");
    return true;
}
