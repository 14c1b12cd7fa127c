/*
 * Starts a bot's dash when its power is used, with sound and effect if the bot is in view, and
 * leaves the movement to BotMove.
 */
#include "world/bots/DashForBot.h"

#include "foundation/MyConst.h"
#include "foundation/MyFunc.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/audio/AudioSource.h"
#include "world/bots/BotMove.h"

QX_COMPONENT(DashForBot) {
    r.field("aus", &DashForBot::aus)
        .field("dashAnim", &DashForBot::dashAnim)
        .method("PowerStart", &DashForBot::PowerStart);
}

void DashForBot::Awake() {
    // Has to sit on the same object as the BotMove it drives.
    bm = GetComponent<BotMove>();
}

void DashForBot::PowerStart() {
    if (MyConst::isSound && MyFunc::inCamera(transform()->position())) {
        if (aus) aus->Play();
        if (dashAnim) dashAnim->SetActive(true);
    }
    // Outside the sound and camera test, so a muted or distant bot still dashes.
    if (bm) bm->Dash();
}

qx::Vector3 DashForBot::GetPos() {
    return transform()->position();
}
