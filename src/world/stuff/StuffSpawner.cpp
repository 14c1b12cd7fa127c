/*
 * Spawns copies from a list of templates. Awake fills an empty list from the children of the child
 * named "from", Start queues the first DoIt, and each DoIt picks a template, hands it to InstGO
 * and queues the next. Refresh destroys the copies but leaves the chain running.
 */
#include "world/stuff/StuffSpawner.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"

QX_COMPONENT(StuffSpawner) {
    r.field("timeForSpawn", &StuffSpawner::timeForSpawn)
        .field("spawnObjects", &StuffSpawner::spawnObjects)
        .field("ignoreList", &StuffSpawner::ignoreList)
        .method("DoIt", &StuffSpawner::DoIt)
        .method("Refresh", &StuffSpawner::Refresh);
}

namespace {
// A wait of zero or less would drop copies every frame.
constexpr float kShortestWait = 0.05f;
} // namespace

void StuffSpawner::Awake() {
    if (!spawnObjects.empty()) return;
    if (qx::Transform* from = transform()->Find("from"))
        for (qx::Transform* t : from->Children()) spawnObjects.emplace_back(t->gameObject());
}

void StuffSpawner::Start() {
    if (!spawnObjects.empty()) Invoke("DoIt", GetTime());
}

float StuffSpawner::GetTime() const {
    // The two ends may come in either order: x 3 and y 0.5 still give a wait between 0.5 and 3.
    const float lo = std::min(timeForSpawn.x, timeForSpawn.y), hi = std::max(timeForSpawn.x, timeForSpawn.y);
    return std::max(qx::Random::Range(lo, hi), kShortestWait);
}

void StuffSpawner::DoIt() {
    if (spawnObjects.empty()) return;
    // The index relies on the integer Range leaving out its upper end.
    const int i = qx::Random::Range(0, static_cast<int>(spawnObjects.size()));
    // An empty slot drops nothing this time, but the next call is still queued.
    if (qx::GameObject* go = spawnObjects[static_cast<size_t>(i)].get()) InstGO(go);
    Invoke("DoIt", GetTime());
}

void StuffSpawner::InstGO(qx::GameObject* arg) {
    if (!arg) return;
    qx::GameObject* copy = gameObject()->engine()->Instantiate(arg, transform());
    if (!copy) return;
    copy->transform()->SetPosition(transform()->position());
    copy->transform()->SetEulerAngles(arg->transform()->eulerAngles());
    copy->SetActive(true);
    if (!ignoreList.empty()) {
        // Collisions are switched off pair by pair: each collider in the copy, children included,
        // against one collider on each ignored object.
        for (qx::Collider2D* mine : copy->GetComponentsInChildren<qx::Collider2D>(true))
            for (auto& other : ignoreList)
                if (other)
                    if (auto* theirs = other->GetComponent<qx::Collider2D>())
                        qx::Physics2D::IgnoreCollision(mine, theirs);
    }
    listForDestroy.emplace_back(copy);
}

void StuffSpawner::Refresh() {
    for (auto& go : listForDestroy)
        if (go) gameObject()->engine()->Destroy(go.get());
    listForDestroy.clear();
}
