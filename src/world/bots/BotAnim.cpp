/*
 * Sets the animator's isRun flag from the body's sideways speed, touching the animator only when
 * the flag changes.
 */
#include "world/bots/BotAnim.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Animator.h"

QX_COMPONENT(BotAnim) {
    r.method("SetActive", &BotAnim::SetActive);
}

void BotAnim::Update() {
    auto* rb = GetComponent<qx::Rigidbody2D>();
    if (!rb) return;
    const float vx = std::fabs(rb->velocity().x);
    // Speed in either direction counts; a value of exactly 0.01 keeps the previous flag.
    const bool run = vx > 0.01f ? true : vx < 0.01f ? false : isRun;
    if (run == isRun) return;
    isRun = run;
    if (auto* anim = GetComponent<qx::Animator>()) anim->SetBool("isRun", run);
}
