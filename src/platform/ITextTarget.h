#pragma once
#include <string>
#include <string_view>

namespace qx {

// What a text label offers to code that rewrites its text: screen labels (UI) and world texts
// (text meshes) both implement it, so localised labels and counters work on either.
class ITextTarget {
public:
    virtual ~ITextTarget() = default;
    virtual std::string text() const = 0;
    virtual void SetText(std::string_view value) = 0;
    // True for interface labels drawn on the screen, false for texts placed in the world.
    virtual bool isScreenText() const = 0;
};

} // namespace qx
