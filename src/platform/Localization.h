#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/Events.h"

namespace qx {

// The localisation table: texts by key in each language, read from
// "content/localization/<code>.json" (a flat object of key → text). A language is supported when
// its file exists. English is the fallback for keys another language lacks.
class Localization {
public:
    static constexpr std::string_view kFallback = "en";

    static const std::string& CurrentLanguage();
    // Switches to a supported language and tells the listeners; false (and no change) otherwise.
    static bool SetLanguage(std::string_view code);
    static bool IsSupported(std::string_view code);
    // Codes of the language files found, sorted.
    static std::vector<std::string> Languages();
    // The device's language as a two-letter code from LC_ALL, LC_MESSAGES or LANG ("" when unset).
    static std::string DeviceLanguage();

    // Whether the current language (or the fallback) has a text for key.
    static bool HasKey(std::string_view key);
    // The text for key in the current language, else the fallback's; the key itself when neither
    // has it, so a missing text stays visible instead of showing nothing.
    static std::string GetText(std::string_view key);

    // Fired after the current language changed.
    static Event<>& LanguageChanged();

    // Forgets loaded tables and goes back to the fallback language (content folder changed, tests).
    static void Reset();
};

} // namespace qx
