/*
 * Turns delivered objects into a new one. OnTriggerEnter2D counts an arrival in `contain`, which
 * runs parallel to `receptStuff`, passes it to KillBody and calls CheckForCreate. Once the counts
 * suffice, that takes the recipe's amounts and schedules StopSound, OpenDoor and CreateStuff.
 * Refresh has to undo every stage: copies, counts, pending calls and the display's coroutine.
 */
#include "world/stuff/StuffConstructor.h"

#include <algorithm>

#include "foundation/MyCoroutine.h"
#include "foundation/MyFunc.h"
#include "mapdata/SetObjScr.h"
#include "platform/Engine.h"
#include "platform/FieldCodecs.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "world/MyPositionMovingScr.h"
#include "world/bots/BotType.h"
#include "world/stuff/MachineIntake.h"

QX_COMPONENT(StuffConstructor) {
    r.field("createStuff", &StuffConstructor::createStuff)
        .field("constructTime", &StuffConstructor::constructTime)
        .field("life_time", &StuffConstructor::life_time)
        .field("d_add", &StuffConstructor::d_add)
        .field("loadSprite", &StuffConstructor::loadSprite)
        .field("bgLoadSprite", &StuffConstructor::bgLoadSprite)
        .field("doorMover", &StuffConstructor::doorMover)
        .field("receptStuff", &StuffConstructor::receptStuff)
        .field("ausMas", &StuffConstructor::ausMas)
        .method("StopSound", &StuffConstructor::StopSound)
        .method("OpenDoor", &StuffConstructor::OpenDoor)
        .method("CreateStuff", &StuffConstructor::CreateStuff)
        .method("Refresh", &StuffConstructor::Refresh);
}

namespace {
constexpr size_t kDoorA = 0, kDoorB = 1, kBuilding = 2, kIntake = 3;
// The door opens and the building sound stops this much before the new object appears.
constexpr float kLead = 0.1f;

// Looks on the collider's own object first, then on the one holding its rigidbody, so a child
// collider of a larger body still leads to its catalogue type.
SetObjScr* MapObjectOf(const qx::Collider2D* c) {
    if (auto* sos = c->gameObject()->GetComponent<SetObjScr>()) return sos;
    qx::Rigidbody2D* rb = c->attachedRigidbody();
    return rb ? rb->gameObject()->GetComponent<SetObjScr>() : nullptr;
}
} // namespace

void StuffConstructor::Awake() {
    contain.assign(receptStuff.size(), 0);
}

void StuffConstructor::PlaySound(size_t i) {
    // A short `ausMas` or an empty slot just means silence.
    if (i < ausMas.size() && ausMas[i] && MyFunc::IsPlaySound(transform())) ausMas[i]->Play();
}

void StuffConstructor::StopSoundAt(size_t i) {
    if (i < ausMas.size() && ausMas[i]) ausMas[i]->Stop();
}

void StuffConstructor::EmptyDisplay() {
    if (loadSprite) loadSprite->size = {1, 0};
}

void StuffConstructor::OnTriggerEnter2D(qx::Collider2D* other) {
    if (!other || other->isTrigger() || !createStuff) return;
    if (MachineIntake::CrushLocalHero(other)) return;
    PlaySound(kIntake);
    // The recipe's size may differ from what Awake saw; this keeps the index below in range
    // without losing the counts so far.
    contain.resize(receptStuff.size(), 0);
    if (SetObjScr* sos = MapObjectOf(other))
        for (size_t i = 0; i < receptStuff.size(); ++i)
            if (receptStuff[i].first == sos->type) ++contain[i];
    // Comes after the type has been read from the object. Something outside the recipe is taken in
    // too, but adds to no count.
    MachineIntake::KillBody(other);
    CheckForCreate();
}

void StuffConstructor::CheckForCreate() {
    contain.resize(receptStuff.size(), 0);
    // With a recipe of (5, 2), (7, 1) and counts 2, 0 this returns; one object of type 7 makes
    // them 2, 1, and the build leaves 0, 0. Any surplus stays for a later build.
    for (size_t i = 0; i < receptStuff.size(); ++i)
        if (contain[i] < receptStuff[i].second) return;
    // A count below zero would add to what is kept, not take from it.
    for (size_t i = 0; i < receptStuff.size(); ++i) contain[i] -= std::max(receptStuff[i].second, 0);
    // With `constructTime` 1 this is 0.9 s, and the display gets the same time to grow from height
    // 0 to 1.
    const float lead = constructTime - kLead;
    if (MyFunc::IsPlaySound(transform()) && kBuilding < ausMas.size() && ausMas[kBuilding]) {
        ausMas[kBuilding]->Play();
        Invoke("StopSound", lead);
    }
    if (loadSprite) StartCoroutine(MyCoroutine::ChangeSRSize(loadSprite, qx::Vector2{1, 1}, lead));
    Invoke("OpenDoor", lead);
    Invoke("CreateStuff", constructTime);
}

void StuffConstructor::StopSound() {
    StopSoundAt(kBuilding);
}

void StuffConstructor::OpenDoor() {
    if (doorMover) doorMover->Act();
    PlaySound(kDoorA);
    PlaySound(kDoorB);
}

void StuffConstructor::CreateStuff() {
    if (!createStuff) return;
    qx::GameObject* copy = gameObject()->engine()->Instantiate(createStuff.get());
    if (!copy) return;
    copy->transform()->SetPosition(transform()->position() + d_add);
    copy->transform()->SetEulerAngles({0, 0, 0});
    if (auto* bot = copy->GetComponent<BotType>()) {
        // A built bot is not part of the level: it runs out and a restart removes it.
        bot->SetLifeTime(life_time);
        bot->isRefresh = false;
    }
    nowGo = copy;
    myGoList.emplace_back(copy);
    // Activation comes after the position and bot settings, so a copy that starts inactive wakes
    // with them in place.
    copy->SetActive(true);
    EmptyDisplay();
}

void StuffConstructor::Refresh() {
    for (auto& go : myGoList)
        if (go) gameObject()->engine()->Destroy(go.get());
    StopSoundAt(kBuilding);
    myGoList.clear();
    // Without these two calls a build under way would still deliver its copy after the restart,
    // and the coroutine would go on growing the display emptied below.
    CancelInvoke();
    StopAllCoroutines();
    std::fill(contain.begin(), contain.end(), 0);
    EmptyDisplay();
}

QX_FIELD_TYPE(std::pair<int, int>);
