#pragma once
#include "platform/Events.h"

#include <optional>
#include <string>
#include <string_view>

namespace qx {

// Files other apps hand to the game: the link the app was started with, links handed over while it
// runs, and reading what a link points at. On the desktop a "file:" link names a local file; a
// "content:" link needs the providing app, so on the desktop it cannot be read.
class OpenedLinks {
public:
    // Set by the app's start (its command line); empty when it was started without one.
    static std::string& StartLink();
    // Raised on the main thread for each link handed over while the app runs.
    static Event<const std::string&>& LinkOpened();

    // The file name the link's provider gives (a path for file links), or nothing.
    static std::optional<std::string> FileName(std::string_view link);
    // The whole content behind the link, or nothing when it cannot be read or is over maxBytes.
    static std::optional<std::string> Read(std::string_view link, size_t maxBytes);
};

} // namespace qx
