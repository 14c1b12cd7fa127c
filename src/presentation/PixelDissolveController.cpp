/*
 * Animates one float of a private material copy between 0, the whole sprite, and 1, fully
 * dissolved. Awake makes the copy and Start fills in its first values; StartDissolve and
 * StartRestore then both pass through Begin, which launches the Run coroutine. Run moves the value
 * frame by frame and may destroy the object at the end. A null dissolveMaterial turns the setters
 * and Begin into no-ops, and isDissolving keeps a second run from starting.
 */
#include "presentation/PixelDissolveController.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Registry.h"
#include "platform/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"

QX_COMPONENT(PixelDissolveController) {
    r.field("dissolveSpeed", &PixelDissolveController::dissolveSpeed)
        .field("pixelSize", &PixelDissolveController::pixelSize)
        .field("dissolveSeed", &PixelDissolveController::dissolveSeed)
        .field("randomSeed", &PixelDissolveController::randomSeed)
        .field("destroyOnComplete", &PixelDissolveController::destroyOnComplete)
        .field("playOnAwake", &PixelDissolveController::playOnAwake)
        .field("dissolveCurve", &PixelDissolveController::dissolveCurve)
        .method("StartDissolve", &PixelDissolveController::StartDissolve)
        .method("TriggerDissolve", &PixelDissolveController::TriggerDissolve)
        .method("StartRestore", &PixelDissolveController::StartRestore)
        .method("SetDissolveValue", &PixelDissolveController::SetDissolveValue)
        .method("SetPixelSize", &PixelDissolveController::SetPixelSize)
        .method("SetDissolveSeed", &PixelDissolveController::SetDissolveSeed);
}

void PixelDissolveController::Awake() {
    spriteRenderer = GetComponent<qx::SpriteRenderer>();
    // Returning here leaves dissolveMaterial null, which the later methods test before touching
    // it.
    if (!spriteRenderer || !spriteRenderer->sharedMaterial) {
        qx::Log::Error("PixelDissolveController on \"" + gameObject()->name + "\": the sprite renderer has no material");
        return;
    }
    // A copy of its own, so each object dissolves on its own.
    dissolveMaterial = std::make_shared<qx::Material>(*spriteRenderer->sharedMaterial);
    spriteRenderer->sharedMaterial = dissolveMaterial;
}

void PixelDissolveController::Start() {
    if (!dissolveMaterial) return;
    // With randomSeed on, this replaces the configured seed and any seed set before Start.
    if (randomSeed) dissolveSeed = qx::Random::Range(-8.f, 8.f);
    dissolveMaterial->SetFloat(PIXEL_SIZE, pixelSize);
    dissolveMaterial->SetFloat(DISSOLVE_SEED, dissolveSeed);
    dissolveMaterial->SetFloat(DISSOLVE_VALUE, 0);
    dissolveMaterial->SetFloat(SPRITE_FADE, 1);
    // Comes last, because Run reads its starting value from the material.
    if (playOnAwake) StartDissolve();
}

void PixelDissolveController::OnDestroy() {
    // Clears the slot only while it still holds this copy, so a material assigned later by other
    // code stays.
    if (spriteRenderer && spriteRenderer->sharedMaterial == dissolveMaterial) spriteRenderer->sharedMaterial = nullptr;
    dissolveMaterial.reset();
}

float PixelDissolveController::EvaluateCurve(float t) const { return qx::Mathf::EvaluateKeys(dissolveCurve, t); }

float PixelDissolveController::DissolveValue() const {
    return dissolveMaterial ? dissolveMaterial->GetFloat(DISSOLVE_VALUE) : 0.f;
}

void PixelDissolveController::StartDissolve() { Begin(1); }
void PixelDissolveController::StartRestore() { Begin(0); }

void PixelDissolveController::Begin(float target) {
    // One routine at a time: a request while one runs is dropped, not queued.
    if (isDissolving || !dissolveMaterial) return;
    StopCoroutine(dissolveCoroutine);
    dissolveCoroutine = StartCoroutine(Run(target));
}

qx::Routine PixelDissolveController::Run(float target) {
    float elapsed = 0;
    isDissolving = true;
    // Starts from the current value, so a half-dissolved sprite does not jump: from 0.4 towards 1,
    // progress 0.5 gives 0.4 + 0.5 * 0.6 = 0.7.
    float start = dissolveMaterial->GetFloat(DISSOLVE_VALUE);
    // dissolveSpeed is a duration in seconds, so a larger value is slower. At zero or below the
    // loop and its division are skipped and the target is set at once.
    while (elapsed < dissolveSpeed) {
        elapsed += qx::Time::deltaTime;
        float p = std::clamp(EvaluateCurve(elapsed / dissolveSpeed), 0.f, 1.f);
        if (dissolveMaterial) dissolveMaterial->SetFloat(DISSOLVE_VALUE, start + p * (target - start));
        co_await qx::NextFrame{};
    }
    isDissolving = false;
    if (!dissolveMaterial) co_return;
    // Lands exactly on the target even if the curve does not end at 1.
    dissolveMaterial->SetFloat(DISSOLVE_VALUE, target);
    // A restore has target 0, so it never destroys the object.
    if (target < 1 || !destroyOnComplete) co_return;
    for (auto* c : gameObject()->GetComponents<qx::Collider2D>()) c->SetEnabled(false);
    gameObject()->engine()->Destroy(gameObject());
}

void PixelDissolveController::SetDissolveValue(float value) {
    // While Run is active its next step overwrites this value, as it computes from its own start.
    if (dissolveMaterial) dissolveMaterial->SetFloat(DISSOLVE_VALUE, std::clamp(value, 0.f, 1.f));
}

void PixelDissolveController::SetPixelSize(float size) {
    pixelSize = std::clamp(size, 1.f, 128.f);
    if (dissolveMaterial) dissolveMaterial->SetFloat(PIXEL_SIZE, pixelSize);
}

void PixelDissolveController::SetDissolveSeed(float seed) {
    dissolveSeed = std::clamp(seed, -8.f, 8.f);
    if (dissolveMaterial) dissolveMaterial->SetFloat(DISSOLVE_SEED, dissolveSeed);
}
