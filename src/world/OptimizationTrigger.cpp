/*
 * Compares the hero's position with its own each frame and passes the result to SetObjects.
 * Without a player the objects stay as they are.
 */
#include "world/OptimizationTrigger.h"

#include "gameplay/PlayerGOscr.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Transform.h"

QX_COMPONENT(OptimizationTrigger) {
    r.field("ifHero", &OptimizationTrigger::ifHero)
        .field("objects", &OptimizationTrigger::objects)
        .method("SetObjects", &OptimizationTrigger::SetObjects);
}

void OptimizationTrigger::Update() {
    PlayerGOscr* player = PlayerGOscr::instance.get();
    if (!player) return;
    const qx::Vector3 hero = player->GetPos();
    const qx::Vector3 me = transform()->position();
    // The comparisons are strict, so a hero exactly level with this object counts as off the side.
    switch (ifHero) {
    case left:
        SetObjects(hero.x < me.x);
        break;
    case right:
        SetObjects(hero.x > me.x);
        break;
    case top:
        SetObjects(hero.y > me.y);
        break;
    case bottom:
        SetObjects(hero.y < me.y);
        break;
    default:
        break;
    }
}

void OptimizationTrigger::SetObjects(bool on) {
    // The first entry stands for the group, so SetActive runs only on a change.
    if (objects.empty() || !objects[0] || objects[0]->activeSelf() == on) return;
    for (const auto& go : objects)
        if (go) go->SetActive(on);
}
