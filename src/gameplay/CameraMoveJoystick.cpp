/*
 * While active, Update steers the shared camera with the stick. Switching off starts a wait of
 * `fixTime` seconds, after which GoToPlayer sends the camera back to following.
 */
#include "gameplay/CameraMoveJoystick.h"

#include "platform/Registry.h"
#include "platform/ui/Joystick.h"
#include "presentation/CameraFollowScr.h"

QX_COMPONENT(CameraMoveJoystick) {
    r.field("joystick", &CameraMoveJoystick::joystick)
        .field("activate", &CameraMoveJoystick::activate)
        .field("fixTime", &CameraMoveJoystick::fixTime)
        .method("SetActive", &CameraMoveJoystick::SetActive)
        .method("GoToPlayer", &CameraMoveJoystick::GoToPlayer);
}

void CameraMoveJoystick::Update() {
    if (!activate || !joystick) return;
    dir = joystick->direction();
    // A squared length below 1e-10 means the stick is at rest, and the camera is left alone.
    if (dir.x * dir.x + dir.y * dir.y < 1e-10f) return;
    if (CameraFollowScr* cam = CameraFollowScr::instance.get())
        cam->MoveToDirection(dir, 4.f * dir.magnitude());
}

void CameraMoveJoystick::SetActive(bool flag) {
    // Cancelled in both cases: switching on must not be interrupted by an earlier return, and
    // switching off again starts the full wait anew.
    CancelInvoke("GoToPlayer");
    activate = flag;
    if (!flag) Invoke("GoToPlayer", fixTime);
}

void CameraMoveJoystick::GoToPlayer() {
    if (CameraFollowScr* cam = CameraFollowScr::instance.get()) cam->comeAndFollow(10.f);
}
