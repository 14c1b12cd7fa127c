/*
 * Kills the linked bot when a non-trigger collider enters, unless the bot's defence is 100 or
 * more.
 */
#include "world/bots/BotCoreScr.h"

#include "platform/Registry.h"
#include "platform/physics/Collider2D.h"
#include "world/bots/BotMove.h"

QX_COMPONENT(BotCoreScr) {
    r.field("bm", &BotCoreScr::bm);
}

void BotCoreScr::OnTriggerEnter2D(qx::Collider2D* other) {
    if (!other || other->isTrigger() || !bm || bm->defence >= UNCRUSHABLE) return;
    bm->Die();
}
