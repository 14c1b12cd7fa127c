/*
 * Filters trigger entries down to the local player's hero and passes this zone's two corners to
 * the shared CameraFollowScr, which does the actual bounds change.
 */
#include "presentation/ChangeCameraMinMaxScr.h"

#include "gameplay/GameScr.h"
#include "gameplay/HeroScr.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/CameraFollowScr.h"

QX_COMPONENT(ChangeCameraMinMaxScr) {
    r.field("maxXAndY", &ChangeCameraMinMaxScr::maxXAndY).field("minXAndY", &ChangeCameraMinMaxScr::minXAndY);
}

namespace {
bool Close(qx::Vector2 a, qx::Vector2 b) {
    return (a - b).magnitude() < 0.00001f;
}
} // namespace

void ChangeCameraMinMaxScr::Awake() {
    if (auto* sr = GetComponent<qx::SpriteRenderer>()) qx::Destroy(sr);
}

void ChangeCameraMinMaxScr::OnTriggerEnter2D(qx::Collider2D* other) {
    if (!GameScr::forMe(other)) return;
    CameraFollowScr* cam = CameraFollowScr::instance.get();
    if (!cam) return;
    // Both corners must already match to skip the call, so entering a zone whose bounds are in
    // force doesn't restart the follow state.
    if (Close(cam->minXAndY, minXAndY) && Close(cam->maxXAndY, maxXAndY)) return;
    // Only the local player's own hero moves the camera.
    auto* hero = other->gameObject()->GetComponent<HeroScr>();
    // An empty pgs is turned away before the comparison; otherwise it would equal a null from
    // getMyPlayer().
    if (!hero || !GameScr::instance || !hero->pgs || hero->pgs.get() != GameScr::instance->getMyPlayer()) return;
    // The 2 is the follow state to enter: glide to the target, then track it.
    cam->changeMinMax(minXAndY, maxXAndY, 0.f, 2);
}
