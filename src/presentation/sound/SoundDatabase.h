#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace qx {
class AudioClip;
} // namespace qx

struct SoundEntry {
    int id = 0;
    std::shared_ptr<qx::AudioClip> audioClip;
    std::string name;
};

// The numbered library of built-in sounds that maps refer to: numbers from 1 (0 means no sound in
// a map record), handed out in increasing order and never again once removed. The game reads the
// packed one ("content/sounds/library.json"); the maintenance operations build it.
class SoundDatabase {
public:
    std::vector<SoundEntry> sounds;
    int nextId = 1;

    // The packed library, read once: {"nextId": n, "sounds": [{"id", "name", "clip"}, ...]}.
    static std::shared_ptr<SoundDatabase> Builtin();
    // Reads a library; a bad entry is skipped with a log line.
    static std::shared_ptr<SoundDatabase> FromJson(const nlohmann::json& j, std::string_view source);
    nlohmann::json ToJson() const;

    std::shared_ptr<qx::AudioClip> GetSoundById(int id) const;
    int GetIdBySound(const std::shared_ptr<qx::AudioClip>& clip) const;
    int GetCount() const { return static_cast<int>(sounds.size()); }
    std::vector<SoundEntry> GetAllSounds() const { return sounds; }
    std::vector<std::shared_ptr<qx::AudioClip>> GetAllAudioClips() const;
    bool ContainsSound(const std::shared_ptr<qx::AudioClip>& clip) const;

    int AddSound(const std::shared_ptr<qx::AudioClip>& clip);
    int AddEmptySlot();
    void RemoveSound(int id);
    void UpdateSound(int id, const std::shared_ptr<qx::AudioClip>& clip);
    void UpdateSoundName(int id, std::string name);
    bool ChangeId(int oldId, int newId);
    void ClearAll();

private:
    SoundEntry* Find(int id);
    const SoundEntry* Find(int id) const;
};
