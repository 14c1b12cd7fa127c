/*
 * Supplies inert defaults: CanAct refuses and Act does nothing unless overridden, while Sync
 * places the object before replaying its action.
 */
#include "world/CommonObjScr.h"

#include "platform/GameObject.h"
#include "platform/Registry.h"

QX_COMPONENT(CommonObjScr) {}

bool CommonObjScr::CanAct(int, PlayerGOscr*, qx::Vector3) {
    return false;
}

void CommonObjScr::Act(int, PlayerGOscr*, qx::Vector3) {}

void CommonObjScr::Sync(qx::Vector3 pos_f, int act_id_f, int state_f, int player_f) {
    transform()->SetPosition(pos_f);
    Act(act_id_f, nullptr, {0, 0, 0});
    // Written after Act, so the synced values win over those an override may have set.
    state = state_f;
    player = player_f;
}
