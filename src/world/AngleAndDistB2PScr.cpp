/*
 * Each frame puts this object on the first target, turns it about z toward the second and sets the
 * sprite's width to the distance between them. If either target is missing, it keeps its last
 * pose.
 */
#include "world/AngleAndDistB2PScr.h"

#include <cmath>

#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/render/SpriteRenderer.h"

QX_COMPONENT(AngleAndDistB2PScr) {
    r.field("target1", &AngleAndDistB2PScr::target1)
        .field("target2", &AngleAndDistB2PScr::target2)
        .field("sr", &AngleAndDistB2PScr::sr);
}

void AngleAndDistB2PScr::Awake() {
    if (!sr) sr = GetComponent<qx::SpriteRenderer>();
}

void AngleAndDistB2PScr::Update() {
    qx::Transform* a = target1.get();
    qx::Transform* b = target2.get();
    if (!a || !b) return;
    const qx::Vector3 p1 = a->position(), p2 = b->position();
    transform()->SetPosition(p1);
    // Depth is ignored: an offset of (3, 4) gives a width of 5 and an angle of about 53 degrees.
    const qx::Vector2 d{p2.x - p1.x, p2.y - p1.y};
    if (qx::SpriteRenderer* s = sr.get()) s->size = {d.magnitude(), s->size.y};
    qx::Vector3 e = transform()->eulerAngles();
    e.z = std::atan2(d.y, d.x) * 180.f / 3.14159265f;
    transform()->SetEulerAngles(e);
}
