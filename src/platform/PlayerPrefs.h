#pragma once
#include <string>
#include <string_view>

namespace qx {

// Key-value preferences of strings, ints and floats, kept in one JSON file in the data folder
// ("prefs.json"). Changes are written at the end of the frame they happen in and on Save().
class PlayerPrefs {
public:
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0.f);
    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes now when anything changed since the last write.
    static void Save();
    // Forgets the loaded state so the next read loads the file again (tests, data folder change).
    static void Reload();
    // While set, changes are seen by this run only and Save writes nothing (runs without a player,
    // which must not touch the player's progress). Returns the previous setting.
    static bool SetInMemoryOnly(bool inMemory);
};

} // namespace qx
