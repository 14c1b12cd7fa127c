/*
 * Registers marker components by name so scenes can carry them; ChangeSpriteBy alone has fields,
 * two sprites, and looks up its SynchSRandBC in Awake.
 */
#include "world/SceneMarkers.h"

#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/render/Sprite.h"
#include "world/SynchSRandBC.h"

QX_COMPONENT(CopyList) {}
QX_COMPONENT(OptimizationController) {}
QX_COMPONENT(OptimizationSruff) {}
QX_COMPONENT(BotRotateScr) {}
QX_COMPONENT(NotHero) {}
QX_COMPONENT(BigBullerScr) {}
QX_COMPONENT(BulletTeleportScr) {}
QX_COMPONENT(ChangeSpriteBy) {
    r.field("def_sprite", &ChangeSpriteBy::def_sprite).field("sec_sprite", &ChangeSpriteBy::sec_sprite);
}

void ChangeSpriteBy::Awake() {
    sizer = GetComponent<SynchSRandBC>();
}
