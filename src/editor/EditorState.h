#pragma once
#include "platform/Math.h"

#include <string>
#include <string_view>

// The editor's view kept with a map (the entry "state.qxes"): camera position and size.
class EditorState {
public:
    static constexpr float MIN_SIZE = 0.5f;
    static constexpr float MAX_SIZE = 40.f;

    qx::Vector2 position;
    float size = 7;

    // From the main camera: its x, y and orthographic size within MIN_SIZE..MAX_SIZE.
    void AssignToState();
    // Up to three ";"-separated decimals; a value is taken when it is not 0 or its text starts with "0",
    // and the size is at least MIN_SIZE (no upper limit). An empty text changes nothing.
    void AssignToState(std::string_view text);
    // Moves the main camera to the position (z kept) and gives the view the size, now when the view
    // exists, else as soon as it is created.
    void AssignValuesToTargets() const;
    std::string ToString() const;
    // By index: 0 x, 1 y, 2 size; other indices read 0 and write nothing.
    float Get(int index) const;
    void Set(int index, float value);
};
