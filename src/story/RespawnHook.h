#pragma once
#include <functional>

#include "platform/Ref.h"
#include "story/GameEventsScr.h"

// A component's subscription to the level's respawns, reached through the level controller; it lets
// go when the component goes (or Drop is called), so the scene event never calls a freed listener.
class RespawnHook {
public:
    RespawnHook() = default;
    RespawnHook(const RespawnHook&) = delete;
    RespawnHook& operator=(const RespawnHook&) = delete;
    ~RespawnHook() { Drop(); }

    // False when the scene has no level controller or no event hook yet.
    template <class T> bool Listen(T* owner, void (T::*fn)()) {
        Drop();
        GameEventsScr* ev = LevelEvents();
        if (!ev) return false;
        qx::Ref<T> self = owner;
        events = ev;
        id = ev->onRespawn.AddListener([self, fn] {
            if (self) (self.get()->*fn)();
        });
        return true;
    }
    void Drop() {
        if (events && id) events->onRespawn.RemoveListener(id);
        events = nullptr;
        id = 0;
    }
    bool Listening() const { return events && id; }

private:
    static GameEventsScr* LevelEvents();
    qx::Ref<GameEventsScr> events;
    int id = 0;
};
