/*
 * Runs setters and counts how deeply their firings nest. The static entry points find the engine's
 * SetterFiring module and pass each target to FireOne, which checks the depth, calls DoIt and logs
 * a standard exception. A DoIt that fires more targets comes back through the same module, so one
 * counter covers the whole chain.
 */
#include "logic/SetterFiring.h"

#include "logic/ISetter.h"
#include "logic/ParameterSlots.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

#include <exception>
#include <string>

ISetter* SetterFiring::SetterOf(const qx::GameObject* go) {
    return go ? go->GetComponent<ISetter>() : nullptr;
}

SetterFiring& SetterFiring::Of(const qx::Component& from) {
    qx::Engine* engine = from.gameObject() ? from.gameObject()->engine() : nullptr;
    // A component without an object or engine falls back to the current engine.
    if (!engine) engine = qx::Engine::Current();
    return engine->Module<SetterFiring>();
}

void SetterFiring::FireList(const std::vector<qx::Ref<qx::GameObject>>& targets, const qx::Component& from) {
    if (targets.empty()) return;
    SetterFiring& firing = Of(from);
    // A target may change the list it is on (a parameter setter re-initialising its trigger).
    const std::vector<qx::Ref<qx::GameObject>> list = targets;
    // Each reference is looked up when its turn comes, so a target destroyed by an earlier one is
    // skipped.
    for (const auto& t : list)
        if (ISetter* s = SetterOf(t.get())) firing.FireOne(s, from);
}

void SetterFiring::FireList(const std::vector<qx::Ref<ISetter>>& targets, const qx::Component& from) {
    if (targets.empty()) return;
    SetterFiring& firing = Of(from);
    const std::vector<qx::Ref<ISetter>> list = targets;
    for (const auto& t : list)
        if (ISetter* s = t.get()) firing.FireOne(s, from);
}

void SetterFiring::Fire(ISetter* target, const qx::Component& from) {
    if (target) Of(from).FireOne(target, from);
}

void SetterFiring::FireOne(ISetter* target, const qx::Component& from) {
    auto* component = dynamic_cast<qx::Component*>(target);
    // With 256 firings already running, the 257th is refused.
    if (depth >= MAX_DEPTH) {
        // A setter that is not a component has no instance id; all such setters share key 0 and so
        // one log line.
        const uint64_t key = component ? component->InstanceId() : 0;
        if (reportedCuts.insert(key).second) {
            std::string line = ParameterSlots::Where(from);
            line += ": firing ";
            line += component ? ParameterSlots::Where(*component) : std::string("a target");
            line += " is cut: the chain is ";
            line += std::to_string(MAX_DEPTH);
            line += " firings deep and loops back on itself without a delay";
            qx::Log::Warning(line);
        }
        return;
    }
    // The destructor lowers the depth even when DoIt throws. Without that, each failure would
    // leave the count one too high until every firing was refused.
    struct Nest {
        int& d;
        explicit Nest(int& depth_f) : d(depth_f) { ++d; }
        ~Nest() { --d; }
    } nest(depth);
    try {
        target->DoIt();
    } catch (const std::exception& e) {
        std::string line = ParameterSlots::Where(from);
        line += ": a target failed when fired: ";
        line += e.what();
        qx::Log::Warning(line);
    }
}
