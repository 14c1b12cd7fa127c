/*
 * Copies camera settings from the map's mapInfo into rows of the parameter panel that encloses
 * this component. Both click handlers find a row by number through Row and write text into it, so
 * without a map, a panel or a matching row nothing changes. LateUpdate hands the question of
 * visibility to DownParamsParent every frame.
 */
#include "editor/ParamCopyCameraMinMaxScr.h"

#include "editor/ConstructionUIScr.h"
#include "editor/ConstructorObjScr.h"
#include "editor/DownParamsParent.h"
#include "editor/IFControllerParam.h"
#include "mapdata/SaveLoadMap.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Transform.h"

#include <string>

QX_COMPONENT(ParamCopyCameraMinMaxScr) {
    r.field("minX", &ParamCopyCameraMinMaxScr::minX)
        .field("maxX", &ParamCopyCameraMinMaxScr::maxX)
        .field("minY", &ParamCopyCameraMinMaxScr::minY)
        .field("maxY", &ParamCopyCameraMinMaxScr::maxY)
        .field("types", &ParamCopyCameraMinMaxScr::types)
        .method("Click", &ParamCopyCameraMinMaxScr::Click)
        .method("Click2", &ParamCopyCameraMinMaxScr::Click2);
}

IFControllerParam* ParamCopyCameraMinMaxScr::Row(int id) const {
    const DownParamsParent* panel = GetComponentInParent<DownParamsParent>();
    return panel ? panel->RowFor(id) : nullptr;
}

void ParamCopyCameraMinMaxScr::Click() {
    const SaveLoadMap* map = SaveLoadMap::instance.get();
    if (!map) return;
    const MapInfo& info = map->mapInfo;
    // NO_MIN and NO_MAX mark an open bound; its row keeps its present text rather than showing the
    // marker as a number. With the default row numbers, a minX of 3 and an open maxX, row 1 gets
    // "3" and row 2 is left alone.
    auto copy = [this](int id, int value, bool open) {
        if (IFControllerParam* row = Row(id); row && !open) row->SetValue(std::to_string(value));
    };
    copy(minX, info.minX, info.minX == MapInfo::NO_MIN);
    copy(minY, info.minY, info.minY == MapInfo::NO_MIN);
    copy(maxX, info.maxX, info.maxX == MapInfo::NO_MAX);
    copy(maxY, info.maxY, info.maxY == MapInfo::NO_MAX);
}

void ParamCopyCameraMinMaxScr::Click2() {
    const SaveLoadMap* map = SaveLoadMap::instance.get();
    if (IFControllerParam* row = Row(minX); row && map) row->SetValue(std::to_string(map->mapInfo.cameraSize));
}

void ParamCopyCameraMinMaxScr::LateUpdate() {
    DownParamsParent::ShowForSelection(*transform(), types);
}
