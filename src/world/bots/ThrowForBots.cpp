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
    if (auto* rb = arg->GetComponent<qx::Rigidbody2D>()) rb->SetBodyType(qx::RigidbodyType2D::Kinematic);
    arg->transform()->SetLocalPosition(locPos);
}

int ThrowForBots::GetStuffCount() const {
    return cargo ? cargo->transform()->childCount() : 0;
}
