#pragma once
#include "platform/Component.h"
#include "platform/Events.h"
#include "platform/Ref.h"

#include <string>
#include <string_view>

namespace qx {
class Text;
}

// The editor's loading log: the label keeps the last three lines of what the map loader reports
// while a map opens.
class LoadingTracker : public qx::Component {
public:
    static inline qx::Ref<LoadingTracker> instance;
    static constexpr const char* START_TEXT = "Starting map loader\nInitializing constructor\nLoading map";

    qx::Ref<qx::Text> text; // the label

    // Every line as it is added, errors with their mark.
    qx::Event<const std::string&> lineAdded;
    // Raised when a tracker wakes, before the scene's loader writes to it.
    static inline qx::Event<LoadingTracker*> created;

    void Awake() override;
    void OnDestroy() override;

    void DisplayLog(const std::string& newText);
    // A red error line: "ERROR: " and the message, or "ERROR!!" for a blank one.
    void Error(const std::string& err);
    // What the label shows (kept here as well, for a tracker without a label).
    const std::string& Shown() const { return shown; }

    // The position of the second-to-last `charToFind`, of the only one, or -1 without any.
    static int GetPenultimateIndex(std::string_view text, char charToFind);

private:
    // The last two lines, so that one more makes three.
    void Trim();
    void Append(const std::string& line);
    void Show();
    std::string shown;
};
