// The frame benchmark's bare twin: a loop over behaviours it knows only by their base class, built in
// a file of its own as the engine's loop is, so the compiler cannot see which kind it calls and
// replace the calls by their bodies.
#pragma once
#include <memory>
#include <vector>

namespace bare {
struct Behaviour {
    virtual ~Behaviour() = default;
    virtual void FixedUpdate() = 0;
    virtual void Update() = 0;
};

struct FrameLoop {
    std::vector<std::unique_ptr<Behaviour>> objects;
    void Frame();
};
} // namespace bare
