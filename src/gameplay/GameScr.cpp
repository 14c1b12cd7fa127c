#include "gameplay/GameScr.h"

#include "gameplay/GameParameter.h"
#include "mapdata/MapInfo.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/render/Camera.h"
#include "presentation/CameraFollowScr.h"
#include "presentation/MyCameraScr.h"

QX_COMPONENT(GameScr) {
    r.field("isDash", &GameScr::isDash).field("isHook", &GameScr::isHook).order(-400);
}

void GameScr::SetMainInfo(const MapInfo& mapInfo) {
    if (qx::Camera* cam = qx::Camera::main()) cam->backgroundColor = mapInfo.skyColor;
    isDash = mapInfo.isDash;
    isHook = mapInfo.isHook;
    // The camera components of the scene may not have woken yet.
    qx::Engine* engine = gameObject()->engine();
    MyCameraScr* view =
        MyCameraScr::instance ? MyCameraScr::instance.get() : engine->FindObjectOfType<MyCameraScr>();
    if (view) view->needWidth = static_cast<float>(mapInfo.cameraSize);
    CameraFollowScr* follow = CameraFollowScr::instance ? CameraFollowScr::instance.get()
                                                        : engine->FindObjectOfType<CameraFollowScr>();
    if (follow) {
        follow->minXAndY = {static_cast<float>(mapInfo.minX), static_cast<float>(mapInfo.minY)};
        follow->maxXAndY = {static_cast<float>(mapInfo.maxX), static_cast<float>(mapInfo.maxY)};
    }
    if (mapInfo.version > 0) {
        if (auto* options = GetComponent<GameParameter>()) {
            options->SetGrave = mapInfo.graveMode == 1;
            options->OneWaySave = mapInfo.CPmode == 0;
            options->CPShowDeathCount = mapInfo.CPmode == 1;
        }
    }
}
