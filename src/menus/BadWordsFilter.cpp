/*
 * Splits a text at spaces, looks each word up in the dictionary by its lower-case form and joins
 * the words again with the matches emptied. Only whole words match, and punctuation touching a
 * word counts as part of it.
 */
#include "menus/BadWordsFilter.h"

#include <algorithm>

#include "platform/Registry.h"

QX_COMPONENT(BadWordsFilter) {
    r.field("badDictionary", &BadWordsFilter::badDictionary);
}

namespace {

// Lower case for Latin and Cyrillic letters, the two alphabets of the game's texts.
std::string Lower(const std::string& w) {
    std::string out;
    out.reserve(w.size());
    for (size_t i = 0; i < w.size(); ++i) {
        const auto c = static_cast<unsigned char>(w[i]);
        if (c >= 'A' && c <= 'Z') {
            out += static_cast<char>(c + 32);
        } else if ((c == 0xD0 || c == 0xD1) && i + 1 < w.size()) {
            // Joins five bits of the lead byte with six of the next. А (D0 90) gives 0x410,
            // becomes 0x430 and is written as D0 B0; Р (D0 A0) gives 0x420 and becomes 0x440,
            // whose lead byte changes to D1.
            unsigned cp = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(w[i + 1]) & 0x3Fu);
            if (cp >= 0x410 && cp <= 0x42F) cp += 0x20;       // А..Я
            else if (cp >= 0x400 && cp <= 0x40F) cp += 0x50;  // Ѐ..Џ, Ё among them
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
            ++i;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

} // namespace

std::string BadWordsFilter::CheckForBadWords(const std::string& text) const {
    std::vector<std::string> words{""};
    for (char c : text) {
        if (c == ' ') words.emplace_back();
        else words.back() += c;
    }
    bool matched = false;
    for (auto& w : words) {
        if (w.empty()) continue;
        if (std::find(badDictionary.begin(), badDictionary.end(), Lower(w)) != badDictionary.end()) {
            w.clear();
            matched = true;
        }
    }
    if (!matched) return text;
    std::string out;
    // An emptied word keeps the spaces on both its sides, so the result has as many spaces as the
    // input.
    for (size_t i = 0; i < words.size(); ++i) {
        if (i) out += ' ';
        out += words[i];
    }
    return out;
}
