#pragma once
#include "platform/Component.h"
#include "platform/Events.h"
#include "platform/Ref.h"

#include <deque>
#include <string>

// The editor's loading log: the last lines of what the map loader reports while a map opens.
class LoadingTracker : public qx::Component {
public:
    static inline qx::Ref<LoadingTracker> instance;
    static constexpr size_t SHOWN_LINES = 2;

    std::deque<std::string> lines; // the lines shown, oldest first
    // Every line as it is added, errors with their mark.
    qx::Event<const std::string&> lineAdded;
    // Raised when a tracker wakes, before the scene's loader writes to it.
    static inline qx::Event<LoadingTracker*> created;

    void Awake() override;
    void OnDestroy() override;

    void DisplayLog(const std::string& text);
    // An error line in red: "ERROR" and the message.
    void Error(const std::string& text);

private:
    void Add(std::string line);
};
