/*
 * Sends an accepted trigger entry down one of two paths: a full refresh of the camera, or separate
 * changes of offset, bounds and width that share one speed.
 */
#include "presentation/ChangeCameraScr.h"

#include "gameplay/GameScr.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/CameraFollowScr.h"
#include "presentation/MyCameraScr.h"

QX_COMPONENT(ChangeCameraScr) {
    r.field("isRefresh", &ChangeCameraScr::isRefresh)
        .field("speed", &ChangeCameraScr::speed)
        .field("newSize", &ChangeCameraScr::newSize)
        .field("newAddCords", &ChangeCameraScr::newAddCords)
        .field("newMinXandY", &ChangeCameraScr::newMinXandY)
        .field("newMaxXandY", &ChangeCameraScr::newMaxXandY);
}

void ChangeCameraScr::Awake() {
    if (auto* sr = GetComponent<qx::SpriteRenderer>()) sr->SetEnabled(false);
}

void ChangeCameraScr::OnTriggerEnter2D(qx::Collider2D* other) {
    if (!GameScr::forMe(other)) return;
    CameraFollowScr* cam = CameraFollowScr::instance.get();
    if (!cam) return;
    if (isRefresh) {
        cam->refresh(speed);
        return;
    }
    // Unlike the values below, the offset has no "keep" value: a zero newAddCords is sent as a
    // goal too.
    cam->changeAddCords(newAddCords, speed);
    // The test covers the whole vector, so (0, 5) is passed on with its x of 0 as a real limit.
    if (newMaxXandY != qx::Vector2{}) cam->changeMaxCords(newMaxXandY, speed);
    if (newMinXandY != qx::Vector2{}) cam->changeMinCords(newMinXandY, speed);
    if (newSize != 0.f)
        if (MyCameraScr* view = MyCameraScr::instance.get()) {
            view->fixWidth = newSize;
            view->CorchangeSize(newSize, speed);
        }
}
