/*
 * Publishes itself and the scene's camera controller while waking, ahead of components with a
 * higher order such as GameScr at -400.
 */
#include "gameplay/FirstAwaker.h"

#include "platform/Engine.h"
#include "platform/Registry.h"
#include "presentation/CameraFollowScr.h"

QX_COMPONENT(FirstAwaker) {
    r.order(-1000);
}

void FirstAwaker::Awake() {
    instance = this;
    cameraFollowScr = gameObject()->engine()->FindObjectOfType<CameraFollowScr>();
}

CameraFollowScr* FirstAwaker::GetCFS() const {
    return cameraFollowScr.get();
}
