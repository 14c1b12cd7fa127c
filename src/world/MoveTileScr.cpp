#include "world/MoveTileScr.h"

#include "platform/Registry.h"
#include "platform/Transform.h"

QX_COMPONENT(MoveTileScr) {}

void MoveTileScr::Awake() {
    newPos = transform()->localPosition();
}
