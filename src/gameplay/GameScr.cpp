#include "gameplay/GameScr.h"

#include "gameplay/GameParameter.h"
#include "mapdata/MapInfo.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/render/Camera.h"

QX_COMPONENT(GameScr) {
    r.field("isDash", &GameScr::isDash).field("isHook", &GameScr::isHook).order(-400);
}

void GameScr::SetMainInfo(const MapInfo& mapInfo) {
    if (qx::Camera* cam = qx::Camera::main()) cam->backgroundColor = mapInfo.skyColor;
    isDash = mapInfo.isDash;
    isHook = mapInfo.isHook;
    // The camera's view width and bounds go to the camera components once they exist in the scene.
    if (mapInfo.version > 0) {
        if (auto* options = GetComponent<GameParameter>()) {
            options->SetGrave = mapInfo.graveMode == 1;
            options->OneWaySave = mapInfo.CPmode == 0;
            options->CPShowDeathCount = mapInfo.CPmode == 1;
        }
    }
}
