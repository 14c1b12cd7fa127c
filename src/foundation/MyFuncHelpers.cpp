// MyFunc: numeric, plane-geometry and on-screen helpers.
#include "foundation/MyConst.h"
#include "foundation/MyFunc.h"

#include "platform/GameObject.h"

#include <chrono>
#include <cmath>

// The two early returns also keep the division away from zero: with min equal to max, a value of
// at least max gives 1 and a smaller one 0. The range has to ascend; a reversed one only ever
// gives 0 or 1.
float MyFunc::Unlerp(float value, float min, float max) {
    if (value >= max) return 1.f;
    if (value <= min) return 0.f;
    return (value - min) / (max - min);
}

// Clamps at both ends: 5 from 0..10 into 100..200 gives 0.5 * 100 + 100 = 150, and 12 gives 200.
// The target range may descend, the source range may not.
float MyFunc::RescaleValue(float value, float min_from, float max_from, float min_to, float max_to) {
    if (value >= max_from) return max_to;
    if (value <= min_from) return min_to;
    return (value - min_from) / (max_from - min_from) * (max_to - min_to) + min_to;
}

// An after_zero of 0 or less leaves the factor at 1 and rounds to a whole number; 2.5 then gives
// 2.
float MyFunc::Round(float value, int after_zero) {
    float f = 1.f;
    for (int i = 0; i < after_zero; ++i)
        f *= 10.f;
    // Single precision on purpose: files written by other clients were rounded at these halves.
    float v = value * f;
    return std::nearbyint(v) / f;
}

qx::Vector2 MyFunc::Round(qx::Vector2 value, int after_zero) {
    return {Round(value.x, after_zero), Round(value.y, after_zero)};
}

qx::Vector3 MyFunc::Round(qx::Vector3 value, int after_zero) {
    return {Round(value.x, after_zero), Round(value.y, after_zero), Round(value.z, after_zero)};
}

// With cells of 5, a value of 8 leaves a = 3: mode 1 gives 5, mode 0 gives 10 because 3 > 2.5,
// another mode gives 10. An exact half goes down in mode 0 (7.5 gives 5), and a value already on
// the grid still moves one cell in the other modes (10 gives 15).
float MyFunc::NearestCells(float value, float cells_size, int mode) {
    float a = std::fmod(value, cells_size);
    if (mode == 1) return value - a;
    if (mode == 0) return value - a + (a > cells_size / 2.f ? cells_size : 0.f);
    return value - a + cells_size;
}

qx::Vector3 MyFunc::PixelMove(qx::Vector3 pos, float pixel_size) {
    return {std::nearbyint(pos.x / pixel_size) * pixel_size, std::nearbyint(pos.y / pixel_size) * pixel_size,
            pos.z};
}

// Overshoot is dropped, not carried back: 9 with spd 3 and bounds 0..10 returns 10 and turns spd
// to -3, so the next call gives 7. Only the bound in the direction of travel is tested, and the
// bounds may come in either order.
float MyFunc::swing(float param, float min_value, float max_value, float& spd) {
    float next = param + spd;
    float hi = std::max(min_value, max_value), lo = std::min(min_value, max_value);
    if (spd > 0.f && next > hi) {
        spd = -spd;
        return hi;
    }
    if (spd <= 0.f && next < lo) {
        spd = -spd;
        return lo;
    }
    return next;
}

// This form runs smoothly from pi down to 0 and needs no division: Acot(0) is pi/2 and Acot(-1) is
// 3pi/4.
float MyFunc::Acot(float x) {
    return qx::Mathf::PI / 2.f - std::atan(x);
}

int MyFunc::timeFrom1970() {
    auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    return static_cast<int>(static_cast<std::int64_t>(seconds)); // keeps the low 32 bits
}

// The z coordinates are ignored, so points at different depths can have distance 0.
float MyFunc::dist(qx::Vector3 v1, qx::Vector3 v2) {
    return dist(v1.x, v1.y, v2.x, v2.y);
}

float MyFunc::dist(qx::Vector2 v1) {
    return std::sqrt(v1.x * v1.x + v1.y * v1.y);
}

float MyFunc::dist(float x1, float y1, float x2, float y2) {
    float dx = x2 - x1, dy = y2 - y1;
    return std::sqrt(dx * dx + dy * dy);
}

qx::Vector3 MyFunc::MoveTowards(qx::Vector3 current, qx::Vector3 target, float maxDistanceDelta) {
    return qx::Vector3::MoveTowards(current, target, maxDistanceDelta);
}

// The y difference is taken the other way round from x, so the angle is positive when v2 lies
// below v1: from (0,0) to (0,-1) it is 90. getPos counts upwards and in radians, so a type 0
// result needs its sign flipped and a conversion before it goes there.
float MyFunc::getAngle(qx::Vector3 v1, qx::Vector3 v2, int type) {
    float angle = std::atan2(v1.y - v2.y, v2.x - v1.x) * qx::Mathf::Rad2Deg;
    return type == 0 ? angle : 180.f - angle;
}

qx::Vector3 MyFunc::getPos(qx::Vector3 point, float length, float angle) {
    return {point.x + std::cos(angle) * length, point.y + std::sin(angle) * length, point.z};
}

// Takes the ends in either order and excludes both, so equal ends contain nothing.
bool MyFunc::inSection(float dot, float x, float y) {
    return (x < dot && dot < y) || (y < dot && dot < x);
}

bool MyFunc::inRectangle(qx::Vector2 target, qx::Vector2 rectangleMid, qx::Vector2 rectangleHalfEdge) {
    return inSection(target.x, rectangleMid.x - rectangleHalfEdge.x, rectangleMid.x + rectangleHalfEdge.x) &&
           inSection(target.y, rectangleMid.y - rectangleHalfEdge.y, rectangleMid.y + rectangleHalfEdge.y);
}

qx::Vector2 MyFunc::NearestToRectangle(qx::Vector2 target, qx::Vector2 rectangleMid,
                                       qx::Vector2 rectangleHalfEdge) {
    auto limit = [](float v, float mid, float half) {
        float a = mid - half, b = mid + half;
        return std::min(std::max(v, std::min(a, b)), std::max(a, b));
    };
    return {limit(target.x, rectangleMid.x, rectangleHalfEdge.x),
            limit(target.y, rectangleMid.y, rectangleHalfEdge.y)};
}

// One axis is enough. The line itself does not count: from 0 towards 10, reaching 10 is not yet a
// crossing but 10.5 is, and an axis that starts on its line never reports one.
bool MyFunc::Finished(qx::Vector3 cord, qx::Vector3 startcord, qx::Vector2 finish) {
    auto crossed = [](float now, float start, float line) {
        return (start < line && now > line) || (start > line && now < line);
    };
    return crossed(cord.x, startcord.x, finish.x) || crossed(cord.y, startcord.y, finish.y);
}

// Both functions are tested first because calling an empty std::function throws.
bool MyFunc::inCamera(qx::Vector3 position) {
    if (!cameraPosition || !cameraSize) return false;
    return inRectangle(position, cameraPosition(), cameraSize());
}

bool MyFunc::IsPlaySound(qx::Vector3 position) {
    return MyConst::isSound && inCamera(position);
}

bool MyFunc::IsPlaySound(const qx::Transform* posTr) {
    return !IsReallyNull(posTr) && IsPlaySound(posTr->position());
}

namespace {
// Depth first, parent before children: a match deep under the first child wins over a second child
// of the same name. node must not be null.
qx::Transform* FindInTree(qx::Transform* node, std::string_view name) {
    if (node->gameObject()->name == name) return node;
    for (qx::Transform* child : node->Children())
        if (qx::Transform* found = FindInTree(child, name)) return found;
    return nullptr;
}
} // namespace

qx::Transform* MyFunc::FindTr(qx::Transform* parrent, std::string_view name, bool goIn) {
    if (IsReallyNull(parrent) || parrent->childCount() == 0) return nullptr;
    if (goIn) return FindInTree(parrent, name);
    for (qx::Transform* child : parrent->Children())
        if (child->gameObject()->name == name) return child;
    return nullptr;
}

// Both limits belong to the middle layer: 0 and 10 give "Default", 11 gives "Front", -1 gives
// "Back".
std::string MyFunc::GetLayerName(int layer_id) {
    if (layer_id > 10) return "Front";
    if (layer_id < 0) return "Back";
    return "Default";
}
