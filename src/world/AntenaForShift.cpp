#include "world/AntenaForShift.h"

#include "gameplay/GameStuffScr.h"
#include "platform/Registry.h"

QX_COMPONENT(AntenaForShift) {
    r.field("isShow", &AntenaForShift::isShow)
        .field("zoneId", &AntenaForShift::zoneId)
        .field("zone", &AntenaForShift::zone)
        .field("dx", &AntenaForShift::dx);
}

void AntenaForShift::Awake() {
    if (GameStuffScr* stuff = GameStuffScr::instance.get()) stuff->AddAntenna(this);
}
