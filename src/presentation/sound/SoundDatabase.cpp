/*
 * Holds the sound entries in memory, reads and writes them as JSON, and searches them in list
 * order by number or by clip. Builtin loads the packed library through FromJson and gives its
 * callers the same object, so a change made through one pointer shows through the others. New
 * numbers come from `nextId`, which loading and ChangeId keep above the numbers in the list.
 */
#include "presentation/sound/SoundDatabase.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/Storage.h"
#include "platform/audio/AudioClip.h"

using nlohmann::json;

namespace {
// Placeholder names: UpdateSound treats an entry bearing one of them as unnamed.
constexpr const char* kEmpty = "[EMPTY]";
constexpr const char* kEmptySlot = "[EMPTY SLOT]";
constexpr const char* kRemoved = "[REMOVED]";
// More entries than any library needs: a broken asset cannot make us read without end.
constexpr size_t kMaxEntries = 4096;
} // namespace

std::shared_ptr<SoundDatabase> SoundDatabase::Builtin() {
    static std::shared_ptr<SoundDatabase> builtin;
    if (!builtin) {
        auto text = qx::Content::ReadText("sounds/library.json");
        // Parsing without exceptions gives a discarded value on bad text. That and the null of a
        // missing file are not objects, so FromJson returns an empty library, which is then kept:
        // the read is not tried again.
        json doc = text ? json::parse(*text, nullptr, false) : json();
        if (!text || doc.is_discarded()) qx::Log::Error("sounds/library.json is missing or not JSON");
        builtin = FromJson(doc, "sounds/library.json");
    }
    return builtin;
}

std::shared_ptr<SoundDatabase> SoundDatabase::FromJson(const json& j, std::string_view source) {
    auto db = std::make_shared<SoundDatabase>();
    if (!j.is_object()) return db;
    auto list = j.find("sounds");
    if (list != j.end() && list->is_array()) {
        for (const json& e : *list) {
            if (db->sounds.size() >= kMaxEntries) {
                qx::Log::Warning(std::string(source).append(": more than ").append(std::to_string(kMaxEntries)).append(" sounds; the rest are left out"));
                break;
            }
            const json* id = e.is_object() && e.contains("id") ? &e["id"] : nullptr;
            // Compared as 64-bit before the narrowing to int, so a large number is refused and not
            // wrapped. 0 is refused because it stands for no sound.
            if (!id || !id->is_number_integer() || id->get<int64_t>() < 1 || id->get<int64_t>() > 1000000) {
                qx::Log::Warning(std::string(source).append(": a sound without a valid id is left out"));
                continue;
            }
            SoundEntry entry;
            entry.id = id->get<int>();
            entry.name = e.value("name", std::string());
            // An entry without a clip name is kept with a null clip, so its number stays taken.
            if (auto clip = e.find("clip"); clip != e.end() && clip->is_string())
                entry.audioClip = qx::AudioClips::Get(clip->get<std::string>());
            db->sounds.push_back(std::move(entry));
        }
    }
    int highest = 0;
    for (auto& s : db->sounds) highest = std::max(highest, s.id);
    // The stored counter matters when the last entries were removed: with highest number 7 and a
    // stored 12 the next is 12, so 8 to 11 don't come back. Without a stored one it is 8.
    db->nextId = std::max(highest + 1, j.value("nextId", 1));
    return db;
}

json SoundDatabase::ToJson() const {
    json list = json::array();
    for (auto& s : sounds) {
        json e = {{"id", s.id}, {"name", s.name}};
        // An empty slot is written without "clip", which FromJson reads back as a null clip.
        if (s.audioClip) e["clip"] = s.audioClip->name;
        list.push_back(std::move(e));
    }
    return {{"nextId", nextId}, {"sounds", std::move(list)}};
}

// The pointer leads into the vector, so adding or removing entries may invalidate it. If a number
// occurs twice, the first entry is found.
SoundEntry* SoundDatabase::Find(int id) {
    auto it = std::find_if(sounds.begin(), sounds.end(), [id](const SoundEntry& s) { return s.id == id; });
    return it == sounds.end() ? nullptr : &*it;
}

const SoundEntry* SoundDatabase::Find(int id) const {
    return const_cast<SoundDatabase*>(this)->Find(id);
}

std::shared_ptr<qx::AudioClip> SoundDatabase::GetSoundById(int id) const {
    qx::Log::Debug(std::string("GetSoundById called with id: ").append(std::to_string(id)));
    const SoundEntry* e = Find(id);
    std::string shown;
    if (e) shown.append(std::to_string(e->id)).append(" \"").append(e->name).append("\"");
    qx::Log::Debug(std::string("Found entry: ").append(shown));
    return e ? e->audioClip : nullptr;
}

int SoundDatabase::GetIdBySound(const std::shared_ptr<qx::AudioClip>& clip) const {
    // Without this test a null clip would match the first empty slot.
    if (!clip) return -1;
    for (auto& s : sounds)
        if (s.audioClip == clip) return s.id;
    return -1;
}

std::vector<std::shared_ptr<qx::AudioClip>> SoundDatabase::GetAllAudioClips() const {
    std::vector<std::shared_ptr<qx::AudioClip>> out;
    for (auto& s : sounds)
        if (s.audioClip) out.push_back(s.audioClip);
    return out;
}

bool SoundDatabase::ContainsSound(const std::shared_ptr<qx::AudioClip>& clip) const {
    return GetIdBySound(clip) != -1;
}

int SoundDatabase::AddSound(const std::shared_ptr<qx::AudioClip>& clip) {
    if (!clip) return -1;
    // A clip already in the library keeps its number; no second entry is made.
    if (int id = GetIdBySound(clip); id != -1) return id;
    sounds.push_back({nextId, clip, clip->name});
    return nextId++;
}

int SoundDatabase::AddEmptySlot() {
    sounds.push_back({nextId, nullptr, kEmptySlot});
    return nextId++;
}

void SoundDatabase::RemoveSound(int id) {
    std::erase_if(sounds, [id](const SoundEntry& s) { return s.id == id; });
}

void SoundDatabase::UpdateSound(int id, const std::shared_ptr<qx::AudioClip>& clip) {
    // A name given by hand outlives a change of clip, a placeholder doesn't: "[EMPTY SLOT]" given
    // a clip named "door" becomes "door", while "Gate" stays "Gate". With a null clip a
    // placeholder becomes "[EMPTY]".
    SoundEntry* e = Find(id);
    if (!e) return;
    e->audioClip = clip;
    if (e->name.empty() || e->name == kEmpty || e->name == kEmptySlot || e->name == kRemoved)
        e->name = clip ? clip->name : kEmpty;
}

void SoundDatabase::UpdateSoundName(int id, std::string name) {
    if (SoundEntry* e = Find(id)) e->name = std::move(name);
}

bool SoundDatabase::ChangeId(int oldId, int newId) {
    // A number in use is refused, the entry's own included, so ChangeId(4, 4) returns false when 4
    // exists. With `nextId` 5, moving 2 to 9 raises it to 10; moving 2 to a free 1 leaves it at 5.
    if (Find(newId)) return false;
    SoundEntry* e = Find(oldId);
    if (!e) return false;
    e->id = newId;
    // Numbers are never handed out twice: the next new entry comes after this one.
    nextId = std::max(nextId, newId + 1);
    return true;
}

void SoundDatabase::ClearAll() {
    sounds.clear();
    nextId = 1;
}
