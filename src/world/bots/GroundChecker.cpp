/*
 * Watches a trigger under the bot and tells BotMove whether it stands on ground, on ice or on a
 * moving platform. Enter and exit events prompt a fresh look at the current contacts, and the
 * results are written straight into the parent's friction, speeds and platform.
 */
#include "world/bots/GroundChecker.h"

#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/physics/Collider2D.h"
#include "world/TransformDeltaScr.h"
#include "world/bots/BotMove.h"

QX_COMPONENT(GroundChecker) {
    r.field("groundMask", &GroundChecker::groundMask).method("Recheck", &GroundChecker::Recheck);
}

void GroundChecker::Awake() {
    if (qx::Transform* up = transform()->parent()) botMove = up->gameObject()->GetComponent<BotMove>();
    col = GetComponent<qx::Collider2D>();
    cf2d = qx::ContactFilter2D(groundMask, false);
}

bool GroundChecker::Touches(uint32_t layers) const {
    return col && col->IsTouching(qx::ContactFilter2D(layers, false));
}

void GroundChecker::OnTriggerEnter2D(qx::Collider2D* other) {
    // Something outside the ground mask may have entered, so the contacts decide and not the
    // event.
    if (!Touches(cf2d.layerMask)) return;
    isGround = true;
    tds = other ? other->gameObject()->GetComponent<TransformDeltaScr>() : nullptr;
    if (tds && botMove) botMove->tds = tds;
    IceCheck();
}

void GroundChecker::OnTriggerExit2D(qx::Collider2D* other) {
    // Leaving one piece of ground while still touching another keeps isGround true.
    if (Touches(cf2d.layerMask)) {
        IceCheck();
    } else {
        isGround = false;
        // In the air the bot counts as off the ice and takes up the speed it wanted.
        if (botMove && botMove->friction != 1) {
            botMove->friction = 1;
            botMove->nowSpeed = botMove->wantXspeed;
        }
    }
    tds = other ? other->gameObject()->GetComponent<TransformDeltaScr>() : nullptr;
    if (!tds || !botMove) return;
    // Cleared first, because FindPlatform writes tds just when it finds a platform; the one left
    // behind would otherwise go on moving the bot.
    botMove->tds.reset();
    FindPlatform();
}

void GroundChecker::Recheck() {
    FindPlatform();
}

void GroundChecker::FindPlatform() {
    if (!col || !botMove) return;
    col->OverlapCollider(cf2d, colist);
    for (qx::Collider2D* c : colist)
        if (auto* platform = c->gameObject()->GetComponent<TransformDeltaScr>()) {
            botMove->tds = platform;
            return;
        }
}

void GroundChecker::IceCheck() {
    if (!botMove) return;
    const uint32_t ice = qx::Layers::GetMask({"Ice"});
    // Any contact outside the ice layer wins, so a bot on the seam of ice and ground has grip. If
    // it slid at 5 while left was pressed, wantXspeed is -5 and nowSpeed becomes -5 here.
    if (Touches(~ice)) {
        if (botMove->friction != 1) {
            botMove->friction = 1;
            botMove->nowSpeed = botMove->wantXspeed;
        }
    } else if (botMove->friction != 0) {
        botMove->friction = 0;
        botMove->wantXspeed = botMove->nowSpeed;
    }
}
