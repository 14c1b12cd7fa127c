/*
 * Hands the hut's displacement of each frame to the heroes inside it. The trigger callbacks keep
 * onHut current, and LateUpdate takes the difference from the position stored last time and adds
 * it to each listed hero once.
 */
#include "world/MyHutScr.h"

#include <algorithm>

#include "gameplay/HeroMoveScr.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

QX_COMPONENT(MyHutScr) {
    r.field("bc", &MyHutScr::bc).field("body", &MyHutScr::body).field("rb", &MyHutScr::rb);
}

void MyHutScr::Awake() {
    if (!bc) bc = GetComponent<qx::BoxCollider2D>();
    if (!rb && body) rb = body->GetComponent<qx::Rigidbody2D>();
    // Starting vec from the current position keeps the first dv from being the whole distance to
    // the world origin.
    vec = transform()->position();
}

void MyHutScr::OnTriggerEnter2D(qx::Collider2D* other) {
    qx::GameObject* go = other ? other->gameObject() : nullptr;
    if (!go || go == body.get() || !go->GetComponent<qx::Rigidbody2D>()) return;
    onHut.emplace_back(go);
}

void MyHutScr::OnTriggerExit2D(qx::Collider2D* other) {
    qx::GameObject* go = other ? other->gameObject() : nullptr;
    auto it = std::find_if(onHut.begin(), onHut.end(), [go](const qx::Ref<qx::GameObject>& r) { return r.get() == go; });
    if (it != onHut.end()) onHut.erase(it);
}

void MyHutScr::LateUpdate() {
    const qx::Vector3 now = transform()->position();
    dv = now - vec;
    vec = now;
    // Each object is carried once a frame, however many of its colliders are inside.
    std::vector<qx::GameObject*> carried;
    for (const auto& entry : onHut) {
        qx::GameObject* go = entry.get();
        if (!go || std::find(carried.begin(), carried.end(), go) != carried.end()) continue;
        carried.push_back(go);
        // The list takes in other objects that have a Rigidbody2D, but those without a HeroMoveScr
        // are not moved.
        if (auto* hero = go->GetComponent<HeroMoveScr>()) hero->AddPos(dv);
    }
}
