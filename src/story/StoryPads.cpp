/*
 * Pads that react when a collider accepted by GameScr::forMe touches them, ignoring whatever it
 * refuses. InvisStop moves the hero itself, while the robot and the panel pass a value to the
 * shared GameUIScr and do nothing when there is none.
 */
#include "story/StoryPads.h"

#include "gameplay/GameScr.h"
#include "gameplay/GameUIScr.h"
#include "gameplay/HeroScr.h"
#include "gameplay/PlayerGOscr.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/physics/Collider2D.h"

QX_COMPONENT(InvisStop) {}
QX_COMPONENT(BrokenRobotScr) { r.field("power", &BrokenRobotScr::power); }
QX_COMPONENT(ControlPanel) {}
QX_COMPONENT(MyRandomSprite) {}
QX_COMPONENT(Story13BossAnim) {}
QX_COMPONENT(StoryHeroComeScr) {}

void InvisStop::OnTriggerEnter2D(qx::Collider2D* other) {
    if (!GameScr::forMe(other)) return;
    // Checked before GetChild(0) below, which needs a first child; a pad placed without one logs
    // its name and leaves the hero where he is.
    if (transform()->childCount() == 0) {
        qx::Log::Warning("InvisStop " + gameObject()->name + ": no return point (first child)");
        return;
    }
    HeroScr* hero = other->gameObject()->GetComponent<HeroScr>();
    // The touching object may carry no HeroScr of its own; the local player's hero then stands in.
    if (!hero)
        if (PlayerGOscr* player = PlayerGOscr::instance.get()) hero = player->hs.get();
    if (hero) hero->setPosTo(transform()->GetChild(0)->position());
}

void BrokenRobotScr::OnTriggerEnter2D(qx::Collider2D* other) {
    if (!GameScr::forMe(other)) return;
    if (GameUIScr* ui = GameUIScr::instance.get()) ui->setPower(power);
}

void ControlPanel::OnTriggerEnter2D(qx::Collider2D* other) {
    if (!GameScr::forMe(other)) return;
    if (GameUIScr* ui = GameUIScr::instance.get()) ui->setControl(true);
}

void ControlPanel::OnTriggerExit2D(qx::Collider2D* other) {
    if (!GameScr::forMe(other)) return;
    if (GameUIScr* ui = GameUIScr::instance.get()) ui->setControl(false);
}
