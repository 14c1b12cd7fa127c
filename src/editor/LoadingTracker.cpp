/*
 * Keeps the loading text as a string and mirrors it to the label when there is one. Each report
 * first cuts the text to its last lines, then appends itself, and lineAdded listeners receive just
 * the new line. Awake seeds the text before it raises created, so listeners find a ready tracker.
 */
#include "editor/LoadingTracker.h"

#include "logic/ParameterSlots.h"
#include "platform/Registry.h"
#include "platform/ui/Text.h"

// Before the map loader, which writes its first line as it wakes.
QX_COMPONENT(LoadingTracker) {
    r.order(-550).field("text", &LoadingTracker::text);
}

void LoadingTracker::Awake() {
    instance = this;
    shown = START_TEXT;
    Show();
    created.Invoke(this);
}

void LoadingTracker::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

int LoadingTracker::GetPenultimateIndex(std::string_view text, char charToFind) {
    const size_t last = text.rfind(charToFind);
    if (last == std::string_view::npos) return -1;
    if (last == 0) return 0;
    const size_t before = text.rfind(charToFind, last - 1);
    return static_cast<int>(before == std::string_view::npos ? last : before);
}

// "A\nB\nC" has its second-to-last break at 1, so "B\nC" stays. START_TEXT's three lines matter:
// with a single break, the cut would leave one line.
void LoadingTracker::Trim() {
    const int at = GetPenultimateIndex(shown, '\n');
    if (at >= 0) shown.erase(0, static_cast<size_t>(at) + 1);
}

void LoadingTracker::Append(const std::string& line) {
    shown.append("\n").append(line);
    Show();
    lineAdded.Invoke(line);
}

void LoadingTracker::Show() {
    if (text) text->text = shown;
}

void LoadingTracker::DisplayLog(const std::string& newText) {
    Trim();
    Append(newText);
}

void LoadingTracker::Error(const std::string& err) {
    Trim();
    const std::string message = ParameterSlots::Trim(err);
    // The tag is closed: lines logged after an error stay in the log's own colour.
    std::string line = "<color=#f00>ERROR";
    if (message.empty())
        line.append("!!");
    else
        line.append(": ").append(message);
    Append(line.append("</color>"));
}
