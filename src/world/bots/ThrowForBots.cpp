/*
 * Loads objects onto a bot and throws them together. PutStuff() parents an object under cargo and
 * records its offset, LateUpdate() keeps recorded objects at that offset from this component, and
 * PowerStart() unparents the children of cargo and gives their bodies throwPower.
 */
#include "world/bots/ThrowForBots.h"

#include <vector>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/physics/Rigidbody2D.h"

QX_COMPONENT(ThrowForBots) {
    r.field("cargo", &ThrowForBots::cargo)
        .field("throwPower", &ThrowForBots::throwPower)
        .method("PowerStart", &ThrowForBots::PowerStart);
}

void ThrowForBots::PowerStart() {
    qx::Log::Debug("PowerStart");
    if (!cargo) return;
    // Copy first: each release takes the object out of the list.
    const std::vector<qx::Transform*> held = cargo->transform()->Children();
    for (qx::Transform* t : held) {
        t->SetParent(nullptr);
        if (auto* rb = t->gameObject()->GetComponent<qx::Rigidbody2D>()) {
            // PutStuff() made the body kinematic; it must be dynamic again for gravity to act on
            // the throw.
            rb->SetBodyType(qx::RigidbodyType2D::Dynamic);
            rb->SetVelocity(throwPower);
        }
    }
}

qx::Vector3 ThrowForBots::GetPos() {
    return transform()->position();
}

void ThrowForBots::PutStuff(qx::GameObject* arg, qx::Vector3 locPos) {
    if (!arg || !cargo) return;
    arg->transform()->SetParent(cargo->transform());
    // While carried, the object is placed by LateUpdate(), so forces and gravity must not move it.
    if (auto* rb = arg->GetComponent<qx::Rigidbody2D>()) rb->SetBodyType(qx::RigidbodyType2D::Kinematic);
    arg->transform()->SetLocalPosition(locPos);
    put.emplace_back(arg, locPos);
    // Places the object at once instead of leaving it at the holder until the next frame.
    LateUpdate();
}

void ThrowForBots::LateUpdate() {
    if (put.empty()) return;
    qx::Transform* holder = cargo ? cargo->transform() : nullptr;
    // A thrown object has lost its cargo parent and drops out here; PowerStart() does not touch
    // the list itself.
    std::erase_if(put, [holder](const auto& p) { return !p.first || p.first->transform()->parent() != holder; });
    const qx::Vector3 at = transform()->position();
    for (const auto& [stuff, offset] : put) stuff->transform()->SetPosition(at + offset);
}

int ThrowForBots::GetStuffCount() const {
    return cargo ? cargo->transform()->childCount() : 0;
}
