#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

// A floor as the web service sends it, stored as a map file the loader reads: the map container
// byte for byte, a GZip-compressed text map unpacked (and a container that arrives compressed, as
// the container). A body that is no floor writes nothing, so a good copy on the device stays.
class DownloadedFloor {
public:
    DownloadedFloor() = delete;

    // The body is neither a map container nor GZip data holding a map.
    class NotAFloor : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    enum class Stored {
        File,      // the floor's file was written
        EmptyBody, // nothing came: the template stands in unless a copy is there
        EmptyText, // the GZip held no text: the same
    };

    // The bytes of the map file a body becomes; "" for GZip of an empty text. Throws NotAFloor.
    static std::string MapFileOf(std::string_view body);
    // Writes what the body becomes to target (replacing it). Where the service sent no map at all,
    // templateText is written, but only where no copy of the floor exists. Throws NotAFloor, and
    // FileStoreError when the file cannot be written.
    static Stored Store(const std::filesystem::path& target, std::string_view body, std::string_view templateText);
};
