/*
 * Records the layers under target with their starting positions, then derives each layer's place
 * every frame from how far this object is from startPos.
 */
#include "presentation/EdittorParalaxCamera.h"

#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "presentation/ParalaxScr.h"

QX_COMPONENT(EdittorParalaxCamera) {
    r.field("isWork", &EdittorParalaxCamera::isWork)
        .field("startPos", &EdittorParalaxCamera::startPos)
        .field("target", &EdittorParalaxCamera::target)
        .field("psMas", &EdittorParalaxCamera::psMas)
        .field("posMas", &EdittorParalaxCamera::posMas)
        .field("delta", &EdittorParalaxCamera::delta)
        .method("Move", &EdittorParalaxCamera::Move);
}

void EdittorParalaxCamera::Awake() {
    // Its per-frame work runs only while something enables it.
    SetEnabled(false);
}

void EdittorParalaxCamera::Update() {
    // Captured only while the list is empty, because a later scan would take already shifted
    // positions as the starting ones.
    if (psMas.empty() && target) {
        posMas.clear();
        for (ParalaxScr* ps : target->GetComponentsInChildren<ParalaxScr>()) {
            psMas.emplace_back(ps);
            posMas.push_back(ps->transform()->position());
        }
    }
    qx::Vector3 p = transform()->position();
    delta = {startPos.x - p.x, startPos.y - p.y, 0};
    if (!isWork) return;
    // Working from posMas rather than the current position keeps shifts from adding up. With
    // startPos.x 0, this object at x 10 and multip 0.5, delta.x is -10 and the layer sits 5 right
    // of its start.
    for (size_t i = 0; i < psMas.size() && i < posMas.size(); ++i)
        if (ParalaxScr* ps = psMas[i].get()) ps->transform()->SetPosition(posMas[i] - delta * ps->multip); // a fraction once created
}
