/*
 * Moves the local scale towards scaleQueue[index] each frame and advances index on arrival.
 * OnEnable and Act restart from the first scale, while changeTo extends the list and resumes from
 * the current index.
 */
#include "world/ScaleMovingScr.h"

#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Time.h"
#include "platform/Transform.h"

QX_COMPONENT(ScaleMovingScr) {
    r.field("scaleQueue", &ScaleMovingScr::scaleQueue)
        .field("speed", &ScaleMovingScr::speed)
        .field("isLoop", &ScaleMovingScr::isLoop)
        .field("mode", &ScaleMovingScr::mode)
        .field("speedIsTime", &ScaleMovingScr::speedIsTime)
        .field("onAwake", &ScaleMovingScr::onAwake)
        .method("Act", &ScaleMovingScr::Act)
        .method("changeTo", &ScaleMovingScr::changeTo)
        .method("DoSomething", &ScaleMovingScr::DoSomething);
}

void ScaleMovingScr::Awake() {
    if (!speedIsTime || scaleQueue.empty()) return;
    // Turns a duration into a rate: 3 units away with speed 2 gives 1.5 per second, kept for later
    // scales too.
    const float distance = (scaleQueue.front() - transform()->localScale()).magnitude();
    // A duration of 0 or less means at once.
    speed = speed > 0 ? distance / speed : 1e9f;
}

void ScaleMovingScr::OnEnable() {
    // A list of fewer than two scales is not started here, whatever onAwake says.
    if (scaleQueue.size() < 2) return;
    transform()->SetLocalScale(scaleQueue.front());
    index = 0;
    isActive = onAwake;
}

void ScaleMovingScr::Update() {
    const int count = static_cast<int>(scaleQueue.size());
    if (!isActive || count == 0) return;
    if (index < 0 || index >= count) index = 0;
    const qx::Vector3 goal = scaleQueue[static_cast<size_t>(index)];
    const qx::Vector3 now = qx::Vector3::MoveTowards(transform()->localScale(), goal, speed * qx::Time::deltaTime);
    if ((now - goal).magnitude() >= 0.00001f) {
        transform()->SetLocalScale(now);
        return;
    }
    transform()->SetLocalScale(goal); // a reached scale is exact
    if (++index < count) return;
    if (isLoop) {
        index = 0;
        return;
    }
    // Resting on the last index lets changeTo continue: after two scales index is 1, the next
    // Update finds that one reached, and the walk goes on to the added third.
    index = count - 1;
    isActive = false;
    if (mode == 1) gameObject()->SetActive(false);
}

void ScaleMovingScr::Act() {
    if (scaleQueue.empty()) return;
    transform()->SetLocalScale(scaleQueue.front());
    index = 0;
    isActive = true;
}

void ScaleMovingScr::changeTo(qx::Vector3 scale) {
    scaleQueue.push_back(scale);
    isActive = true;
}

void ScaleMovingScr::DoSomething() {
    // Adds the present scale as a further stop without starting the walk.
    scaleQueue.push_back(transform()->localScale());
}
