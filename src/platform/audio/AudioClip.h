#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace qx {

// Decoded sound: 16-bit samples, channels interleaved, at `frequency` frames per second.
class AudioClip {
public:
    static std::shared_ptr<AudioClip> Create(std::string name, std::vector<int16_t> data, int channels,
                                             int frequency);

    std::string name;
    int channels = 1;
    int frequency = 44100;
    std::vector<int16_t> data;

    // Length in frames (one sample per channel) and in seconds.
    int samples() const { return channels > 0 ? static_cast<int>(data.size() / channels) : 0; }
    float length() const { return frequency > 0 ? static_cast<float>(samples()) / frequency : 0.f; }
};

// The game's sounds by name, read on first use from the sound folder (the build writes the
// synthesised ones there as "<name>.wav"; ".ogg" files are read as well).
class AudioClips {
public:
    // The named clip; null (and one warning per name) when there is none or its file is refused.
    static std::shared_ptr<AudioClip> Get(std::string_view name);
    static bool Has(std::string_view name);
    // Every name a file of the folder or a registered clip answers to, sorted.
    static std::vector<std::string> Names();
    // Adds or replaces a clip made at run time.
    static void Register(std::shared_ptr<AudioClip> clip);
    // Reads one sound file; null with a log line naming the file when it is missing or refused.
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file, std::string name);
    static std::filesystem::path Folder();
    // Points the table at another folder (tests) and forgets every clip; empty: the built-in one.
    static void SetFolder(const std::filesystem::path& folder);
    static void Reset();
};

} // namespace qx

// Content names clips by their name in the sound folder.
template <>
struct nlohmann::adl_serializer<std::shared_ptr<qx::AudioClip>> {
    static void to_json(json& j, const std::shared_ptr<qx::AudioClip>& c);
    static void from_json(const json& j, std::shared_ptr<qx::AudioClip>& c);
};
