/*
 * Plays a boss fight in stages by switching scene objects on and off as setState receives 1, 2 and
 * 3. Stage 2 sets mode to 1, which lets Update run a clock that shows the kills object and later
 * turns the boss's own transform. Stage 3 sets mode back to 0, which stops that clock and the
 * turning.
 */
#include "world/bosses/Boss1Scr.h"

#include "platform/Registry.h"
#include "platform/Time.h"
#include "platform/Transform.h"

QX_COMPONENT(Boss1Scr) {
    r.base<BossScr>()
        .field("mypart1", &Boss1Scr::mypart1)
        .field("part1", &Boss1Scr::part1)
        .field("wallMove", &Boss1Scr::wallMove)
        .field("mypart2", &Boss1Scr::mypart2)
        .field("part2", &Boss1Scr::part2)
        .field("hut", &Boss1Scr::hut)
        .field("myHut", &Boss1Scr::myHut)
        .field("kills", &Boss1Scr::kills)
        .field("body", &Boss1Scr::body)
        .field("image", &Boss1Scr::image)
        .field("endBody", &Boss1Scr::endBody);
}

namespace {
void Show(const qx::Ref<qx::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
} // namespace

void Boss1Scr::setState(int state_id) {
    switch (state_id) {
    case 1:
        Show(mypart1, false);
        Show(part1, true);
        Show(wallMove, true);
        break;
    case 2:
        Show(mypart2, false);
        Show(part2, true);
        Show(hut, true);
        Show(myHut, false);
        mode = 1;
        break;
    case 3:
        Show(body, false);
        Show(image, false);
        Show(endBody, true);
        // A beaten boss stops turning its arms.
        mode = 0;
        WinLevel();
        break;
    default:
        break;
    }
}

void Boss1Scr::Update() {
    if (mode != 1) return;
    timer += qx::Time::deltaTime;
    // step lets this run once: after 5 seconds it becomes 1, which also opens the turning below.
    if (timer > ARMS_AFTER && step == 0) {
        step = 1;
        Show(kills, true);
    }
    // Scaled by the frame time, so one second adds 30 degrees at any frame rate.
    if (timer > TURN_AFTER && step == 1) transform()->Rotate(TURN_SPEED * qx::Time::deltaTime);
}
