/*
 * Turns the frame's touches into down, drag, up and click calls on world objects. Dispatch finds
 * the object under a new touch, stores a press under the finger's id, and sends the later events
 * to that stored object, whatever lies under the finger by then. Deliver hands each event to the
 * object's handlers. Handlers get a copy of the event, so what they do to the press map cannot
 * change it under them.
 */
#include "platform/input/WorldPointer.h"

#include <exception>
#include <set>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"

namespace qx {

namespace {

bool HasHandler(const GameObject* go) {
    for (const auto& c : go->Components())
        if (dynamic_cast<IWorldPointerHandler*>(c.get()) && c->IsAlive() && c->isActiveAndEnabled()) return true;
    return false;
}

} // namespace


void WorldPointer::Listen(Component& handler) {
    if (Engine* e = handler.gameObject()->engine()) e->Module<WorldPointer>();
}

Collider2D* WorldPointer::HitWorld(Vector2 world) const {
    Collider2D* best = nullptr;
    float bestZ = 0;
    for (Collider2D* c : Physics2D::OverlapPointAll(world)) {
        // An object with no live, enabled handler does not block the press; the search goes on to
        // the colliders behind it.
        if (!c || !c->isActiveAndEnabled() || !HasHandler(c->gameObject())) continue;
        const float z = c->transform()->position().z;
        // Only a strictly lower z replaces the best, so on a tie the first one found stays: depths
        // 2, -1, -1 pick the second.
        if (!best || z < bestZ) best = c, bestZ = z;
    }
    return best;
}

Collider2D* WorldPointer::HitTest(Vector2 screen) const {
    const Camera* cam = Camera::main();
    if (!cam) return nullptr;
    const Vector3 w = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    return HitWorld({w.x, w.y});
}

bool WorldPointer::IsPressed(const GameObject* go) const {
    for (const auto& [id, p] : presses)
        if (p.target.get() == go) return true;
    return false;
}

template <class F>
void WorldPointer::Deliver(GameObject* target, const char* what, F&& call) {
    // A target that is gone or inactive gets no event, yet Dispatch still follows and clears its
    // press.
    if (!target || !target->activeInHierarchy()) return;
    // A handler may add or remove components; the ones there now are asked, while they live.
    std::vector<Ref<Component>> handlers;
    for (const auto& c : target->Components())
        if (dynamic_cast<IWorldPointerHandler*>(c.get())) handlers.emplace_back(c.get());
    for (auto& ref : handlers) {
        Component* c = ref.get();
        // Asked again before each call, because an earlier handler may have disabled or destroyed
        // this one.
        if (!c || !c->isActiveAndEnabled()) continue;
        try {
            call(*dynamic_cast<IWorldPointerHandler*>(c));
        } catch (const std::exception& e) {
            Log::Error(std::string(c->ClassName()).append(" on '").append(target->name).append("' ").append(what)
                           .append(": ").append(e.what()));
        }
    }
}

void WorldPointer::Dispatch() {
    const Camera* cam = Camera::main();
    std::set<int> seen;
    for (const Touch& t : Input::touches()) {
        seen.insert(t.fingerId);
        Vector3 world = cam ? cam->ScreenToWorldPoint({t.position.x, t.position.y, 0}) : Vector3{};
        world.z = 0;
        auto it = presses.find(t.fingerId);
        if (t.phase == TouchPhase::Began) {
            if (it != presses.end()) presses.erase(it);  // a lost lift: start over
            // No press is stored here, so the finger's later phases are ignored until it begins
            // again, even if it slides onto a world object.
            if (!cam || EventSystem::IsPointerOverUI(t.fingerId)) continue;
            Collider2D* hit = HitWorld({world.x, world.y});
            if (!hit) continue;
            Press& p = presses[t.fingerId];
            p.target = hit->gameObject();
            p.event = {t.fingerId, t.position, world, world, Ref<Collider2D>(hit)};
            WorldPointerEvent e = p.event;
            Deliver(hit->gameObject(), "pointer down", [&](IWorldPointerHandler& h) { h.OnWorldPointerDown(e); });
            continue;
        }
        if (it == presses.end()) continue;
        Press p = it->second;
        p.event.screenPosition = t.position;
        p.event.worldPosition = world;
        // The stored event keeps the last position, which is where a finger that vanishes is
        // reported lifted.
        it->second.event = p.event;
        GameObject* target = p.target.get();
        if (t.phase == TouchPhase::Moved || t.phase == TouchPhase::Stationary) {
            Deliver(target, "pointer drag", [&](IWorldPointerHandler& h) { h.OnWorldPointerDrag(p.event); });
            continue;
        }
        // Erased before the up goes out, so this finger no longer counts in IsPressed while the up
        // and click handlers run.
        presses.erase(t.fingerId);
        Deliver(target, "pointer up", [&](IWorldPointerHandler& h) { h.OnWorldPointerUp(p.event); });
        if (t.phase != TouchPhase::Ended || !target) continue;
        Collider2D* over = HitWorld({world.x, world.y});
        // Objects are compared, not colliders: a lift over another collider of the same object
        // still clicks.
        if (over && over->gameObject() == target)
            Deliver(target, "pointer click", [&](IWorldPointerHandler& h) { h.OnWorldPointerClick(p.event); });
    }
    // Fingers gone without an end (a lost window, a reset): lifted, no click.
    for (auto it = presses.begin(); it != presses.end();) {
        if (seen.count(it->first)) {
            ++it;
            continue;
        }
        Press p = it->second;
        it = presses.erase(it);
        Deliver(p.target.get(), "pointer up", [&](IWorldPointerHandler& h) { h.OnWorldPointerUp(p.event); });
    }
}

} // namespace qx
