/*
 * Accepts a typed name by ruling out each forbidden shape in turn: length, "..", edge characters,
 * then bytes outside the allowed ASCII set.
 */
#include "editor/UserFileName.h"

bool UserFileName::IsValid(std::string_view name) {
    // The empty test comes first because front() and back() below need at least one byte.
    if (name.empty() || name.size() > MAX_LENGTH) return false;
    if (name.find("..") != std::string_view::npos) return false;
    if (name.front() == '.' || name.front() == ' ' || name.back() == ' ' || name.back() == '.') return false;
    for (const char c : name) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letter && c != ' ' && c != '_' && c != '-' && c != '.') return false;
    }
    return true;
}
