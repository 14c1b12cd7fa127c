/*
 * Adds the antenna to the level's shared list on creation and switches its two optional area
 * markers on and off together.
 */
#include "world/AntenaForShift.h"

#include "gameplay/GameStuffScr.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/render/SpriteRenderer.h"

QX_COMPONENT(AntenaForShift) {
    r.field("isShow", &AntenaForShift::isShow)
        .field("zoneId", &AntenaForShift::zoneId)
        .field("zone", &AntenaForShift::zone)
        .field("dx", &AntenaForShift::dx)
        .field("zoneSpr", &AntenaForShift::zoneSpr)
        .field("zoneTr", &AntenaForShift::zoneTr)
        .method("ShowArea", &AntenaForShift::ShowArea);
}

void AntenaForShift::ShowArea(bool show) {
    isShow = show;
    if (zoneSpr) zoneSpr->gameObject()->SetActive(show);
    if (zoneTr) zoneTr->gameObject()->SetActive(show);
}

void AntenaForShift::Awake() {
    // Registration is tried only here, so the GameStuffScr instance must exist before this Awake
    // runs for the antenna to be added.
    if (GameStuffScr* stuff = GameStuffScr::instance.get()) stuff->AddAntenna(this);
}
