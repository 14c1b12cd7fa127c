/*
 * Passes text to the backend's functions when they are set and otherwise keeps it in one state
 * shared by the whole process.
 */
#include "platform/Clipboard.h"

namespace qx {
namespace {
struct ClipboardState {
    std::string kept;
    std::function<std::string()> get;
    std::function<void(std::string_view)> set;
};

ClipboardState& State() {
    static ClipboardState state;
    return state;
}
} // namespace

std::string Clipboard::GetText() {
    const ClipboardState& s = State();
    return s.get ? s.get() : s.kept;
}

void Clipboard::SetText(std::string_view text) {
    ClipboardState& s = State();
    // With a setter in place kept is not updated, so removing the backend brings its older text
    // back.
    if (s.set) s.set(text);
    else s.kept = std::string(text);
}

void Clipboard::SetBackend(std::function<std::string()> get, std::function<void(std::string_view)> set) {
    ClipboardState& s = State();
    s.get = std::move(get);
    s.set = std::move(set);
}

} // namespace qx
