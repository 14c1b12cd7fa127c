/*
 * Turns the hero's offset from this sensor into a direction of -1, 0 or 1 and passes it to the
 * BotMove on the parent object. Update works the direction out every frame, but GoToSide acts only
 * when it differs from nowMove, so the sound, light and signal come once per change.
 */
#include "world/bots/BotControllerToHero.h"

#include <cmath>

#include "foundation/MyConst.h"
#include "gameplay/PlayerGOscr.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/audio/AudioSource.h"
#include "presentation/CameraFollowScr.h"
#include "world/bots/BotMove.h"

QX_COMPONENT(BotControllerToHero) {
    r.field("type", &BotControllerToHero::type)
        .field("reactionView", &BotControllerToHero::reactionView)
        .field("deltaCentre", &BotControllerToHero::deltaCentre)
        .field("light", &BotControllerToHero::light)
        .field("lightPoses", &BotControllerToHero::lightPoses)
        .method("GoToSide", &BotControllerToHero::GoToSide);
}

void BotControllerToHero::Awake() {
    if (qx::Transform* up = transform()->parent()) bm = up->gameObject()->GetComponent<BotMove>();
    aus = GetComponent<qx::AudioSource>();
}

void BotControllerToHero::Update() {
    PlayerGOscr* player = PlayerGOscr::instance.get();
    if (!player) return;
    del = player->GetPos() - transform()->position();
    if (type != 0) return;
    float goX = 0;
    // With the defaults an offset of (2, 0.5) gives 1, while (2, 1) gives 0 because the hero is
    // too far above. The deltaCentre band gives 0 when the hero is almost straight above or below,
    // which avoids flipping sides.
    if (std::fabs(del.y) < reactionView) goX = del.x < -deltaCentre ? -1.f : del.x > deltaCentre ? 1.f : 0.f;
    GoToSide(goX, 0);
}

void BotControllerToHero::GoToSide(float goX, float goY) {
    if (nowMove == qx::Vector2{goX, goY}) return;
    if (goY == 0) {
        if (goX != 0 && aus && MyConst::isSound && CameraFollowScr::instance &&
            CameraFollowScr::instance->InCamera(transform()->position()))
            aus->Play();
        // lightPoses is ordered neither, left, right; the signals sent below are 3, 0 and 1 for
        // the same cases.
        const size_t at = goX < 0 ? 1 : goX > 0 ? 2 : 0;
        if (light && at < lightPoses.size()) light->SetLocalPosition({lightPoses[at].x, lightPoses[at].y, 0});
        if (bm) bm->TakeSignal(goX < 0 ? 0 : goX > 0 ? 1 : 3, 0);
    }
    nowMove = {goX, goY};
}
