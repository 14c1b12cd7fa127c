/*
 * Two components that give an object a random picture and tint through the shared Pick helper.
 * RandomSRScr keeps its renderer, so ChangeSprite can roll again later; MyRandomSrpiteScr rolls
 * once in Awake and keeps nothing.
 */
#include "presentation/RandomSRScr.h"

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Registry.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Graphic.h"

QX_COMPONENT(RandomSRScr) {
    r.field("sprites", &RandomSRScr::sprites)
        .field("randomColor", &RandomSRScr::randomColor)
        .method("ChangeSprite", &RandomSRScr::ChangeSprite);
}
QX_COMPONENT(MyRandomSrpiteScr) {
    r.field("sprites", &MyRandomSrpiteScr::sprites).field("randomColor", &MyRandomSrpiteScr::randomColor);
}

namespace {

// The list must not be empty, which both callers check first. Relies on the integer Range leaving
// out its upper bound: three sprites give index 0, 1 or 2.
template <class V>
const typename V::value_type& Pick(const V& list) {
    return list[static_cast<size_t>(qx::Random::Range(0, static_cast<int>(list.size())))];
}

} // namespace

// ---------------------------------------------------------------- RandomSRScr

void RandomSRScr::Awake() {
    sr = GetComponent<qx::SpriteRenderer>();
    PickSprite();
}

void RandomSRScr::OnEnable() {
    if (randomColor) PickColor();
}

void RandomSRScr::ChangeSprite() {
    if (sprites.empty()) return;
    PickSprite();
    if (randomColor) PickColor();
}

void RandomSRScr::PickSprite() {
    if (sr && !sprites.empty()) sr->sprite = Pick(sprites);
}

// Only the hue varies; fixed saturation and brightness keep the tints equally strong.
void RandomSRScr::PickColor() {
    if (sr) sr->color = qx::Color::HSVToRGB(qx::Random::Range(0.f, 1.f), 0.65f, 0.85f);
}

// ---------------------------------------------------------------- MyRandomSrpiteScr

void MyRandomSrpiteScr::Awake() {
    if (sprites.empty()) return;
    const auto& s = Pick(sprites);
    const qx::Color c = qx::Random::ColorHSV(0, 1, 0.6f, 1, 0.6f, 1);
    // The sprite renderer wins when the object has both; the image is looked up only without one.
    if (auto* sr = GetComponent<qx::SpriteRenderer>()) {
        sr->sprite = s;
        if (randomColor) sr->color = c;
    } else if (auto* image = GetComponent<qx::Image>()) {
        image->sprite = s;
        if (randomColor) image->color = c;
    }
}
