/*
 * Decides from the map's path whether an own floor is being edited, and keeps the answer in a
 * static flag that Saved consults.
 */
#include "editor/MyFloorCon.h"

#include "editor/ConstructionScr.h"
#include "platform/Registry.h"

QX_COMPONENT(MyFloorCon) {
    r.field("nameButton", &MyFloorCon::nameButton);
}

bool MyFloorCon::IsOwnFloor(std::string_view map) {
    return map.starts_with("myfloor/") && map.size() > std::string_view("myfloor/").size();
}

void MyFloorCon::Opened(std::string_view map) {
    activ = IsOwnFloor(map);
}

void MyFloorCon::Saved() {
    if (activ) saveAndNotLoad = true;
}

void MyFloorCon::OnEnable() {
    // Just the first enable reads loadMap, so enabling again keeps what Opened set since.
    if (enabledBefore) return;
    enabledBefore = true;
    Opened(ConstructionScr::loadMap);
    if (activ && nameButton) nameButton->SetActive(false);
}
