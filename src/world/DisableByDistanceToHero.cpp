/*
 * Compares the hero's distance from a measured point with `radius` on each update and switches
 * objects when the answer changes. Mode 0 toggles the single target and measures from it; other
 * modes toggle the children gathered in Awake and measure from this object. Nothing is switched
 * while there is no player instance.
 */
#include "world/DisableByDistanceToHero.h"

#include "foundation/MyFunc.h"
#include "gameplay/PlayerGOscr.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"

QX_COMPONENT(DisableByDistanceToHero) {
    r.field("radius", &DisableByDistanceToHero::radius)
        .field("mode", &DisableByDistanceToHero::mode)
        .field("target", &DisableByDistanceToHero::target);
}

void DisableByDistanceToHero::Awake() {
    // A missing target overrides the configured mode and falls back to the children.
    if (!target) mode = 1;
    if (mode == 0) return;
    goList.clear();
    for (int i = 0; i < transform()->childCount(); ++i) goList.emplace_back(transform()->GetChild(i)->gameObject());
}

qx::Vector3 DisableByDistanceToHero::Measured() const {
    return mode == 0 && target ? target->transform()->position() : transform()->position();
}

void DisableByDistanceToHero::Update() {
    PlayerGOscr* me = PlayerGOscr::instance.get();
    if (!me) return;
    const bool near = MyFunc::dist(me->GetPos(), Measured()) < radius;
    if (mode == 0) {
        if (target && target->activeSelf() != near) target->SetActive(near);
        return;
    }
    qx::GameObject* first = goList.empty() ? nullptr : goList.front().get();
    // The first child's state stands for the whole group, which saves touching the others while
    // nothing has changed.
    if (!first || first->activeSelf() == near) return;
    for (const auto& g : goList)
        if (g) g->SetActive(near);
}
