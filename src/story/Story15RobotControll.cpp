/*
 * Guards a passage that lets one passer through at a time if it obeys the rule chosen by id. The
 * trigger callbacks record the passer in target, and Update has Judge compare it with the border
 * line while the state is STATE_STOP. SetState then applies the verdict to the signs, lights and
 * door, and queues the timed follow-up. The rules are to wait before the line, to rise above it,
 * or to cross it after facing left.
 */
#include "story/Story15RobotControll.h"

#include <string>

#include "foundation/MyConst.h"
#include "gameplay/GameScr.h"
#include "gameplay/HeroMoveScr.h"
#include "platform/FieldCodecs.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "story/StoryShow.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/physics/Collider2D.h"
#include "story/StoryHero.h"
#include "world/IBody.h"
#include "world/LightTileScr.h"
#include "world/MoveGO.h"
#include "world/bots/BotMove.h"

using namespace qx;

QX_COMPONENT(Story15RobotControll) {
    r.field("id", &Story15RobotControll::id)
        .field("light", &Story15RobotControll::light)
        .field("moveGO", &Story15RobotControll::moveGO)
        .field("doorF", &Story15RobotControll::doorF)
        .field("onWrong", &Story15RobotControll::onWrong)
        .field("time_for_cycle", &Story15RobotControll::time_for_cycle)
        .field("border", &Story15RobotControll::border)
        .field("goStop", &Story15RobotControll::goStop)
        .field("goGo", &Story15RobotControll::goGo)
        .field("stopTime", &Story15RobotControll::stopTime)
        .field("doorClosed", &Story15RobotControll::doorClosed)
        .field("doorOpen", &Story15RobotControll::doorOpen)
        .field("greenTime", &Story15RobotControll::greenTime)
        .field("redTime", &Story15RobotControll::redTime)
        .method("SetState", &Story15RobotControll::SetState)
        .method("SetState0", &Story15RobotControll::SetState0)
        .method("DoBad", &Story15RobotControll::DoBad)
        .method("React", &Story15RobotControll::React);
}

namespace {
// The moving thing behind a collider: a body's own object, or the local hero's.
Transform* PasserOf(Collider2D* other) {
    if (IBody* b = GameScr::forBody(other))
        if (auto* c = dynamic_cast<Component*>(b)) return c->transform();
    return nullptr;
}
} // namespace

void Story15RobotControll::Paint(Color c) {
    for (auto& l : light)
        if (LightTileScr* t = l.get()) t->SetColor(c);
}

void Story15RobotControll::SendDoor(Vector3 to) {
    if (MoveGO* d = doorF.get()) d->MoveTo(to);
}

void Story15RobotControll::SetState(int n) {
    state = n;
    if (id == 2) Log::Debug(std::to_string(n));
    switch (n) {
    case STATE_STOP:
        StoryShow::Set(goGo, false);
        StoryShow::Set(goStop, true);
        Paint(MyConst::LIGHT_COLOR_YELLOW);
        SendDoor(doorClosed);
        // Rules 1 and 2 remember in stateOfBot that their condition was met. Clearing it here
        // makes the next passer earn its own way.
        if (id != 0) stateOfBot = 0;
        break;
    case STATE_GO:
        StoryShow::Set(goGo, true);
        StoryShow::Set(goStop, false);
        Paint(MyConst::LIGHT_COLOR_GREEN);
        // Green is temporary: SetState0 is queued to run after greenTime, just as DoBad follows
        // redTime in the wrong state.
        Invoke("SetState0", greenTime);
        SendDoor(doorOpen);
        break;
    case STATE_WRONG:
        StoryShow::Set(goGo, false);
        Paint(MyConst::LIGHT_COLOR_RED);
        SendDoor(doorClosed);
        if (id != 0) stateOfBot = 0;
        if (MoveGO* m = moveGO.get()) m->go(true);
        Invoke("DoBad", redTime);
        break;
    default: break;
    }
}

void Story15RobotControll::Enter(Transform* body) {
    if (target.get() == body) {
        ++contacts;  // another collider of the same passer
        return;
    }
    // A newcomer while someone else is tracked, or while the gate is not in STATE_STOP, is a
    // violation at once. It is not recorded, so target stays whoever it was.
    if (target || state != STATE_STOP) {
        SetState(STATE_WRONG);
        return;
    }
    target = body;
    contacts = 1;
}

void Story15RobotControll::OnTriggerEnter2D(Collider2D* other) {
    if (Transform* body = PasserOf(other)) {
        Enter(body);
        return;
    }
    // Reached only when no body was found behind the collider. isPlayer lets just the first of the
    // hero's colliders through to Enter, so the others are not counted.
    if (StoryHero::Is(other) && !isPlayer) {
        isPlayer = true;
        Enter(StoryHero::Body());
    }
}

void Story15RobotControll::OnTriggerExit2D(Collider2D* other) {
    Transform* body = PasserOf(other);
    const bool hero = StoryHero::Is(other);
    if (hero) {
        body = StoryHero::Body();
        isPlayer = false;
    }
    if (!body || body != target.get()) return;
    // The hero is released by the first collider to leave. Other passers are released by the last:
    // two colliders raise contacts to 2, and target is cleared only when both are out.
    if (hero || --contacts <= 0) {
        target.reset();
        contacts = 0;
    }
}

// Handles both kinds of passer, asking a bot first and then the hero; anything else counts as not
// facing left.
bool Story15RobotControll::TargetFacesLeft() const {
    GameObject* go = target ? target->gameObject() : nullptr;
    if (!go) return false;
    if (auto* bot = go->GetComponent<BotMove>()) return !bot->GetIsRight();
    if (auto* hero = go->GetComponent<HeroMoveScr>()) return hero->GetTurn().x < 0;
    return false;
}

void Story15RobotControll::Judge(float dt) {
    Transform* t = target.get();
    Transform* line = border.get();
    // Judging happens only in STATE_STOP, so once the gate has opened the passer may cross the
    // line without being tested again.
    if (state != STATE_STOP || !t || !line) return;
    const Vector3 p = t->position(), b = line->position();
    const bool beyond = p.x > b.x;
    switch (id) {
    case 0:  // wait
        if (beyond) {
            SetState(STATE_WRONG);
            return;
        }
        // Time is added only while a passer stands before the line, and the gate opens once the
        // total reaches stopTime.
        timer += dt;
        if (timer >= stopTime) {
            timer = 0;
            SetState(STATE_GO);
        }
        break;
    case 1:  // jump
        if (stateOfBot != 0) break;
        // Crossing is tested before height, so jumping over the line too late does not help: with
        // the border at (10, 3), a passer at (9, 3.5) opens the gate, but one at (10.5, 3.5) is
        // wrong.
        if (beyond) SetState(STATE_WRONG);
        else if (p.y > b.y) {
            stateOfBot = 1;
            SetState(STATE_GO);
        }
        break;
    case 2:  // backwards
        // Facing left is remembered, not required at the moment of crossing: a passer that turned
        // left earlier still gets STATE_GO when it goes beyond the line.
        if (TargetFacesLeft()) stateOfBot = 1;
        if (beyond) SetState(stateOfBot == 1 ? STATE_GO : STATE_WRONG);
        break;
    default: break;
    }
}

void Story15RobotControll::Update() { Judge(Time::deltaTime); }
