/*
 * Keeps the preferences as one JSON object in memory, loaded from disk by the first call that
 * needs it. Reads go through Find and writes through Put, both of which reach the data through
 * State, which does the loading. Changes only mark the state dirty; Save is what puts them on
 * disk.
 */
#include "platform/PlayerPrefs.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/Storage.h"

namespace qx {

namespace {
struct PrefsState {
    bool loaded = false;
    bool dirty = false;
    nlohmann::json values = nlohmann::json::object();
};

// Kept outside PrefsState, so Reload leaves it as it was.
bool inMemoryOnly = false;

// The state without loading it; Reload needs this, since State would read the file first.
PrefsState& Raw() {
    static PrefsState s;
    return s;
}

PrefsState& State() {
    PrefsState& s = Raw();
    if (!s.loaded) {
        // Set before the read, so a missing or unreadable file is tried once and not again on
        // every access until Reload.
        s.loaded = true;
        s.values = nlohmann::json::object();
        if (auto text = Storage::ReadFile(Storage::DataFolder() / "prefs.json")) {
            try {
                auto j = nlohmann::json::parse(*text);
                if (j.is_object()) s.values = std::move(j);
            } catch (const std::exception& e) {
                Log::Error(std::string("Preferences file unreadable, starting empty: ") + e.what());
            }
        }
    }
    return s;
}

// The pointer goes into the live object: use it before the next change or reload.
const nlohmann::json* Find(std::string_view key) {
    auto& v = State().values;
    auto it = v.find(std::string(key));
    return it == v.end() ? nullptr : &*it;
}

void Put(std::string_view key, nlohmann::json value) {
    auto& s = State();
    s.values[std::string(key)] = std::move(value);
    s.dirty = true;
}
} // namespace

std::string PlayerPrefs::GetString(std::string_view key, std::string_view fallback) {
    const auto* j = Find(key);
    return j && j->is_string() ? j->get<std::string>() : std::string(fallback);
}

int PlayerPrefs::GetInt(std::string_view key, int fallback) {
    const auto* j = Find(key);
    // A value of another kind gives the fallback: a stored 2.5 or "7" is not converted.
    return j && j->is_number_integer() ? j->get<int>() : fallback;
}

float PlayerPrefs::GetFloat(std::string_view key, float fallback) {
    const auto* j = Find(key);
    return j && j->is_number_float() ? j->get<float>() : fallback;
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }
void PlayerPrefs::SetInt(std::string_view key, int value) { Put(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Put(key, static_cast<double>(value)); }

bool PlayerPrefs::HasKey(std::string_view key) { return Find(key) != nullptr; }

void PlayerPrefs::DeleteKey(std::string_view key) {
    auto& s = State();
    // Deleting an absent key changes nothing, so it causes no write.
    if (s.values.erase(std::string(key)) > 0) s.dirty = true;
}

void PlayerPrefs::DeleteAll() {
    auto& s = State();
    s.values = nlohmann::json::object();
    s.dirty = true;
}

void PlayerPrefs::Save() {
    auto& s = State();
    if (!s.dirty || inMemoryOnly) return;
    // After a failed write dirty stays set, and the next Save tries again.
    if (Storage::WriteFileAtomic(Storage::DataFolder() / "prefs.json", s.values.dump(1)))
        s.dirty = false;
}

bool PlayerPrefs::SetInMemoryOnly(bool inMemory) {
    return std::exchange(inMemoryOnly, inMemory);
}

void PlayerPrefs::Reload() {
    auto& s = Raw();
    s.loaded = false;
    s.dirty = false;
}

} // namespace qx
