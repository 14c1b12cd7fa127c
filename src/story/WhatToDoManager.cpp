/*
 * Runs steps one at a time, the front of the queue being the one at work. DoNow starts it, and
 * when it is done its GoNext has the manager drop it and start the following one, until the queue
 * is empty. Events and actions finish inside StartDo, so several in a row run nested within one
 * call; moves, waits and follows run as routines on the host. Steps keep a plain pointer to their
 * manager, which must outlive them, and must be owned by a shared_ptr, or weak_from_this yields
 * nothing to keep them alive.
 */
#include "story/WhatToDoManager.h"

#include "gameplay/HeroMoveScr.h"
#include "gameplay/HeroScr.h"
#include "gameplay/PlayerGOscr.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/RectTransform.h"
#include "story/WhatToDoGO.h"

using namespace qx;

namespace {
// Can be this small because MoveTowards stops at the goal instead of passing it.
constexpr float kArrived = 0.00001f;
bool Same(Vector3 a, Vector3 b) { return Vector3::Distance(a, b) < kArrived; }
} // namespace

void IWhatToDo::GoNext() {
    if (manager) manager->EndWTDGoNext();
}

void WhatToDoManager::AddWTD(const std::vector<WTDDot*>& dots) {
    // Each step built from a marker acts on the host's own transform.
    for (WTDDot* d : dots)
        if (d) AddWTD(d->GetWTD(host->transform()));
}

void WhatToDoManager::AddWTD(std::shared_ptr<IWhatToDo> step) {
    // A marker whose kind has no step yields null and is left out of the queue.
    if (!step) return;
    step->SetManager(this);
    wtdList.push_back(std::move(step));
}

// Replaces what is queued but starts nothing; DoNow has to follow.
void WhatToDoManager::NowWTD(std::shared_ptr<IWhatToDo> step) {
    wtdList.clear();
    AddWTD(std::move(step));
}

void WhatToDoManager::DoNow() {
    if (wtdList.empty()) return;
    auto first = wtdList.front();  // a step may end inside StartDo and drop itself
    first->StartDo();
}

void WhatToDoManager::EndWTDGoNext() {
    if (wtdList.empty()) return;
    auto done = wtdList.front();  // keep the finishing step alive until it has returned
    // Removed before DoNow, which would otherwise start the same step again. With A, B, C queued,
    // the end of A leaves B, C and starts B.
    wtdList.erase(wtdList.begin());
    DoNow();
}

void WhatToDoManager::Clear() {
    // This stops all of the host's routines, not just those of the steps, so it is skipped when
    // nothing is queued.
    if (!wtdList.empty() && host) host->StopAllCoroutines();
    wtdList.clear();
}

WTDMoveTransform::WTDMoveTransform(Transform* t, Vector3 goal, float s, bool local)
    : target(t), pos(goal), goToPos(goal), addPos(goal), speed(s), isLocal(local) {}

WTDMoveTransform::WTDMoveTransform(Transform* t, Vector3 goal, float s, WhatToDoManager* m)
    : target(t), pos(goal), goToPos(goal), speed(s) {
    SetManager(m);
}

WTDMoveTransform::WTDMoveTransform(Transform* t, Transform* follow, Vector3 goal, float s, int mode)
    : target(t), pos(goal), goToPos(goal), addPos(goal), speed(s), addTransform(follow), addTransformMode(mode) {}

void WTDMoveTransform::Set(Transform* t, Vector3 goal, float s) {
    target = t;
    pos = goToPos = goal;
    speed = s;
}

void WTDMoveTransform::StartDo() {
    Transform* t = target.get();
    // With nothing to move, the step counts as done so that the queue goes on.
    if (!t || !manager || !manager->Host()) {
        GoNext();
        return;
    }
    // Worked out at the start, so earlier moves count: if one has brought the object to (4, 0), an
    // offset of (2, 0) leads to (6, 0).
    if (isLocal) goToPos = t->position() + addPos;
    isRectTransform = t->gameObject()->GetComponent<RectTransform>() != nullptr;
    // Cleared because the same step may be started more than once.
    finishing = false;
    manager->Host()->StartCoroutine(Run(weak_from_this().lock()));
}

Routine WTDMoveTransform::Run([[maybe_unused]] std::shared_ptr<IWhatToDo> keep) {
    for (;;) {
        Transform* t = target.get();
        // Tested before moving, so an object already at its goal ends the step without a move, and
        // one that disappears on the way does not hold up the queue.
        if (!t || finishing || Same(t->position(), goToPos)) {
            GoNext();
            co_return;
        }
        if (Transform* a = addTransform.get()) {
            Vector3 ap = a->position();
            // The goal follows the other object each frame, with pos as the offset. With that
            // object at (3, 7) and pos (1, 2), the default gives (4, 9), mode 1 follows x only and
            // gives (4, 2), and mode 2 follows y only and gives (1, 9).
            switch (addTransformMode) {
            case 1: goToPos = {ap.x + pos.x, pos.y, ap.z + pos.z}; break;
            case 2: goToPos = {pos.x, ap.y + pos.y, ap.z + pos.z}; break;
            default: goToPos = ap + pos; break;
            }
            goToPos.z = 0;
        }
        float step = speed * Time::deltaTime;
        // An interface element that will reach its goal in this step is marked, and the next pass
        // ends the move without relying on the position comparison.
        if (isRectTransform && Vector3::Distance(t->position(), goToPos) < step) finishing = true;
        t->SetPosition(Vector3::MoveTowards(t->position(), goToPos, step));
        co_await NextFrame{};
    }
}

void WTDWait::StartDo() {
    if (!manager || !manager->Host()) return;
    manager->Host()->StartCoroutine(Run(weak_from_this().lock()));
}

Routine WTDWait::Run([[maybe_unused]] std::shared_ptr<IWhatToDo> keep) {
    co_await Seconds{waitTime};
    GoNext();
}

void WTDEvent::StartDo() {
    // Listeners run before the next step starts.
    if (events) events->Invoke();
    GoNext();
}

void WTDAction::StartDo() {
    if (action) action();
    GoNext();
}

WTDFollowForTarget::WTDFollowForTarget(Transform* t, Transform* to, float s, bool isPlayer, bool fx, bool fy,
                                       WhatToDoManager* m)
    : target(t), goToTarget(to), speed(s), targetIsPlayer(isPlayer), freezX(fx), freezY(fy) {
    if (m) SetManager(m);
}

void WTDFollowForTarget::Set(Transform* t, Transform* to, float s) {
    target = t;
    goToTarget = to;
    speed = s;
}

void WTDFollowForTarget::StartDo() {
    if (!manager || !manager->Host()) return;
    manager->Host()->StartCoroutine(Run(weak_from_this().lock()));
}

Routine WTDFollowForTarget::Run([[maybe_unused]] std::shared_ptr<IWhatToDo> keep) {
    // Looked up when the step runs, not when it is built, so a hero created in between is found.
    // The movement component's transform is preferred to that of HeroScr.
    if (targetIsPlayer && !goToTarget.get())
        if (PlayerGOscr* local = PlayerGOscr::instance.get()) {
            if (local->hms) goToTarget = local->hms->transform();
            else if (local->hs) goToTarget = local->hs->transform();
        }
    if (!goToTarget.get() || !target.get()) {
        GoNext();
        co_return;
    }
    pos = goToTarget->position();
    for (;;) {
        Transform* t = target.get();
        Transform* to = goToTarget.get();
        if (!t || !to) {
            GoNext();
            co_return;
        }
        // With both axes free, the step ends only when it catches up with the target, which may
        // itself be moving.
        if (!freezX && !freezY) {
            if (Same(t->position(), to->position())) break;
            t->SetPosition(Vector3::MoveTowards(t->position(), to->position(), speed * Time::deltaTime));
        } else if (freezX && freezY) {
            // With both axes frozen the object stays put, and the step ends when the target's
            // position, as read on the previous pass, matches its own.
            if (Same(t->position(), pos)) break;
            pos = to->position();
        } else {
            // Compared with the goal of the previous pass. With x frozen, the object at (0, 0) and
            // the target at (4, 3), the goal becomes (0, 3), so from then on only y decides the
            // arrival.
            if (Same(t->position(), pos)) break;
            pos = to->position();
            if (freezX) pos.x = t->position().x;
            if (freezY) pos.y = t->position().y;
            t->SetPosition(Vector3::MoveTowards(t->position(), pos, speed * Time::deltaTime));
        }
        co_await NextFrame{};
    }
    GoNext();
}
