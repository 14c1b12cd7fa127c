#include "editor/LoadingTracker.h"

#include "platform/Registry.h"

// Before the map loader, which writes its first line as it wakes.
QX_COMPONENT(LoadingTracker) {
    r.order(-550);
}

void LoadingTracker::Awake() {
    instance = this;
    created.Invoke(this);
}

void LoadingTracker::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void LoadingTracker::DisplayLog(const std::string& text) {
    Add(text);
}

void LoadingTracker::Error(const std::string& text) {
    Add(std::string("<color=#f00>ERROR: ").append(text).append("</color>"));
}

void LoadingTracker::Add(std::string line) {
    lineAdded.Invoke(line);
    lines.push_back(std::move(line));
    while (lines.size() > SHOWN_LINES)
        lines.pop_front();
}
