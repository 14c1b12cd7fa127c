/*
 * Runs one laser from its placing to its removal as a chain of delayed calls by name. Set places
 * and starts it, StartAnim schedules EnabPS, and End schedules DestroyAll. Each laser also enters
 * itself in SynchMaster's destroyOnRefresh list and takes itself out again before it is destroyed.
 */
#include "story/LaserAtack.h"

#include <algorithm>

#include "gameplay/SynchMaster.h"
#include "platform/Engine.h"
#include "platform/FieldCodecs.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"

QX_COMPONENT(LaserAtack) {
    r.field("anim", &LaserAtack::anim)
        .field("animGo", &LaserAtack::animGo)
        .field("particles", &LaserAtack::particles)
        .field("color", &LaserAtack::color)
        .field("startColor", &LaserAtack::startColor)
        .field("time", &LaserAtack::time)
        .field("active", &LaserAtack::active)
        .field("srs", &LaserAtack::srs)
        .method("StartAnim", &LaserAtack::StartAnim)
        .method("EnabPS", &LaserAtack::EnabPS)
        .method("Boom", &LaserAtack::Boom)
        .method("End", &LaserAtack::End)
        .method("DestroyAll", &LaserAtack::DestroyAll)
        .method("OnValidate", &LaserAtack::OnValidate);
}

void LaserAtack::Awake() {
    if (!anim) anim = GetComponent<qx::Animator>();
    if (SynchMaster* sm = SynchMaster::instance.get()) sm->destroyOnRefresh.emplace_back(gameObject());
}

// The speed goes in before StartAnim, which divides the two-second warm-up by it: at spd 2 the
// particles come on after 1 second. Without an animator spd has no effect and the wait is 2
// seconds.
void LaserAtack::Set(qx::Vector3 pos, float angle, float spd) {
    if (anim) anim->speed = spd;
    transform()->SetPosition(pos);
    transform()->SetEulerAngles({0, 0, angle});
    gameObject()->SetActive(true);
    StartAnim();
}

void LaserAtack::StartAnim() {
    float spd = anim ? anim->speed : 1.f;
    if (anim) anim->Play("bulletStick");
    // A stopped animator never fires: the beam then waits its warm-up at normal speed.
    Invoke("EnabPS", 2.f / (spd > 0 ? spd : 1.f));
}

void LaserAtack::EnabPS() {
    if (particles) particles->SetActive(true);
}

void LaserAtack::Boom() {
    // Once active is set, further calls do nothing, so only one delayed StartAnim is queued here.
    if (active) return;
    active = true;
    Invoke("StartAnim", time);
}

void LaserAtack::End() {
    if (anim) anim->Play("stay");
    if (animGo) animGo->SetActive(false);
    Invoke("DestroyAll", 5.f);
}

void LaserAtack::DestroyAll() {
    // The list entry goes before the object does; references that are already dead are swept out
    // in the same pass.
    if (SynchMaster* sm = SynchMaster::instance.get())
        std::erase_if(sm->destroyOnRefresh,
                      [this](const qx::Ref<qx::GameObject>& g) { return !g || g.get() == gameObject(); });
    qx::Destroy(gameObject());
}

void LaserAtack::OnValidate() {
    for (auto& sr : srs)
        if (sr) sr->color = qx::Color(color.r, color.g, color.b, sr->color.a);
}
