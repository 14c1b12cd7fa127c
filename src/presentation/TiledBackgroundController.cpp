/*
 * Stretches one sprite over the main camera's orthographic view and feeds repeat counts and scroll
 * offsets to its tiling shader. Start caches the camera, builds the material shared with the
 * renderer, and sizes the sprite before the tiling is worked out from its scale. After that,
 * LateUpdate refits the size and scrolls by however far the camera moved.
 */
#include "presentation/TiledBackgroundController.h"

#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/SpriteRenderer.h"

// Sizes and scrolls after the camera's own per-frame work.
QX_COMPONENT(TiledBackgroundController) {
    r.order(100)
        .field("pixelsPerUnit", &TiledBackgroundController::pixelsPerUnit)
        .field("tileSize", &TiledBackgroundController::tileSize)
        .field("autoScale", &TiledBackgroundController::autoScale)
        .field("parallaxSpeed", &TiledBackgroundController::parallaxSpeed)
        .field("enableParallax", &TiledBackgroundController::enableParallax)
        .method("UpdateBackgroundSize", &TiledBackgroundController::UpdateBackgroundSize)
        .method("UpdateTiling", &TiledBackgroundController::UpdateTiling);
}

void TiledBackgroundController::Start() {
    mainCamera = qx::Camera::main();
    if (mainCamera) {
        cameraTransform = mainCamera->transform();
        lastCameraPosition = cameraTransform->position();
    }
    material = std::make_shared<qx::Material>();
    material->shader = "Custom/TiledBackground";
    if (auto* sr = GetComponent<qx::SpriteRenderer>()) {
        if (sr->sprite) material->SetTexture("_MainTex", sr->sprite->texture);
        sr->sharedMaterial = material;
    }
    if (autoScale) UpdateBackgroundSize();
    UpdateTiling();
}

void TiledBackgroundController::UpdateBackgroundSize() {
    if (!mainCamera) return;
    // Extra world units beyond the view, more when scrolling. With orthographicSize 5 and aspect
    // 1.6 the scale is 16.5 by 10.5, or 18 by 12 with parallax.
    float margin = enableParallax ? 2.f : 0.5f;
    float h = 2.f * mainCamera->orthographicSize;
    transform()->SetLocalScale({h * mainCamera->aspect() + margin, h + margin, 1});
}

void TiledBackgroundController::UpdateTiling() {
    if (!material) return;
    qx::Vector3 s = transform()->localScale();
    // Repeats across the sprite: a scale of 16.5 at 100 pixels per unit with 32-pixel tiles gives
    // 51.5625.
    material->SetFloat("_TilingX", s.x * pixelsPerUnit / tileSize.x);
    material->SetFloat("_TilingY", s.y * pixelsPerUnit / tileSize.y);
}

void TiledBackgroundController::UpdateParallax() {
    if (!material || !cameraTransform) return;
    qx::Vector3 c = cameraTransform->position();
    qx::Vector3 moved = c - lastCameraPosition;
    // The offset accumulates in the material itself, so only the movement since the last call is
    // added: 2 units at speed 0.5 over a 32 tile add 0.03125.
    material->SetFloat("_OffsetX", material->GetFloat("_OffsetX") + moved.x * parallaxSpeed / tileSize.x);
    material->SetFloat("_OffsetY", material->GetFloat("_OffsetY") + moved.y * parallaxSpeed / tileSize.y);
    lastCameraPosition = c;
}

void TiledBackgroundController::LateUpdate() {
    if (autoScale) UpdateBackgroundSize();
    if (enableParallax) UpdateParallax();
}

void TiledBackgroundController::OnDestroy() {
    // Detached only while the renderer still holds this material, so one assigned by other code
    // stays.
    if (auto* sr = GetComponent<qx::SpriteRenderer>())
        if (sr->sharedMaterial == material) sr->sharedMaterial = nullptr;
    material.reset();
}
