/*
 * Compares the hero's position with this object's in each frame and keeps the last side on each
 * axis in a pair of flags, so an event fires on a change and not while the hero stays put.
 */
#include "story/ControllByHeroPos.h"

#include "gameplay/PlayerGOscr.h"
#include "platform/Registry.h"
#include "platform/Transform.h"

QX_COMPONENT(ControllByHeroPos) {
    r.field("isLeft", &ControllByHeroPos::isLeft)
        .field("isRight", &ControllByHeroPos::isRight)
        .field("isUp", &ControllByHeroPos::isUp)
        .field("isDown", &ControllByHeroPos::isDown)
        .field("onLeft", &ControllByHeroPos::onLeft)
        .field("onRight", &ControllByHeroPos::onRight)
        .field("onUp", &ControllByHeroPos::onUp)
        .field("onDown", &ControllByHeroPos::onDown);
}

void ControllByHeroPos::Update() {
    if (PlayerGOscr* player = PlayerGOscr::instance.get()) Check(player->GetPos());
}

void ControllByHeroPos::Check(qx::Vector3 hero) {
    const qx::Vector3 own = transform()->position();
    // Equal coordinates change nothing. With this object at x = 5, a hero at 4, 5, 4, 6 fires
    // onLeft once, then onRight. The flags are set before the event, so a handler sees the new
    // side.
    if (hero.x < own.x && !isLeft) {
        isLeft = true;
        isRight = false;
        onLeft.Invoke();
    } else if (hero.x > own.x && !isRight) {
        isRight = true;
        isLeft = false;
        onRight.Invoke();
    }
    if (hero.y > own.y && !isUp) {
        isUp = true;
        isDown = false;
        onUp.Invoke();
    } else if (hero.y < own.y && !isDown) {
        isDown = true;
        isUp = false;
        onDown.Invoke();
    }
}
