/*
 * Turns control presses and releases into content events. Each handler passes its own event to
 * Fire, which invokes it only if it is wired and the tile is active, then asks Flash to show the
 * light. Enabling the tile activates it and enters it in GameScr's list.
 */
#include "world/SuperTileScr.h"

#include "foundation/MyFunc.h"
#include "gameplay/GameScr.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "world/Wired.h"

QX_COMPONENT(SuperTileScr) {
    r.field("dLeft", &SuperTileScr::dLeft)
        .field("uLeft", &SuperTileScr::uLeft)
        .field("dRight", &SuperTileScr::dRight)
        .field("uRight", &SuperTileScr::uRight)
        .field("dUp", &SuperTileScr::dUp)
        .field("uUp", &SuperTileScr::uUp)
        .field("dPower1", &SuperTileScr::dPower1)
        .field("uPower1", &SuperTileScr::uPower1)
        .field("dPower2", &SuperTileScr::dPower2)
        .field("uPower2", &SuperTileScr::uPower2)
        .field("light", &SuperTileScr::light)
        .field("showAll", &SuperTileScr::showAll)
        .field("showLeft", &SuperTileScr::showLeft)
        .field("showRight", &SuperTileScr::showRight)
        .field("showUp", &SuperTileScr::showUp)
        .field("showP1", &SuperTileScr::showP1)
        .field("showP2", &SuperTileScr::showP2)
        .method("SetActive", &SuperTileScr::SetActive)
        .method("EndAct", &SuperTileScr::EndAct);
}

void SuperTileScr::OnEnable() {
    // Enabling also undoes an earlier SetActive(false), even for a tile already listed.
    isActive = true;
    GameScr* gs = GameScr::instance.get();
    if (!gs) return;
    // Listed once however often it is enabled: a second entry would fire every event twice.
    for (const auto& t : gs->superTileList)
        if (t.get() == this) return;
    gs->superTileList.emplace_back(this);
}

void SuperTileScr::Fire(const qx::SceneEvent<>& event) {
    if (!Wired(event) || !isActive) return;
    event.Invoke();
    // Reached only after an event was invoked, so an unwired control doesn't light the tile.
    Flash();
}

void SuperTileScr::Flash() {
    if (!MyFunc::inCamera(transform()->position())) return;
    // Drops the pending EndAct, so the light lasts FLASH_TIME from the latest event: events at 0
    // and 0.2 s keep it on until 0.5 s.
    CancelInvoke();
    if (light) light->SetActive(true);
    Invoke("EndAct", FLASH_TIME);
}

void SuperTileScr::EndAct() {
    if (light) light->SetActive(false);
}
