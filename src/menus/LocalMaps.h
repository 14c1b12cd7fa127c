#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The player's own maps: map files directly in the maps folder, named after the map (the floors live
// in its subfolders and are not among them). What the local map window does to them, without the
// window, so that every refusal has one place and one message.
class LocalMaps {
public:
    LocalMaps() = delete;

    // A refused operation; what() is the message the player sees.
    class Refused : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // The offline own floor, which the floor window plays.
    static constexpr std::string_view OWN_FLOOR = "myfloor/-1";

    // The names of the local maps, in name order.
    static std::vector<std::string> List();
    // An empty search shows every map; otherwise the name must hold the search as typed.
    static bool Matches(std::string_view name, std::string_view search);
    // A name typed for a map: no separators, not "." or "..", no control characters.
    static bool IsMapName(std::string_view name);

    // Copies a map file from outside into the maps folder, its bytes unchanged, and returns the
    // name it is listed under. The file must be named "<name>.qxmap" and hold a map; a map of that
    // name already there is kept, and the import takes the next free "<name> (n)".
    static std::string Import(const std::filesystem::path& file);
    // Writes the map's bytes unchanged to `to` (into it, as "<name>.qxmap", when it is a folder) and
    // returns the file written; an existing file there is not replaced.
    static std::filesystem::path Export(std::string_view name, const std::filesystem::path& to);
    // Deletes the map; one that is gone already is no fault.
    static void Delete(std::string_view name);
    // Copies the map over the offline own floor.
    static void MakeOwnFloor(std::string_view name);
    // A new, empty map of that name; a map that exists is left as it is. True when one was made.
    static bool CreateEmpty(std::string_view name);

    static std::filesystem::path PathOf(std::string_view name);

private:
    static void MustBeMapName(std::string_view name);
};
