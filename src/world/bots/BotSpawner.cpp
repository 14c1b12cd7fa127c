/*
 * Copies a bot template at the spawner's position, once on Awake and then once per period, and
 * lists the copies so that Refresh can destroy them.
 */
#include "world/bots/BotSpawner.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Time.h"
#include "platform/Transform.h"

QX_COMPONENT(BotSpawner) {
    r.field("go", &BotSpawner::go)
        .field("timer", &BotSpawner::timer)
        .method("Create", &BotSpawner::Create)
        .method("Refresh", &BotSpawner::Refresh);
}

void BotSpawner::Awake() {
    // Without an assigned template the first child serves as one.
    if (!go && transform()->childCount() > 0) go = transform()->GetChild(0)->gameObject();
    // The holder has to exist before Create, which returns early without it.
    botParrent = gameObject()->engine()->CreateGameObject("bots of " + gameObject()->name)->transform();
    Create();
}

void BotSpawner::Update() {
    time += qx::Time::deltaTime;
    // A period of zero or less would copy without end in one frame.
    if (timer <= 0) return;
    if (time > timer) {
        // Keeps the remainder so the rhythm doesn't drift: with a period of 10, a time of 10.02
        // leaves 0.02.
        time -= timer;
        Create();
    }
}

void BotSpawner::Create() {
    if (!go || !botParrent) return;
    qx::GameObject* copy = gameObject()->engine()->Instantiate(go.get(), botParrent.get());
    if (!copy) return;
    copy->transform()->SetPosition(transform()->position());
    copy->transform()->SetEulerAngles({0, 0, 0});
    // The template may be inactive, and its copy would then be too.
    copy->SetActive(true);
    blist.emplace_back(copy);
}

void BotSpawner::Refresh() {
    for (auto& b : blist)
        if (b) gameObject()->engine()->Destroy(b.get());
    blist.clear();
}
