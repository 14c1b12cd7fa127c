/*
 * Forwards the key to the platform's localisation table and keeps no text itself.
 */
#include "foundation/StringExtensions.h"

#include "platform/Localization.h"

std::string StringExtensions::Localize(std::string_view key) {
    return qx::Localization::GetText(key);
}
