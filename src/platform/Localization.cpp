/*
 * Looks up texts by key, reading a language's JSON files the first time that language is needed
 * and keeping the merged table in shared state. A lookup goes to the current language, then to the
 * fallback, and GetText finally returns the key. SetLanguage switches the current code and
 * notifies listeners; loaded tables stay until Reset.
 */
#include "platform/Localization.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/Storage.h"

namespace qx {

namespace {

using Table = std::map<std::string, std::string, std::less<>>;

struct State {
    std::string current{Localization::kFallback};
    std::map<std::string, Table, std::less<>> tables;
    Event<> changed;
};

State& S() {
    static State s;
    return s;
}

bool ValidCode(std::string_view code) {
    // Codes name files: letters, digits, '-' and '_' only.
    if (code.empty() || code.size() > 16) return false;
    // The cast matters because isalnum is undefined for negative char values. Without dots or
    // slashes a code stays one file name in the localization folder.
    return std::all_of(code.begin(), code.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
    });
}

std::filesystem::path FileOf(std::string_view code) {
    return Content::Root() / "localization" / (std::string(code) + ".json");
}

// Keys already in the table are overwritten, so the file read last wins. A missing file is skipped
// silently; one that fails to parse is logged and adds nothing.
void ReadInto(Table& table, const std::filesystem::path& file, const std::string& shown) {
    auto text = Storage::ReadFile(file);
    if (!text) return;
    try {
        auto j = nlohmann::json::parse(*text);
        for (auto& [key, value] : j.items())
            if (value.is_string()) table[key] = value.get<std::string>();
    } catch (const std::exception& e) {
        Log::Error("localization/" + shown + ": " + e.what());
    }
}

// A language is its main table plus the tables in the folder beside it ("en.d/*.json", read in name
// order), so a chapter or a window can keep its lines in a file of its own.
const Table& TableOf(std::string_view code) {
    auto& s = S();
    auto it = s.tables.find(code);
    if (it != s.tables.end()) return it->second;
    Table table;
    if (ValidCode(code)) {
        std::string name(code);
        ReadInto(table, FileOf(code), name + ".json");
        // With an error code, a missing folder gives an empty loop instead of an exception.
        std::error_code ec;
        std::vector<std::filesystem::path> parts;
        for (auto& e : std::filesystem::directory_iterator(Content::Root() / "localization" / (name + ".d"), ec))
            if (e.is_regular_file() && e.path().extension() == ".json") parts.push_back(e.path());
        // Directory order is unspecified; sorting makes it predictable which part wins a duplicate
        // key.
        std::sort(parts.begin(), parts.end());
        for (auto& part : parts) ReadInto(table, part, name + ".d/" + part.filename().string());
    }
    // Empty tables are stored too, so a language without files is not searched for again before
    // Reset.
    return s.tables.emplace(std::string(code), std::move(table)).first->second;
}

// The pointer goes into a cached table: std::map keeps it valid while other languages load, but
// Reset invalidates it.
const std::string* Lookup(std::string_view key) {
    const Table& cur = TableOf(S().current);
    if (auto it = cur.find(key); it != cur.end()) return &it->second;
    const Table& fb = TableOf(Localization::kFallback);
    if (auto it = fb.find(key); it != fb.end()) return &it->second;
    return nullptr;
}

} // namespace

const std::string& Localization::CurrentLanguage() {
    return S().current;
}

bool Localization::IsSupported(std::string_view code) {
    std::error_code ec;
    return ValidCode(code) && std::filesystem::is_regular_file(FileOf(code), ec);
}

bool Localization::SetLanguage(std::string_view code) {
    if (!IsSupported(code)) return false;
    auto& s = S();
    // Picking the current language again succeeds without an event. Otherwise current is set
    // before Invoke, so listeners already get the new texts.
    if (s.current == code) return true;
    s.current = std::string(code);
    s.changed.Invoke();
    return true;
}

std::vector<std::string> Localization::Languages() {
    std::vector<std::string> out;
    std::error_code ec;
    for (auto& e : std::filesystem::directory_iterator(Content::Root() / "localization", ec))
        if (e.is_regular_file() && e.path().extension() == ".json") out.push_back(e.path().stem().string());
    std::sort(out.begin(), out.end());
    return out;
}

std::string Localization::DeviceLanguage() {
    // The first variable with a value decides, even when it is C or POSIX and gives an empty
    // result. From pt_BR.UTF-8 the letters before the underscore remain: pt.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (!v || !*v) continue;
        std::string value(v);
        if (value == "C" || value == "POSIX" || value.rfind("C.", 0) == 0) return "";
        std::string code;
        for (char c : value) {
            if (!std::isalpha(static_cast<unsigned char>(c))) break;
            code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        return code;
    }
    return "";
}

bool Localization::HasKey(std::string_view key) {
    return Lookup(key) != nullptr;
}

std::string Localization::GetText(std::string_view key) {
    const std::string* text = Lookup(key);
    return text ? *text : std::string(key);
}

Event<>& Localization::LanguageChanged() {
    return S().changed;
}

void Localization::Reset() {
    // Listeners stay registered and are not told about the change back.
    auto& s = S();
    s.tables.clear();
    s.current = std::string(kFallback);
}

} // namespace qx
