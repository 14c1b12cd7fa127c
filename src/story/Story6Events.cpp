/*
 * Holds two independent helpers. One compares the hero's colours with two paint areas each frame
 * and can move two robots; the other shows a finger once it has been asked for and the robot is
 * far enough left.
 */
#include "story/Story6Events.h"

#include "gameplay/HeroScr.h"
#include "gameplay/PlayerGOscr.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "world/stuff/StuffColor.h"

QX_COMPONENT(Story6Events) {
    r.field("robot1", &Story6Events::robot1)
        .field("robot2", &Story6Events::robot2)
        .field("clr1", &Story6Events::clr1)
        .field("clr2", &Story6Events::clr2)
        .field("robot1Place", &Story6Events::robot1Place)
        .field("robot2Place", &Story6Events::robot2Place)
        .method("PassByRobot", &Story6Events::PassByRobot);
}

QX_COMPONENT(Story6ShowFinger) {
    r.field("histX", &Story6ShowFinger::histX)
        .field("bigHist", &Story6ShowFinger::bigHist)
        .field("finger", &Story6ShowFinger::finger)
        .field("state", &Story6ShowFinger::state)
        .field("timer", &Story6ShowFinger::timer)
        .method("ShowFinger", &Story6ShowFinger::ShowFinger);
}

bool Story6Events::SameColor(qx::Color a, qx::Color b) {
    const qx::Color d = a - b;
    // Compares the squared distance, so the limit is 0.00001 in colour units. One channel off by
    // 1/255 gives about 0.000015 squared, far above 1e-10, and counts as different.
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
}

void Story6Events::Update() {
    PlayerGOscr* player = PlayerGOscr::instance.get();
    HeroScr* hero = player ? player->hs.get() : nullptr;
    // Once the armour is 1 the check stops, so a later change of colour does not take it away
    // here.
    if (!hero || hero->armor == 1 || !clr1 || !clr2) return;
    if (SameColor(hero->getBodyColor(), clr1->clr) && SameColor(hero->getPantsColor(), clr2->clr))
        hero->SetArmor(1);
}

void Story6Events::PassByRobot() {
    if (robot1) robot1->SetLocalPosition(robot1Place);
    if (robot2) robot2->SetLocalPosition(robot2Place);
}

bool Story6ShowFinger::RobotIsLeft() const {
    return bigHist && bigHist->localPosition().x < histX;
}

void Story6ShowFinger::ShowFinger() {
    if (!finger || finger->activeSelf()) return;
    // If the robot is not yet left of histX, the request is kept as state 1 and Update shows the
    // finger later.
    if (RobotIsLeft()) {
        finger->SetActive(true);
        state = 2;
    } else {
        state = 1;
    }
}

void Story6ShowFinger::Update() {
    if (state != 1 || !finger || finger->activeSelf() || !RobotIsLeft()) return;
    finger->SetActive(true);
    state = 2;
}
