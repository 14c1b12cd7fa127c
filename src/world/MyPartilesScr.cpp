/*
 * Fits a child particle system and a mask to an area's size. Start finds the system, fits it to
 * the sprite's size, or 1 by 1 without a sprite, and then plays it; SetSize fits again from
 * SynchSRandBC.
 */
#include "world/MyPartilesScr.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "world/GravityAreaScr.h"
#include "world/SynchSRandBC.h"

QX_COMPONENT(MyPartilesScr) {
    r.field("mask", &MyPartilesScr::mask).method("SetSize", &MyPartilesScr::SetSize);
}

void MyPartilesScr::Start() {
    if (transform()->childCount() > 0) {
        pts = transform()->GetChild(0);
        ps = pts->gameObject()->GetComponent<qx::ParticleSystem>();
    }
    auto* sprite = GetComponent<qx::SpriteRenderer>();
    Fit(sprite ? sprite->size : qx::Vector2{1, 1});
    if (ps) ps->Play();
}

void MyPartilesScr::SetSize() {
    if (auto* sizer = GetComponent<SynchSRandBC>()) Fit(sizer->size);
}

void MyPartilesScr::Fit(qx::Vector2 wh) {
    const float w = wh.x, h = wh.y;
    qx::ParticleSystem* p = ps.get();
    if (p) {
        // The area's value is stored with its half added: 0.5 is a neutral area.
        if (auto* area = GetComponent<GravityAreaScr>()) {
            // Negative gravity makes the specks rise. From 0.45 to 0.55 the modifier stays as it
            // was.
            if (area->speed > 0.55f) p->main.gravityModifier = -0.25f;
            else if (area->speed < 0.45f) p->main.gravityModifier = 0.25f;
        }
        // A 5 by 3 area emits 4 * 2 * 0.5 = 4 per second; the floor of 0.5 keeps a 1 by 1 area
        // emitting.
        p->emission.rateOverTime = std::max(0.5f, (w - 1) * (h - 1) * 0.5f);
        p->shape.scale = {w - 1, h - 1, 0};
    }
    if (mask) mask->SetLocalScale({w - 1 + 0.8f, h - 1 + 0.8f, 1});
}
