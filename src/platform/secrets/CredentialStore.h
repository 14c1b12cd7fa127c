#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace qx {

// Keeps one secret (the password for automatic sign-in) out of the preferences and the log: in the
// desktop keyring where one answers, else in a file only the user can read in the data folder.
class CredentialStore {
public:
    static bool Save(std::string_view secret);
    static std::optional<std::string> Load();
    static void Clear();

    // Tests and headless runs: never ask the keyring, keep the file only.
    static void UseFileOnly(bool fileOnly);
    // Where the file form lives (in the data folder).
    static std::string FileName() { return "credentials"; }
};

} // namespace qx
