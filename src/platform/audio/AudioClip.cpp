/*
 * Keeps one process-wide table of decoded sounds by name and fills it on demand from a folder. Get
 * answers from the table, then from the names already warned about, and only then looks on disk,
 * where Load checks the file size and hands the bytes to ClipDecoder. Reset empties both records,
 * so a name that failed before is looked for again. In JSON a clip is just its name, and reading
 * one goes through Get.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <map>
#include <set>
#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/Storage.h"
#include "platform/audio/ClipDecoder.h"

#ifndef QX_SOUND_DIR
#define QX_SOUND_DIR ""
#endif

namespace qx {

namespace {

struct Table {
    std::filesystem::path folder;  // empty: the built-in folder
    // The transparent std::less<> lets a string_view be looked up without building a string first.
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips;
    std::set<std::string, std::less<>> warned;
};

Table& TheTable() {
    static Table t;
    return t;
}

// Names come from content and maps: only plain file names, never a path out of the folder.
bool IsPlainName(std::string_view name) {
    if (name.empty() || name.size() > 64) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

} // namespace

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<int16_t> data, int channels,
                                             int frequency) {
    auto c = std::make_shared<AudioClip>();
    c->name = std::move(name);
    c->channels = std::max(1, channels);
    c->frequency = std::max(1, frequency);
    c->data = std::move(data);
    // Cuts a partial last frame, so that data.size() is a multiple of channels: 7 samples in
    // stereo become 6.
    c->data.resize(c->data.size() - c->data.size() % c->channels);
    return c;
}

std::filesystem::path AudioClips::Folder() {
    auto& t = TheTable();
    // A folder given to SetFolder wins, then a non-empty environment variable, then the path
    // compiled in.
    if (!t.folder.empty()) return t.folder;
    if (const char* env = std::getenv("QUORVEX_SOUNDS"); env && *env) return env;
    return QX_SOUND_DIR;
}

void AudioClips::SetFolder(const std::filesystem::path& folder) {
    // Clips from the old folder must not go on answering for names in the new one. Clips added
    // through Register are dropped as well.
    Reset();
    TheTable().folder = folder;
}

void AudioClips::Reset() {
    auto& t = TheTable();
    t.clips.clear();
    t.warned.clear();
}

std::shared_ptr<AudioClip> AudioClips::Load(const std::filesystem::path& file, std::string name) {
    std::error_code ec;
    auto size = std::filesystem::file_size(file, ec);
    if (ec) {
        Log::Warning("sound " + file.filename().string() + ": cannot be read");
        return nullptr;
    }
    // A file this large cannot decode within the sample cap in any supported form.
    if (size > ClipDecoder::MAX_CLIP_SAMPLES * 4 + 4096) {
        Log::Warning("sound " + file.filename().string() + ": refused, the file is too large");
        return nullptr;
    }
    auto bytes = Storage::ReadFile(file);
    if (!bytes) {
        Log::Warning("sound " + file.filename().string() + ": cannot be read");
        return nullptr;
    }
    try {
        return ClipDecoder::Decode(AsBytes(*bytes), std::move(name));
    } catch (const CodecError& e) {
        Log::Warning("sound " + file.filename().string() + ": refused, " + e.what());
        return nullptr;
    }
}

std::shared_ptr<AudioClip> AudioClips::Get(std::string_view name) {
    auto& t = TheTable();
    if (auto it = t.clips.find(name); it != t.clips.end()) return it->second;
    // Each missing or refused name is looked for once and named in the log once.
    if (t.warned.contains(name)) return nullptr;
    // Marked before the search, so that each failing return below leaves the name marked; only a
    // successful load takes the mark off again.
    t.warned.emplace(name);
    if (!IsPlainName(name)) {
        Log::Warning("no sound named \"" + std::string(name) + "\"");
        return nullptr;
    }
    std::filesystem::path dir = Folder();
    std::error_code ec;
    // The first regular file found decides the result: the .wav wins when both exist, and when it
    // is refused the .ogg is not tried.
    for (const char* ext : {".wav", ".ogg"}) {
        auto file = dir / (std::string(name) + ext);
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        auto clip = Load(file, std::string(name));
        if (clip) {
            t.warned.erase(t.warned.find(name));
            t.clips.emplace(std::string(name), clip);
        }
        return clip;
    }
    Log::Warning("no sound named \"" + std::string(name) + "\"");
    return nullptr;
}

// Looks for a file without decoding it, so it can say yes to a name that Get then refuses.
bool AudioClips::Has(std::string_view name) {
    auto& t = TheTable();
    if (t.clips.contains(name)) return true;
    if (!IsPlainName(name)) return false;
    std::error_code ec;
    for (const char* ext : {".wav", ".ogg"})
        if (std::filesystem::is_regular_file(Folder() / (std::string(name) + ext), ec)) return true;
    return false;
}

std::vector<std::string> AudioClips::Names() {
    // The set sorts the names and merges duplicates, such as a loaded clip and its own file, or a
    // .wav and an .ogg with the same stem.
    std::set<std::string> names;
    for (auto& [name, c] : TheTable().clips) names.insert(name);
    std::error_code ec;
    // With the error code a folder that cannot be opened gives an empty walk, and only the names
    // in the table come back.
    for (auto& e : std::filesystem::directory_iterator(Folder(), ec)) {
        auto ext = e.path().extension();
        auto stem = e.path().stem().string();
        if ((ext == ".wav" || ext == ".ogg") && IsPlainName(stem)) names.insert(stem);
    }
    return {names.begin(), names.end()};
}

void AudioClips::Register(std::shared_ptr<AudioClip> clip) {
    if (!clip) return;
    auto& t = TheTable();
    t.warned.erase(clip->name);
    t.clips.insert_or_assign(clip->name, std::move(clip));
}

} // namespace qx

void nlohmann::adl_serializer<std::shared_ptr<qx::AudioClip>>::to_json(json& j,
                                                                        const std::shared_ptr<qx::AudioClip>& c) {
    if (c) j = c->name;
    else j = nullptr;
}

void nlohmann::adl_serializer<std::shared_ptr<qx::AudioClip>>::from_json(const json& j,
                                                                          std::shared_ptr<qx::AudioClip>& c) {
    // A value that is not a string gives a null clip, and so does a name Get cannot load; neither
    // throws here.
    c = j.is_string() ? qx::AudioClips::Get(j.get<std::string>()) : nullptr;
}
