#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"

// Blanks the words of a text whose lower-case form is in the dictionary; the spaces stay.
class BadWordsFilter : public qx::Component {
public:
    std::vector<std::string> badDictionary;  // lower-case words

    std::string CheckForBadWords(const std::string& text) const;
};
