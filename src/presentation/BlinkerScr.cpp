/*
 * Small components that adjust renderers. BlinkerScr keeps itself going through delayed Invoke
 * calls, whose strings match the method names registered below. The others act once, in Awake or
 * Start, apart from MyTiling::Val, which works on request.
 */
#include "presentation/BlinkerScr.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"

QX_COMPONENT(BlinkerScr) {
    r.field("timer", &BlinkerScr::timer)
        .field("isRandom", &BlinkerScr::isRandom)
        .field("t1", &BlinkerScr::t1)
        .field("t2", &BlinkerScr::t2)
        .method("Blink", &BlinkerScr::Blink)
        .method("ChangeState", &BlinkerScr::ChangeState)
        .method("LightOnAndOff", &BlinkerScr::LightOnAndOff)
        .method("Enable", &BlinkerScr::Enable)
        .method("Disable", &BlinkerScr::Disable);
}
QX_COMPONENT(MyRenderDisable) { r.field("components", &MyRenderDisable::components); }
QX_COMPONENT(RendererSortingLayer) { r.field("SortLayer", &RendererSortingLayer::SortLayer); }
QX_COMPONENT(MyTiling) {
    r.field("size", &MyTiling::size).field("layer", &MyTiling::layer).method("Val", &MyTiling::Val);
}
QX_COMPONENT(MyFastColoring) { r.field("id", &MyFastColoring::id); }

// ---------------------------------------------------------------- BlinkerScr

void BlinkerScr::Awake() {
    sr = GetComponent<qx::SpriteRenderer>();
    if (!sr) return;
    if (isRandom) Enable();
    else Invoke("LightOnAndOff", timer.x);
}

void BlinkerScr::Enable() { Invoke("Blink", qx::Random::Range(timer.x, timer.y)); }

// Does not touch the renderer, so the sprite keeps whatever visibility it has at that moment.
void BlinkerScr::Disable() { CancelInvoke(); }

void BlinkerScr::Blink() {
    // Each blink is a flip off after t2 and a flip back t1 later; blinks follow every t1 + t2.
    const int n = qx::Random::Range(2, 8);
    for (int k = 0; k < n; ++k) {
        // With t1 0.15 and t2 0.1, the second blink starts at 0.25 and flips at 0.35 and 0.5.
        const float start = static_cast<float>(k) * (t1 + t2);
        Invoke("ChangeState", t2 + start);
        Invoke("ChangeState", t1 + t2 + start);
    }
    // The wait runs from now, not from the end of the burst. Seven default blinks last 1.75 s and
    // the next burst may start after 1 s, but each burst adds an even number of flips, so
    // overlapping ones still cancel out.
    Enable();
}

void BlinkerScr::ChangeState() {
    if (sr) sr->SetEnabled(!sr->enabled());
}

void BlinkerScr::LightOnAndOff() {
    if (!sr) return;
    ChangeState();
    // Read after the flip: by default the sprite stays on for 1 s and off for 3 s.
    Invoke("LightOnAndOff", sr->enabled() ? timer.x : timer.y);
}

// ---------------------------------------------------------------- MyRenderDisable

void MyRenderDisable::Awake() {
    for (auto& c : components)
        if (c) c->SetEnabled(false);
}

// ---------------------------------------------------------------- RendererSortingLayer

void RendererSortingLayer::Start() {
    if (auto* r = GetComponent<qx::Renderer>()) r->sortingOrder = SortLayer;
}

// ---------------------------------------------------------------- MyTiling

void MyTiling::Awake() {
    auto* r = GetComponent<qx::Renderer>();
    if (!r) return;
    r->sortingOrder = layer;
    const qx::Vector3 s = transform()->localScale();
    // Scale 6 x 3 with size 2 repeats the texture 3 x 1.5 times.
    if (size != 0) r->material().mainTextureScale = {s.x / size, s.y / size};
}

void MyTiling::Val() {
    if (size == 0) return;
    qx::Transform* t = transform();
    const qx::Vector3 s = t->localScale();
    ss = {s.x, s.y};
    // With size 2, a scale of 5 becomes 5 + 2 - 1 = 6. A scale of 4 also becomes 6, so a repeated
    // call grows it again. The scale from before is kept in ss.
    t->SetLocalScale({s.x + size - std::fmod(s.x, size), s.y + size - std::fmod(s.y, size), 1});
}
