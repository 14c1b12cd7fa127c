/*
 * Stores the map name given to a list row and shows it when a text is attached.
 */
#include "menus/MapButtonForFloor.h"

#include "platform/Registry.h"
#include "platform/ui/Text.h"

QX_COMPONENT(MapButtonForFloor) {
    r.field("text", &MapButtonForFloor::text);
}

void MapButtonForFloor::SetInfo(const std::string& info_f) {
    info = info_f;
    if (text) text->text = info;
}
