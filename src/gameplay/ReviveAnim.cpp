#include "gameplay/ReviveAnim.h"

#include <cmath>

#include "gameplay/EffectPieces.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Registry.h"
#include "platform/Time.h"

QX_COMPONENT(ReviveAnim) {
    r.field("body", &ReviveAnim::body)
        .field("pants", &ReviveAnim::pants)
        .field("hero", &ReviveAnim::hero)
        .field("minDelta", &ReviveAnim::minDelta)
        .field("maxDelta", &ReviveAnim::maxDelta)
        .field("showTime", &ReviveAnim::showTime)
        .method("Hide", &ReviveAnim::Hide);
}

void ReviveAnim::Init(qx::Color bodyColor, qx::Color pantsColor) {
    EffectPieces::Paint(body.get(), pB, bodyColor, pants.get(), pP, pantsColor);
}

void ReviveAnim::Show() {
    if (hero) transform()->SetPosition(hero->position());
    CancelInvoke();
    scattered.clear();
    for (qx::GameObject* g : {body.get(), pants.get()})
        for (qx::Transform* t : EffectPieces::Of(g)) {
            qx::Vector2 dir{qx::Random::Range(-1.f, 1.f), qx::Random::Range(-1.f, 1.f)};
            const float len = std::sqrt(dir.x * dir.x + dir.y * dir.y);
            dir = len > 0.00001f ? qx::Vector2{dir.x / len, dir.y / len} : qx::Vector2{};
            const float d = qx::Random::Range(minDelta, maxDelta);
            const qx::Vector3 at{dir.x * d, dir.y * d, 0};
            t->gameObject()->SetActive(true);
            t->SetLocalPosition(at);
            scattered.push_back(at);
        }
    shownFor = 0;
    gameObject()->SetActive(true);
    Invoke("Hide", showTime);
}

void ReviveAnim::Update() {
    // The pieces gather back to their places in the hero while the effect shows.
    shownFor += qx::Time::deltaTime;
    const float k = showTime > 0 ? std::min(shownFor / showTime, 1.f) : 1.f;
    size_t i = 0;
    for (auto [g, starts] : {std::pair{body.get(), &pB}, std::pair{pants.get(), &pP}}) {
        size_t j = 0;
        for (qx::Transform* t : EffectPieces::Of(g)) {
            if (i >= scattered.size()) return;
            const qx::Vector3 goal = j < starts->size() ? (*starts)[j] : qx::Vector3{};
            const qx::Vector3 from = scattered[i];
            t->SetLocalPosition({from.x + (goal.x - from.x) * k, from.y + (goal.y - from.y) * k, 0});
            ++i;
            ++j;
        }
    }
}

void ReviveAnim::Hide() {
    gameObject()->SetActive(false);
}
