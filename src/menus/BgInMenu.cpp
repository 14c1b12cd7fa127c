/*
 * Drives three independent effects: a particle drift, images lit by their distance from a light,
 * and balls pushed at random or by tilt. The drift is split between a repeating call that picks a
 * random target and a per-frame step that approaches it.
 */
#include "menus/BgInMenu.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/Registry.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Graphic.h"

QX_COMPONENT(BgInMenu) {
    r.method("ChangeDir", &BgInMenu::ChangeDir);
}

QX_COMPONENT(PixelLightUIScr) {
    r.field("light", &PixelLightUIScr::light).field("clr", &PixelLightUIScr::clr).field("intens", &PixelLightUIScr::intens);
}

QX_COMPONENT(WinBallScr) {
    r.field("spd", &WinBallScr::spd).field("isWin", &WinBallScr::isWin).field("mode", &WinBallScr::mode);
}

void BgInMenu::Awake() {
    ps = GetComponent<qx::ParticleSystem>();
    InvokeRepeating("ChangeDir", CHANGE_EVERY, CHANGE_EVERY);
}

void BgInMenu::ChangeDir() {
    newDir = {qx::Random::Range(-1.f, 1.f), qx::Random::Range(-1.f, 1.f)};
}

void BgInMenu::Update() {
    // Once the drift has arrived, the particle system is left alone until ChangeDir picks another
    // target.
    if ((dir - newDir).magnitude() < 0.00001f) return;
    // The step is per frame, not per second: a change of length 1 takes about 100 frames.
    dir = qx::Vector2::MoveTowards(dir, newDir, EASE_STEP);
    if (ps) {
        ps->velocityOverLifetime.enabled = true;
        ps->velocityOverLifetime.velocity = dir;
    }
}

void PixelLightUIScr::Awake() {
    images.clear();
    // The images are collected once, so children added after waking are not lit.
    for (qx::Transform* child : transform()->Children())
        if (auto* img = child->gameObject()->GetComponent<qx::Image>()) images.emplace_back(img);
}

void PixelLightUIScr::Update() {
    if (!light) return;
    const qx::Vector3 at = light->position();
    for (const auto& img : images) {
        if (!img) continue;
        const float d = (img->transform()->position() - at).magnitude();
        // Opacity falls linearly with distance: with intens 4, a distance of 1 gives 0.75 and 4 or
        // more gives 0. An intens of 0 is tested first to avoid dividing by it.
        const float a = intens != 0 ? std::clamp(1.f - d / intens, 0.f, 1.f) : 0.f;
        img->color = {clr.r, clr.g, clr.b, a};
    }
}

qx::Rigidbody2D* WinBallScr::Body() const {
    return GetComponent<qx::Rigidbody2D>();
}

void WinBallScr::OnEnable() {
    // Mode 1 only skips the starting motion; Update does not look at the mode.
    if (mode == 1) return;
    qx::Rigidbody2D* body = Body();
    if (!body) return;
    if (isWin) body->SetAngularVelocity(spd * qx::Random::Range(-1.f, 1.f));
    else body->SetVelocity({spd * qx::Random::Range(-1.f, 1.f), spd * qx::Random::Range(-1.f, 1.f)});
}

void WinBallScr::Update() {
    if (!isWin) return;
    if (qx::Rigidbody2D* body = Body()) {
        const qx::Vector3 tilt = qx::Input::acceleration();
        // The velocity is replaced each frame, so the tilt sets the speed itself and does not
        // build it up.
        body->SetVelocity({tilt.x * spd, tilt.y * spd});
    }
}
