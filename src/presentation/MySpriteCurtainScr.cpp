/*
 * Four small components that drive a sprite's drawn size. One grows it over time in a coroutine
 * while sliding the object to its resting place, one converts scale to size on request, one
 * stretches it between two objects on each update, and one copies size and active state from
 * another sprite. The growing one takes its resting place from where the object stands in Awake
 * and does nothing until Restart is called.
 */
#include "presentation/MySpriteCurtainScr.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/render/SpriteRenderer.h"

QX_COMPONENT(MySpriteCurtainScr) {
    r.field("startSize", &MySpriteCurtainScr::startSize)
        .field("needSize", &MySpriteCurtainScr::needSize)
        .field("allSize", &MySpriteCurtainScr::allSize)
        .field("spritePivot", &MySpriteCurtainScr::spritePivot)
        .field("fillTime", &MySpriteCurtainScr::fillTime)
        .field("startPos", &MySpriteCurtainScr::startPos)
        .method("Restart", static_cast<void (MySpriteCurtainScr::*)()>(&MySpriteCurtainScr::Restart))
        .method("RestartIn", static_cast<void (MySpriteCurtainScr::*)(float)>(&MySpriteCurtainScr::Restart));
}
QX_COMPONENT(MySRScaleToSizeScr) { r.method("ChangeScale", &MySRScaleToSizeScr::ChangeScale); }
QX_COMPONENT(MyTiledSRbyTargerScr) {
    r.field("from", &MyTiledSRbyTargerScr::from).field("target", &MyTiledSRbyTargerScr::target);
}
QX_COMPONENT(CopySRscr) { r.field("spriteRenderer", &CopySRscr::spriteRenderer); }

// ---------------------------------------------------------------- MySpriteCurtainScr

void MySpriteCurtainScr::Awake() {
    sr = GetComponent<qx::SpriteRenderer>();
    qx::Transform* t = transform();
    endPos = t->localPosition();
    const qx::Vector3 s = t->localScale();
    // Shifts the start by the pivot's share of the missing size, in scaled units. With a resting x
    // of 5, pivot 0.5, scale 2, start size 0 and full size 4, the start is 5 + 0.5 * 2 * (0 - 4) =
    // 1. Only x and y are derived; z stays as content gave it.
    startPos.x = endPos.x + spritePivot.x * s.x * (startSize.x - allSize.x);
    startPos.y = endPos.y + spritePivot.y * s.y * (startSize.y - allSize.y);
}

void MySpriteCurtainScr::Restart(float time) {
    // The new time is kept, so later calls without an argument use it too.
    fillTime = time;
    Restart();
}

void MySpriteCurtainScr::Restart() {
    if (sr) sr->size = startSize;
    // Stops a growth still under way, since two running at once would both write the size and
    // position.
    StopCoroutine(growth);
    // An inactive object gets its start size but no growth; it needs another Restart once active.
    if (gameObject()->activeInHierarchy()) growth = StartCoroutine(Grow(fillTime));
}

qx::Routine MySpriteCurtainScr::Grow(float duration) {
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += qx::Time::deltaTime;
        // Clamping makes the last step land exactly on the final size and place: with a duration
        // of 1 and frames of 0.4, f runs 0.4, 0.8, 1.
        const float f = duration > 0 ? qx::Mathf::Clamp01(elapsed / duration) : 1.f;
        if (sr) sr->size = qx::Vector2::Lerp(startSize, needSize, f);
        transform()->SetLocalPosition(qx::Vector3::Lerp(startPos, endPos, f));
        co_await qx::NextFrame{};
    }
}

// ---------------------------------------------------------------- MySRScaleToSizeScr

void MySRScaleToSizeScr::ChangeScale() {
    qx::Transform* t = transform();
    const qx::Vector3 s = t->localScale();
    // The scale was read before it is replaced below. A scale of 4 gives a size of 2.2, drawn 4.4
    // wide at the new scale of 2. A second call would start from that 2 and give 1.2.
    if (auto* sr = GetComponent<qx::SpriteRenderer>()) sr->size = {s.x * 0.5f + 0.2f, s.y * 0.5f + 0.2f};
    t->SetLocalScale({2, 2, 2});
}

// ---------------------------------------------------------------- MyTiledSRbyTargerScr

void MyTiledSRbyTargerScr::Awake() {
    sr = GetComponent<qx::SpriteRenderer>();
    // Has to be saved before OnEnable zeroes the drawn size; its y is the thickness Update
    // restores.
    if (sr) size = sr->size;
}

void MyTiledSRbyTargerScr::OnEnable() {
    // Shows nothing until the first Update has measured the distance.
    if (sr) sr->size = {0, 0};
}

void MyTiledSRbyTargerScr::Update() {
    if (!from || !target) return;
    qx::Transform* t = transform();
    t->SetPosition(from->transform()->position());
    // Measured after the move above, so v runs from one object to the other. For v = (3, 4) the
    // sprite is 5 long and turned about 53.13 degrees.
    v = target->transform()->position() - t->position();
    if (sr) sr->size = {v.magnitude(), size.y};
    t->SetEulerAngles({ang.x, ang.y, std::atan2(v.y, v.x) * 57.29578f});
}

// ---------------------------------------------------------------- CopySRscr

void CopySRscr::Awake() { own = GetComponent<qx::SpriteRenderer>(); }

void CopySRscr::Update() {
    if (!spriteRenderer) return;
    const bool sourceActive = spriteRenderer->gameObject()->activeSelf();
    if (gameObject()->activeInHierarchy() != sourceActive) gameObject()->SetActive(sourceActive);
    if (own) own->size = spriteRenderer->size;
}
