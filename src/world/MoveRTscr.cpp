/*
 * Moves an interface element's anchored position along its points in timed jumps. Awake may first
 * turn the points from offsets into positions by adding the starting one. Update then reads the
 * position, has JumpWalk::Step work out the jump, writes the result back and acts on the outcome,
 * which can switch the walk off or destroy the object.
 */
#include "world/MoveRTscr.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Time.h"
#include "platform/ui/RectTransform.h"
#include "world/JumpWalk.h"

QX_COMPONENT(MoveRTscr) {
    r.field("posQueue", &MoveRTscr::posQueue)
        .field("delay", &MoveRTscr::delay)
        .field("jump", &MoveRTscr::jump)
        .field("index", &MoveRTscr::index)
        .field("indexGo", &MoveRTscr::indexGo)
        .field("fromMyPos", &MoveRTscr::fromMyPos)
        .field("queueType", &MoveRTscr::queueType)
        .method("AddThisPoint", &MoveRTscr::AddThisPoint);
}

qx::Vector3 MoveRTscr::Here() const {
    const auto* rt = GetComponent<qx::RectTransform>();
    return rt ? qx::Vector3{rt->anchoredPosition.x, rt->anchoredPosition.y, 0} : qx::Vector3{};
}

void MoveRTscr::Put(qx::Vector3 p) {
    if (auto* rt = GetComponent<qx::RectTransform>()) rt->anchoredPosition = {p.x, p.y};
}

void MoveRTscr::Awake() {
    if (!fromMyPos) return;
    const qx::Vector3 here = Here();
    for (qx::Vector3& p : posQueue) p += here;
}

void MoveRTscr::Update() {
    if (!isActive) return;
    timer += qx::Time::deltaTime;
    if (timer <= delay) return;
    // Subtracting the delay instead of zeroing the timer keeps the excess: with delay 0.1 and
    // timer 0.13, 0.03 counts towards the next jump. A frame makes one jump at most.
    timer -= delay;
    qx::Vector3 pos = Here();
    const JumpWalk::After after = JumpWalk::Step(posQueue, pos, index, indexGo, jump, queueType);
    Put(pos);
    if (after == JumpWalk::After::Stopped) isActive = false;
    if (after == JumpWalk::After::Remove) gameObject()->engine()->Destroy(gameObject());
}

void MoveRTscr::AddThisPoint() {
    posQueue.push_back(Here());
}
