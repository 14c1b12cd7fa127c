/*
 * Holds four small independent components for chapter 14. Story14Scr polls once a second to keep
 * the hero facing right and offers two cues that remove obstacles before starting a mover.
 * Story14Loop climbs after its target in fixed steps, Story14GiveJump switches one object on, and
 * Story14Trigger gives a copied piece of cargo to a bot that enters it.
 */
#include "story/Story14Scr.h"

#include "gameplay/HeroMoveScr.h"
#include "platform/Engine.h"
#include "platform/FieldCodecs.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Registry.h"
#include "story/StoryShow.h"
#include "platform/Transform.h"
#include "platform/physics/Collider2D.h"
#include "story/StoryHero.h"
#include "world/MyPositionMovingScr.h"
#include "world/bots/ThrowForBots.h"

using namespace qx;
using StoryOnly::Story14Trigger;

QX_COMPONENT(Story14Scr) {
    r.field("toDisab1", &Story14Scr::toDisab1)
        .field("toDisab2", &Story14Scr::toDisab2)
        .field("moveGO", &Story14Scr::moveGO)
        .field("moveGO2", &Story14Scr::moveGO2)
        .method("Check", &Story14Scr::Check)
        .method("SetTurn", &Story14Scr::SetTurn)
        .method("Act1", &Story14Scr::Act1)
        .method("Act2", &Story14Scr::Act2);
}

QX_COMPONENT(Story14Loop) {
    r.field("target", &Story14Loop::target).field("dy", &Story14Loop::dy);
}

QX_COMPONENT(Story14GiveJump) {
    r.field("jumpGO", &Story14GiveJump::jumpGO).method("GiveJump", &Story14GiveJump::GiveJump);
}

QX_COMPONENT(Story14Trigger) {
    r.field("goMass", &Story14Trigger::goMass);
}

// The first check comes after one second, and the repeats last until Check cancels them by this
// same name.
void Story14Scr::Start() { InvokeRepeating("Check", 1.f, 1.f); }

// Once the chapter hands over walking left, turning the hero round every second would fight the player.
void Story14Scr::Check() {
    // The helper's result is the stop signal: the first false ends the polling for good, as only
    // Start begins it.
    if (!StoryHero::FaceRightWhileLeftWithheld()) CancelInvoke("Check");
}

void Story14Scr::SetTurn() {
    if (HeroMoveScr* h = StoryHero::Move()) h->SetTurn(1.f);
}

void Story14Scr::Act1() {
    Log::Debug("ACT1");
    StoryShow::Set(toDisab1, false);
    if (MyPositionMovingScr* m = moveGO.get()) m->Act();
}

void Story14Scr::Act2() {
    Log::Debug("ACT1");
    StoryShow::Set(toDisab2, false);
    if (MyPositionMovingScr* m = moveGO2.get()) m->Act();
}

void Story14Loop::Update() {
    Transform* t = target.get();
    if (!t) return;
    Vector3 p = transform()->position();
    // Only a target above is followed: stepping up after one far below would climb away for good.
    if (t->position().y - p.y > dy) {
        p.y += dy;
        transform()->SetPosition(p);
    }
}

void Story14GiveJump::GiveJump() {
    if (GameObject* g = jumpGO.get()) g->SetActive(true);
}

void Story14Trigger::OnTriggerEnter2D(Collider2D* other) {
    if (!other) return;
    ThrowForBots* holder = other->gameObject()->GetComponent<ThrowForBots>();
    // A holder that already carries something is left alone, so a second collider or a return
    // visit adds no cargo. Testing this before CreateStuff also avoids making a copy that nobody
    // takes.
    if (!holder || holder->GetStuffCount() != 0) return;
    if (GameObject* stuff = CreateStuff()) holder->PutStuff(stuff, Vector3{0, 1, 0});
}

GameObject* Story14Trigger::CreateStuff() {
    // The last prototype is never loaded, so a list of one has nothing to give.
    const int choices = static_cast<int>(goMass.size()) - 1;
    if (choices <= 0) return nullptr;
    GameObject* proto = goMass[static_cast<size_t>(Random::Range(0, choices))].get();
    if (!proto) return nullptr;
    GameObject* copy = Instantiate(proto);
    // The prototypes are kept inactive, so the copy has to be switched on itself.
    copy->SetActive(true);
    return copy;
}
