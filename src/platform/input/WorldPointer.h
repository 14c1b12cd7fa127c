#pragma once
#include <map>

#include "platform/Engine.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace qx {

class Collider2D;
class Component;
class GameObject;

// What a world object learns about the finger (or mouse) that presses it.
struct WorldPointerEvent {
    int pointerId = 0;
    Vector2 screenPosition;   // pixels from the bottom-left corner
    Vector3 worldPosition;    // the pointer's world point through the main camera, z 0
    Vector3 pressWorldPosition;
    Ref<Collider2D> collider;  // the collider the press landed on
};

// Components take the pointer on their object's colliders by implementing the parts they need and
// calling WorldPointer::Listen at creation.
struct IWorldPointerHandler {
    virtual ~IWorldPointerHandler() = default;
    virtual void OnWorldPointerDown(const WorldPointerEvent&) {}
    // Every frame while the finger that pressed stays down, after the press frame.
    virtual void OnWorldPointerDrag(const WorldPointerEvent&) {}
    // To the pressed object wherever the finger lifts.
    virtual void OnWorldPointerUp(const WorldPointerEvent&) {}
    // After the up, when the finger lifts over the object it pressed.
    virtual void OnWorldPointerClick(const WorldPointerEvent&) {}
};

// Presses, drags and releases of world colliders, each frame after input and before the updates.
// A press goes to the front-most collider (lowest z) under the finger whose object has a handler,
// unless it lands on the interface; every finger is followed on its own, and a finger that vanishes
// counts as lifted without a click.
class WorldPointer : public EngineModule {
public:
    explicit WorldPointer(Engine&) {}  // made by the first Listen

    static void Listen(Component& handler);
    // The collider a press at this screen point would take; null when none.
    Collider2D* HitTest(Vector2 screen) const;
    bool IsPressed(const GameObject* go) const;
    // Run by the engine's frame; tests may call it between frames.
    void Dispatch();

private:
    struct Press {
        Ref<GameObject> target;
        WorldPointerEvent event;
    };
    Collider2D* HitWorld(Vector2 world) const;
    template <class F>
    void Deliver(GameObject* target, const char* what, F&& call);

    std::map<int, Press> presses;
};

} // namespace qx
