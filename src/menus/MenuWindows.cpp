/*
 * Shares the newest set of menu windows through instance, which Awake takes and OnDestroy gives
 * back, and hides eight of them in one call.
 */
#include "menus/MenuWindows.h"

#include "platform/GameObject.h"
#include "platform/Registry.h"

QX_COMPONENT(MenuWindows) {
    r.field("menu", &MenuWindows::menu)
        .field("lift", &MenuWindows::lift)
        .field("floor", &MenuWindows::floor)
        .field("account", &MenuWindows::account)
        .field("createRoom", &MenuWindows::createRoom)
        .field("searchRoom", &MenuWindows::searchRoom)
        .field("hardLevel", &MenuWindows::hardLevel)
        .field("room", &MenuWindows::room)
        .field("lobbyMod", &MenuWindows::lobbyMod)
        .method("CloseAll", &MenuWindows::CloseAll);
}

void MenuWindows::Awake() {
    instance = this;
}

void MenuWindows::OnDestroy() {
    // When a newer component has already taken instance, destroying this one must leave that
    // reference alone.
    if (instance.get() == this) instance = nullptr;
}

void MenuWindows::CloseAll() {
    for (auto* w : {&menu, &lift, &floor, &account, &createRoom, &searchRoom, &hardLevel, &room})
        if (qx::GameObject* go = w->get()) go->SetActive(false);
}
