/*
 * Slides a large background in proportion to where the camera is within its range. Awake measures
 * the drawn size, Start settles the camera range and derives from it the range of the background's
 * own position, and LateUpdate maps one range onto the other. Those derived limits are computed
 * only in Start, so the size and the camera's bounds must be ready by then.
 */
#include "presentation/AllMapBackground.h"

#include <cmath>

#include "foundation/MyFunc.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Registry.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/CameraFollowScr.h"
#include "presentation/MyCameraScr.h"

using qx::Vector2;

// Follows the camera after its own per-frame work.
QX_COMPONENT(AllMapBackground) {
    r.order(100)
        .field("target", &AllMapBackground::target)
        .field("min", &AllMapBackground::min)
        .field("max", &AllMapBackground::max)
        .field("size", &AllMapBackground::size)
        .field("addSize", &AllMapBackground::addSize)
        .field("randomColor", &AllMapBackground::randomColor)
        .field("fixSize", &AllMapBackground::fixSize)
        .field("bg_min", &AllMapBackground::bg_min)
        .field("bg_max", &AllMapBackground::bg_max)
        .method("CopyMinMax", &AllMapBackground::CopyMinMax)
        .method("SetMin", &AllMapBackground::SetMin)
        .method("SetMax", &AllMapBackground::SetMax);
}

namespace {
bool Zero(Vector2 v) {
    return v.magnitude() < 0.00001f;
}
} // namespace

void AllMapBackground::Awake() {
    // With fixSize the size set in the scene is kept instead of being measured.
    if (fixSize) return;
    if (auto* sr = GetComponent<qx::SpriteRenderer>()) {
        qx::Rect r = sr->LocalRect();
        qx::Vector3 s = transform()->lossyScale();
        // A mirrored sprite has a negative scale, but its size must stay positive.
        size = {r.width * std::fabs(s.x), r.height * std::fabs(s.y)};
    }
}

void AllMapBackground::Start() {
    if (qx::Camera* cam = qx::Camera::main()) target = cam->transform();
    // Both corners at zero mean that no range was given, so the camera's bounds are taken.
    if (Zero(min) && Zero(max)) CopyMinMax();
    auto widen = [this](float& lo, float& hi) {
        float range = hi - lo;
        // A narrow range gains addSize in total, half at each end: with 200, the range 0 to 120
        // becomes -100 to 220. An empty axis is left alone.
        if (range > 0.f && range < addSize) {
            lo -= addSize / 2;
            hi += addSize / 2;
        }
    };
    widen(min.x, max.x);
    widen(min.y, max.y);
    // Returning here leaves spans false, so LateUpdate never moves the background, and its colour
    // is not randomized either.
    if (max.x - min.x <= 0.f && max.y - min.y <= 0.f) return;
    spans = true;
    MyCameraScr* view = MyCameraScr::instance.get();
    Vector2 half = view ? view->size : Vector2{};
    // The view's size is used as a half extent. For a camera range of 0 to 300, a half view of 10
    // and a background 60 wide, the centre runs from 0 - 10 + 30 = 20 to 300 + 10 - 30 = 280. Its
    // left edge is then at -10 at one end and its right edge at 310 at the other, just where the
    // view ends.
    bg_min = min - half + size * 0.5f;
    bg_max = max + half - size * 0.5f;
    if (randomColor)
        if (auto* sr = GetComponent<qx::SpriteRenderer>()) sr->color = qx::Random::ColorHSV(0, 1, 0, 0.2f, 1, 1);
}

void AllMapBackground::LateUpdate() {
    if (!spans || !target) return;
    qx::Vector3 c = target->position();
    Vector2 f{MyFunc::Unlerp(c.x, min.x, max.x), MyFunc::Unlerp(c.y, min.y, max.y)};
    // The whole position is read first so that z is kept when x and y are replaced. With the
    // limits 20 and 280, a fraction of 0.5 gives x = 150.
    pos = transform()->position();
    pos.x = bg_min.x + (bg_max.x - bg_min.x) * f.x;
    pos.y = bg_min.y + (bg_max.y - bg_min.y) * f.y;
    transform()->SetPosition(pos);
}

void AllMapBackground::CopyMinMax() {
    if (CameraFollowScr* cam = CameraFollowScr::instance.get()) {
        min = cam->minXAndY;
        max = cam->maxXAndY;
    }
}

void AllMapBackground::SetMin() {
    // The object's own position serves as the corner, so it is moved to the wanted camera limit
    // before the call.
    qx::Vector3 p = transform()->position();
    min = {p.x, p.y};
}

void AllMapBackground::SetMax() {
    qx::Vector3 p = transform()->position();
    max = {p.x, p.y};
}
