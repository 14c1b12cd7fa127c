/*
 * Drives a lift's doors, power indicator, motor sound and sign around a path mover that does the
 * actual travelling. Each door and the indicator is a pair of objects, one for on and one for off,
 * and the active object is itself the stored state. GoToNextLevel sets the pairs, starts the mover
 * and then the motor. For a lift that moves from Awake, Update watches the distance to the stop
 * and winds the motor down once.
 */
#include "world/ElevatorScr.h"

#include "foundation/MyConst.h"
#include "foundation/MyCoroutine.h"
#include "gameplay/GameScr.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Routine.h"
#include "platform/Transform.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/TextMesh.h"
#include "world/MoveGO.h"

QX_COMPONENT(ElevatorScr) {
    r.field("pp", &ElevatorScr::pp)
        .field("ldOn", &ElevatorScr::ldOn)
        .field("ldOff", &ElevatorScr::ldOff)
        .field("rdOn", &ElevatorScr::rdOn)
        .field("rdOff", &ElevatorScr::rdOff)
        .field("engOn", &ElevatorScr::engOn)
        .field("engOff", &ElevatorScr::engOff)
        .field("clickAus", &ElevatorScr::clickAus)
        .field("liftText", &ElevatorScr::liftText)
        .method("SetPitch", &ElevatorScr::SetPitch)
        .method("SetLeftDoor", &ElevatorScr::SetLeftDoor)
        .method("SetRightDoor", &ElevatorScr::SetRightDoor)
        .method("SetElevator", &ElevatorScr::SetElevator)
        .method("SwitchLeftDoor", &ElevatorScr::SwitchLeftDoor)
        .method("SwitchRightDoor", &ElevatorScr::SwitchRightDoor)
        .method("SwitchEnergo", &ElevatorScr::SwitchEnergo)
        .method("SwitchDoors", &ElevatorScr::SwitchDoors)
        .method("PlayDoorSound", &ElevatorScr::PlayDoorSound)
        .method("GoToNextLevel", &ElevatorScr::GoToNextLevel)
        .method("OpenAndDisable", &ElevatorScr::OpenAndDisable)
        .method("LoadLift", &ElevatorScr::LoadLift)
        .method("ChangeTextOnEnd", &ElevatorScr::ChangeTextOnEnd);
}

void ElevatorScr::Awake() {
    aus = GetComponent<qx::AudioSource>();
    moveGo = GetComponent<MoveGO>();
    // A lift already under way gets its running pitch at once, with no ramp up.
    if (moveGo && moveGo->onAwake) {
        isMove = true;
        if (MyConst::isSound && aus) aus->pitch = pp;
    }
}

void ElevatorScr::Update() {
    MoveGO* mover = moveGo.get();
    // The flag latches after the first wind-down; without it SetPitch would restart the sound and
    // add a coroutine every frame near the stop.
    if (flag || !mover || !isMove) return;
    const qx::Vector3* stop = mover->Point(1);
    // Both positions are in the parent's space, and the wind-down begins when less than 5 units
    // remain.
    if (stop && (transform()->localPosition() - *stop).magnitude() < 5) {
        flag = true;
        SetPitch(0);
    }
}

// Ramps the motor from the opposite end: a target of pp starts at 0, a target of 0 starts at pp,
// and other targets start from the current pitch. The exact float comparison holds because callers
// pass pp itself or a literal 0.
void ElevatorScr::SetPitch(float pitch) {
    qx::AudioSource* motor = aus.get();
    if (!MyConst::isSound || !motor) return;
    motor->Play();
    if (pitch == pp) motor->pitch = 0;
    else if (pitch == 0) motor->pitch = pp;
    StartCoroutine(MyCoroutine::ChangePitch(aus, pitch, 0.01f));
}

// Keeps the two objects of a pair opposite to each other; either may be absent.
void ElevatorScr::Show(const qx::Ref<qx::GameObject>& on, const qx::Ref<qx::GameObject>& off, bool arg) {
    if (on) on->SetActive(arg);
    if (off) off->SetActive(!arg);
}

bool ElevatorScr::Shown(const qx::Ref<qx::GameObject>& go) {
    return go && go->activeSelf();
}

void ElevatorScr::SwitchDoors() {
    SwitchLeftDoor();
    SwitchRightDoor();
    SwitchEnergo();
    // Read after the switch: if the off indicator was showing, it is hidden by now, so the click
    // plays at pitch 1; in the other direction it plays at 1.5.
    PlayDoorSound(Shown(engOff));
}

void ElevatorScr::PlayDoorSound(bool arg) {
    qx::AudioSource* click = clickAus.get();
    if (!click || !MyConst::isSound) return;
    click->pitch = arg ? 1.5f : 1.f;
    click->Play();
}

void ElevatorScr::GoToNextLevel() {
    SetLeftDoor(true);
    SetRightDoor(true);
    SetElevator(true);
    if (MoveGO* mover = moveGo.get()) mover->go();
    SetPitch(pp);
}

void ElevatorScr::OpenAndDisable() {
    SetLeftDoor(false);
    SetRightDoor(false);
    SetElevator(false);
}

void ElevatorScr::LoadLift() {
    GameScr* game = GameScr::instance.get();
    // Past stage 0 the lift skips its ride and stands at the end of its path.
    if (game && game->stage > 0)
        if (MoveGO* mover = moveGo.get()) mover->TeleportToTheEnd();
}

void ElevatorScr::ChangeTextOnEnd() {
    qx::TextMesh* sign = liftText.get();
    if (!sign) return;
    // Dropping the first character before adding one keeps the length, so "abc" becomes "bc<" and
    // repeated calls fill the sign from the right. An empty sign just grows to "<".
    if (!sign->text.empty()) sign->text.erase(0, 1);
    sign->text.append("<");
}
