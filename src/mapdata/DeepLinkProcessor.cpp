/*
 * Takes a link from the platform, turns it into a file in the maps folder and tells listeners
 * about it. OnEnable feeds ProcessDeepLink from two sources, the link the app was started with and
 * the links opened later. ProcessDeepLink settles a storable name, reads the content, finds a free
 * target and writes it, and a failed step ends the import with nothing returned. Imported is
 * raised only after the write has succeeded, so a listener that reads the folder then looks after
 * the file was stored.
 */
#include "mapdata/DeepLinkProcessor.h"

#include "foundation/MyFileManager.h"
#include "mapdata/SaveLoadMap.h"
#include "platform/Log.h"
#include "platform/OpenedLinks.h"
#include "platform/Registry.h"
#include "platform/Storage.h"

#include <filesystem>

QX_COMPONENT(DeepLinkProcessor) {}

qx::Event<const std::string&, const std::string&>& DeepLinkProcessor::Imported() {
    // Made on the first call and shared by every caller after it, so listeners may be added before
    // any component exists.
    static qx::Event<const std::string&, const std::string&> event;
    return event;
}

void DeepLinkProcessor::OnEnable() {
    if (launched) return;
    // The flag is static, so a component enabled later, in this scene or another, neither imports
    // the start link again nor adds a second listener.
    launched = true;
    if (!qx::OpenedLinks::StartLink().empty()) ProcessDeepLink(qx::OpenedLinks::StartLink());
    // One listener for the whole run, whichever scene made it.
    qx::OpenedLinks::LinkOpened().AddListener([](const std::string& link) { ProcessDeepLink(link); });
}

bool DeepLinkProcessor::IsFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The length 3 is given because the set holds a zero byte, at which a plain literal would end.
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::string DeepLinkProcessor::Message(const std::string& fileName) {
    return std::string("Successfully imported ").append(fileName).append("!\nCheck constructor.");
}

std::optional<std::string> DeepLinkProcessor::ProcessDeepLink(const std::string& link) {
    if (!link.starts_with("content:") && !link.starts_with("file:")) return std::nullopt;
    const std::optional<std::string> given = qx::OpenedLinks::FileName(link);
    // Only the last part of the given name counts: "a/b.txt" becomes "b.txt", while "maps/" leaves
    // an empty name that IsFileName refuses.
    std::string name = given ? std::filesystem::path(*given).filename().string() : std::string();
    if (!IsFileName(name)) {
        qx::Log::Warning("DeepLinkProcessor: the link " + link +
                         " names no file that can be stored; not imported");
        return std::nullopt;
    }
    const std::optional<std::string> content = qx::OpenedLinks::Read(link, SaveLoadMap::MAX_MAP_FILE_BYTES);
    if (!content) {
        qx::Log::Warning("DeepLinkProcessor: cannot read " + link + "; not imported");
        return std::nullopt;
    }
    const std::filesystem::path folder = MyFileManager::root().empty()
                                             ? MyFileManager::DefaultMapsFolder()
                                             : std::filesystem::path(MyFileManager::root());
    // A map already there under this name is kept: the import takes the next free "name (n)".
    std::filesystem::path target = folder / name;
    const std::filesystem::path stem = std::filesystem::path(name).stem(),
                                ext = std::filesystem::path(name).extension();
    // Stem and extension come from the first name, so the numbers do not pile up: "level.txt" is
    // followed by "level (2).txt", then "level (3).txt".
    for (int n = 2; MyFileManager::IsExists(target); ++n) {
        name = stem.string() + " (" + std::to_string(n) + ")" + ext.string();
        target = folder / name;
    }
    if (!qx::Storage::WriteFileAtomic(target, *content)) {
        qx::Log::Warning("DeepLinkProcessor: cannot write " + target.string() + "; not imported");
        return std::nullopt;
    }
    qx::Log::Info("DeepLinkProcessor: imported " + link + " as " + target.string());
    Imported().Invoke(name, Message(name));
    return name;
}
