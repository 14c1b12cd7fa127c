/*
 * Switches the object off when the quality level is above 1; otherwise moves it each late frame to
 * the main camera's position, cut to even units.
 */
#include "presentation/BackgroundTrScr.h"

#include <cmath>

#include "foundation/MyConst.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/render/Camera.h"

// Follows the camera after its own per-frame work.
QX_COMPONENT(BackgroundTrScr) {
    r.order(100).field("target", &BackgroundTrScr::target).field("vec", &BackgroundTrScr::vec);
}

void BackgroundTrScr::Awake() {
    if (MyConst::QUALITY_LEVEL > 1) gameObject()->SetActive(false);
}

void BackgroundTrScr::Start() {
    if (qx::Camera* cam = qx::Camera::main()) target = cam->transform();
}

void BackgroundTrScr::LateUpdate() {
    if (!target) return;
    // Even integers towards zero.
    auto even = [](float v) {
        float t = std::trunc(v);
        // 7.9 gives 7 - 1 = 6, and -5.7 gives -5 + 1 = -4.
        return t - std::fmod(t, 2.f);
    };
    qx::Vector3 c = target->position();
    vec = {even(c.x), even(c.y), 0};
    // Skips the write while the camera stays within the same step.
    if ((vec - transform()->position()).magnitude() >= 0.00001f) transform()->SetPosition(vec);
}
