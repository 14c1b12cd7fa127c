/*
 * Detaches the camera from its follow script once, at the start, then moves it by the arrow keys
 * in LateUpdate, scaling by frame time so the speed does not depend on the frame rate.
 */
#include "app/FreeCameraPan.h"

#include "platform/Input.h"
#include "platform/Registry.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "presentation/CameraFollowScr.h"

QX_COMPONENT(FreeCameraPan) {
    r.field("speed", &FreeCameraPan::speed);
}

void FreeCameraPan::Start() {
    if (auto* follow = GetComponent<CameraFollowScr>()) follow->free();
}

void FreeCameraPan::LateUpdate() {
    using qx::Input;
    using qx::KeyCode;
    // Opposite keys held together cancel out: 1 - 1 = 0.
    const float x =
        (Input::GetKey(KeyCode::RightArrow) ? 1.f : 0.f) - (Input::GetKey(KeyCode::LeftArrow) ? 1.f : 0.f);
    const float y =
        (Input::GetKey(KeyCode::UpArrow) ? 1.f : 0.f) - (Input::GetKey(KeyCode::DownArrow) ? 1.f : 0.f);
    if (x == 0 && y == 0) return;
    // Unscaled: panning works while the level is paused.
    transform()->Translate(qx::Vector3{x, y, 0} * (speed * qx::Time::unscaledDeltaTime));
}
