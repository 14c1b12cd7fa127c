/*
 * Holds lists of sound paths in one object that survives scene loads and can be reached through a
 * static reference. The path list can be filled from the sound folder on disk, while the entries
 * pairing an id with a path are read and written as JSON by the codec here.
 */
#include "presentation/MyProperties.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Storage.h"

QX_COMPONENT(MyProperties) {
    r.field("soundsPaths", &MyProperties::soundsPaths).field("ss", &MyProperties::ss).method("FillSounds", &MyProperties::FillSounds);
}

void qx::FieldCodec<PathAndId>::Read(PathAndId& v, const nlohmann::json& j, RefContext&) {
    // Both keys are optional and a missing one leaves its member as it was, but any other key
    // throws.
    for (auto& [key, value] : j.items()) {
        if (key == "id") v.id = ReadNumber<int>(value);
        else if (key == "path") v.path = value.get<std::string>();
        else throw std::runtime_error("unknown path entry field \"" + key + "\"");
    }
}

void qx::FieldCodec<PathAndId>::Write(const PathAndId& v, RefContext&, nlohmann::json& out) {
    out = {{"id", v.id}, {"path", v.path}};
}

void MyProperties::Awake() {
    instance = this;
    qx::DontDestroyOnLoad(gameObject());
}

void MyProperties::FillSounds() {
    namespace fs = std::filesystem;
    const fs::path data = qx::Storage::DataFolder();
    const fs::path folder = data / "Assets" / "Sound";
    std::error_code ec;
    // A missing or unreadable folder leaves the list as it was, without an error.
    if (!fs::is_directory(folder, ec)) return;
    std::vector<fs::path> files;
    // Symbolic links are not followed: the walk stays inside the folder.
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) files.push_back(it->path());
    // Directory iteration has no guaranteed order; sorting makes the result repeatable.
    std::sort(files.begin(), files.end());
    // The extension outranks the name: "b.wav" comes before "a.mp3". A stored path looks like
    // "Assets/Sound/b.wav", with forward slashes on every platform.
    for (const char* ext : {".wav", ".mp3", ".ogg"})
        for (const fs::path& f : files)
            if (f.extension() == ext) soundsPaths.push_back(f.lexically_relative(data).generic_string());
}
