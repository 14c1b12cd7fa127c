#include "foundation/MyInstantiater.h"

#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Registry.h"
#include "platform/Time.h"
#include "platform/Transform.h"

QX_COMPONENT(MyInstantiater) {
    r.field("go", &MyInstantiater::go)
        .field("fromStart", &MyInstantiater::fromStart)
        .field("isRandom", &MyInstantiater::isRandom)
        .field("sceneParent", &MyInstantiater::sceneParent)
        .field("sceneIsNull", &MyInstantiater::sceneIsNull)
        .field("timer", &MyInstantiater::timer)
        .field("minTime", &MyInstantiater::minTime)
        .field("time", &MyInstantiater::time)
        .field("predel", &MyInstantiater::predel)
        .method("Create", &MyInstantiater::Create);
}

namespace {
// The step length is not exact in binary (1/60 s rounds up a little), so a period that is a
// whole number of steps would be "exceeded" one step early; ties within this margin count as equal.
constexpr double kTie = 1e-4;
} // namespace

void MyInstantiater::DrawPeriod() {
    predel = isRandom ? qx::Random::Range(minTime, minTime + timer) : timer;
}

void MyInstantiater::Awake() {
    if (!go && transform()->childCount() > 0) go = transform()->GetChild(0)->gameObject();
    if (fromStart) Create();
    DrawPeriod();
}

void MyInstantiater::FixedUpdate() {
    time += qx::Time::fixedDeltaTime;
    if (time > predel + kTie) {
        time -= predel;
        Create();
    }
}

void MyInstantiater::Create() {
    qx::GameObject* original = go.get();
    if (!original) return;
    qx::GameObject* copy;
    if (sceneIsNull || sceneParent) {
        copy = qx::Instantiate(original, sceneIsNull ? nullptr : transform()->parent());
        copy->transform()->SetPosition(transform()->position());
        copy->transform()->SetEulerAngles(original->transform()->eulerAngles());
    } else {
        // Under this object, with the template's own local placement.
        copy = qx::Instantiate(original, transform());
        copy->transform()->SetLocalPosition(original->transform()->localPosition());
        copy->transform()->SetLocalEulerAngles(original->transform()->localEulerAngles());
        copy->transform()->SetLocalScale(original->transform()->localScale());
    }
    copy->SetActive(true);
    if (isRandom) DrawPeriod();
}
