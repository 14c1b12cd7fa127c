/*
 * Copies the hero's world position to this object every frame, or leaves the object where it last
 * stood when there is no hero.
 */
#include "world/MoveToHeroScr.h"

#include "gameplay/HeroMoveScr.h"
#include "gameplay/PlayerGOscr.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Transform.h"

QX_COMPONENT(MoveToHeroScr) {
    r.field("go", &MoveToHeroScr::go);
}

void MoveToHeroScr::Update() {
    PlayerGOscr* player = PlayerGOscr::instance.get();
    HeroMoveScr* hero = player ? player->getHMS() : nullptr;
    if (!hero) {
        // Asking activeSelf first limits SetActive to real changes.
        if (go && go->activeSelf()) go->SetActive(false);
        return;
    }
    if (go && !go->activeSelf()) go->SetActive(true);
    transform()->SetPosition(hero->transform()->position());
}
