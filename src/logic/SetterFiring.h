#pragma once
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "platform/Engine.h"
#include "platform/Ref.h"

class ISetter;
namespace qx {
class Component;
class GameObject;
} // namespace qx

// Fires targets synchronously and depth first: each target's whole chain of effects completes before
// the next target fires. A chain that loops back on itself with no delay would recurse without end;
// past MAX_DEPTH nested firings the next one is refused, with one log line per refused object, and
// the chain unwinds so the level goes on. A target that throws is logged and the rest still fire.
class SetterFiring : public qx::EngineModule {
public:
    // Deep enough for the pause block's own burst guard (a hundred re-entries, two blocks each) and
    // any chain a level maker wires by hand; shallow enough for the stack of a sanitizer build.
    static constexpr int MAX_DEPTH = 256;

    explicit SetterFiring(qx::Engine&) {}

    // The first ISetter component of the object, or null.
    static ISetter* SetterOf(const qx::GameObject* go);
    // Fires every entry in order: objects that still exist and have an ISetter; others are skipped.
    static void FireList(const std::vector<qx::Ref<qx::GameObject>>& targets, const qx::Component& from);
    static void FireList(const std::vector<qx::Ref<ISetter>>& targets, const qx::Component& from);
    static void Fire(ISetter* target, const qx::Component& from);

    // Nested firings now running (0 outside any chain).
    int Depth() const { return depth; }

private:
    static SetterFiring& Of(const qx::Component& from);
    void FireOne(ISetter* target, const qx::Component& from);

    int depth = 0;
    std::unordered_set<uint64_t> reportedCuts; // objects whose refused firing was logged
};
