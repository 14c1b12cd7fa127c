/*
 * Moves a tile along `direction` one physics step at a time, stopping it at foreign boxes and at
 * the edge of its antenna zones. BuildProbe copies the tile's solid parts into one polygon; Move
 * shifts that polygon by the planned step, and Probe cancels the step if it overlaps something
 * that blocks. The accepted position is kept in newPos and reaches the transform at the next Move,
 * so code that places the tile has to set both. Angle, size and parameters are handed to the first
 * child.
 */
#include "world/ShiftTileScr.h"

#include <cmath>

#include "foundation/MyFunc.h"
#include "gameplay/GameStuffScr.h"
#include "mapdata/TypeCode.h"
#include "platform/ComponentCast.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "world/AntenaForShift.h"
#include "world/ShifTriggerScr.h"

QX_COMPONENT(ShiftTileScr) {
    r.base<MoveTileScr>()
        .field("speed", &ShiftTileScr::speed)
        .field("canSlide", &ShiftTileScr::canSlide)
        .field("areaId", &ShiftTileScr::areaId)
        .field("isBlock", &ShiftTileScr::isBlock)
        .field("isTest", &ShiftTileScr::isTest)
        .field("polygon", &ShiftTileScr::polygon)
        .method("SetPosition", &ShiftTileScr::SetPosition)
        .method("SetHardPosition", &ShiftTileScr::SetHardPosition)
        .method("RefreshNewPos", &ShiftTileScr::RefreshNewPos)
        .method("ShowArea", &ShiftTileScr::ShowArea)
        .method("setAngle", &ShiftTileScr::setAngle);
}

namespace {
// Shrinks the probe on each side so that a neighbour merely sharing an edge does not count as an
// overlap.
constexpr float kInset = 0.05f;
// Compared with squared lengths, so it stands for a distance of 0.00001.
constexpr float kTiny = 1e-10f;

float Sq(qx::Vector3 v) {
    return v.x * v.x + v.y * v.y;
}

// A solid part of the tile itself: not a trigger, and not carried by a falling body of its own.
bool SolidOwnPart(const qx::Collider2D* c) {
    if (c->isTrigger()) return false;
    const auto* rb = c->gameObject()->GetComponent<qx::Rigidbody2D>();
    return !rb || rb->bodyType() != qx::RigidbodyType2D::Dynamic;
}
} // namespace

void ShiftTileScr::Awake() {
    newPos = startPos = transform()->localPosition();
    child = transform()->GetChild(0);
}

void ShiftTileScr::Start() {
    // Taken again so that a placement made between Awake and Start becomes the position Refresh
    // returns to.
    newPos = startPos = transform()->localPosition();
    BuildProbe();
    GiveDeltaMove();
}

qx::Transform* ShiftTileScr::ProbeTransform() const {
    return polygon ? polygon->transform() : nullptr;
}

void ShiftTileScr::BuildProbe() {
    const auto foundBoxes = qx::GetComponentsInChildrenQuick<qx::BoxCollider2D>(gameObject());
    const auto foundCircles = qx::GetComponentsInChildrenQuick<qx::CircleCollider2D>(gameObject());
    boxs.assign(foundBoxes.begin(), foundBoxes.end());
    circles.assign(foundCircles.begin(), foundCircles.end());
    if (!polygon) return;
    const qx::Vector3 me = transform()->position();
    // Each path is made where it is handed over: no list of paths to build and copy from.
    int count = 0;
    // The count has to use the same test as the two loops below, or the paths set would not match
    // the number reserved.
    for (auto& box : boxs) count += box && SolidOwnPart(box.get());
    for (auto& circle : circles) count += circle && SolidOwnPart(circle.get());
    polygon->SetPathCount(count);
    int index = 0;
    auto add = [&](qx::Vector3 at, qx::Vector2 half) {
        // Corners are relative to the tile: a 1 by 1 box at its centre spans -0.45 to 0.45 both
        // ways.
        const float cx = at.x - me.x, cy = at.y - me.y;
        const float l = cx - half.x + kInset, r = cx + half.x - kInset;
        const float b = cy - half.y + kInset, t = cy + half.y - kInset;
        polygon->SetPath(index++, {{l, b}, {l, t}, {r, t}, {r, b}});
    };
    for (auto& box : boxs)
        if (box && SolidOwnPart(box.get())) add(box->transform()->position(), box->size() * 0.5f);
    // A circle is probed as the square around it.
    for (auto& circle : circles)
        if (circle && SolidOwnPart(circle.get()))
            add(circle->transform()->position(), {circle->radius(), circle->radius()});
}

void ShiftTileScr::FixedUpdate() {
    if (!isBlock) Move(direction.x, direction.y);
    // The heading lasts one step, and it is dropped even while isBlock holds the tile, so nothing
    // piles up for its release.
    direction = {};
}

qx::Vector3 ShiftTileScr::Move(float dx, float dy) {
    // Applies the step accepted last time and undoes any other shift of the transform since then.
    transform()->SetLocalPosition(newPos);
    // With speed 3 a heading of (1, 0) plans 0.05 units.
    nowDelta = {dx * speed / 60, dy * speed / 60, 0};
    if (!CanMoveInShiftArea(nowDelta)) {
        // A step that leaves the area is cut to its x part, or failing that to its y part, so the
        // tile glides along the border. If neither stays inside, it does not move.
        if (CanMoveInShiftArea({nowDelta.x, 0, 0})) nowDelta.y = 0;
        else if (CanMoveInShiftArea({0, nowDelta.y, 0})) nowDelta.x = 0;
        else {
            nowDelta = {};
            return nowDelta;
        }
    }
    qx::Transform* probe = ProbeTransform();
    // The probe goes ahead of the tile by the planned step, so the overlap test looks at where the
    // tile would be.
    if (probe) probe->SetLocalPosition(nowDelta);
    if (dx * dx + dy * dy < kTiny) return nowDelta;
    Probe();
    if (Sq(nowDelta) < kTiny) {
        // Blocked: one try at a quarter of the step, which lets a tile close up to what stops it.
        nowDelta = {dx * speed / 240, dy * speed / 240, 0};
        if (probe) probe->SetLocalPosition(nowDelta);
        Probe();
    }
    newPos = newPos + nowDelta;
    // A blocked diagonal is tried again along x, then along y: pushed (1, 1) against a wall to the
    // east, the tile goes north. The inner calls have one part zero, so they cannot recurse
    // further.
    if (canSlide && Sq(nowDelta) < kTiny && dx != 0 && dy != 0) {
        const qx::Vector3 alongX = Move(dx, 0);
        if (alongX.x == 0 && alongX.y == 0) Move(0, dy);
    }
    return nowDelta;
}

void ShiftTileScr::Probe() {
    // Without a polygon nothing cancels a step; only the area limits the tile.
    if (!polygon) return;
    qx::Physics2D::OverlapCollider(polygon.get(), cf2d, colist);
    for (qx::Collider2D* c : colist) {
        qx::GameObject* go = c->gameObject();
        if (isTest) qx::Log::Debug(go->name);
        auto* box = go->GetComponent<qx::BoxCollider2D>();
        // Only objects with a box collider can block; one that has just a circle lets the tile
        // through.
        if (!box || go->CompareTag("DontStop")) continue;
        // Own parts are known from the lists BuildProbe made, so a box added later would stop its
        // own tile until BuildProbe runs again.
        bool own = false;
        for (auto& b : boxs) own = own || b.get() == box;
        if (auto* circle = go->GetComponent<qx::CircleCollider2D>())
            for (auto& ci : circles) own = own || ci.get() == circle;
        // One foreign hit cancels the whole step, whatever else the probe overlaps.
        if (!own) nowDelta = {};
    }
}

bool ShiftTileScr::CanMoveInShiftArea(qx::Vector3 delta) const {
    // No area, or an area with no antennas, means free movement.
    if (areaId < 0) return true;
    GameStuffScr* stuff = GameStuffScr::instance.get();
    const auto* list = stuff ? stuff->GetAntennaList(areaId) : nullptr;
    if (!list || list->empty()) return true;
    const qx::Vector3 p = transform()->position();
    const qx::Vector2 at{p.x + delta.x, p.y + delta.y};
    for (const auto& antenna : *list) {
        if (!antenna) continue;
        const qx::Vector3 c = antenna->transform()->position();
        // Only the tile's position has to land inside a zone, not its edges, and one zone is
        // enough, so overlapping zones join into one larger area.
        if (MyFunc::inRectangle(at, {c.x, c.y}, antenna->zone * 0.5f)) return true;
    }
    return false;
}

bool ShiftTileScr::MoveTo(qx::Vector3 target) {
    qx::Log::Debug("MoveTo");
    const qx::Vector3 p = transform()->position();
    const qx::Vector2 d{target.x - p.x, target.y - p.y};
    const float dist = std::sqrt(d.x * d.x + d.y * d.y);
    // The limit is two full steps: at speed 3 a tile closer than 0.1 is put on the target instead
    // of overshooting it.
    if (dist < speed / 30) {
        transform()->SetLocalPosition(target);
        return true;
    }
    // FixedUpdate clears the heading, so the caller has to ask again on every step until this
    // returns true.
    if (dist > 1e-5f) direction = direction + qx::Vector2{d.x / dist, d.y / dist};
    return false;
}

qx::Vector3 ShiftTileScr::MoveTowards(qx::Vector3 current, qx::Vector3 target, float maxDistanceDelta) {
    const qx::Vector3 d = target - current;
    const float dist = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    if (dist == 0 || maxDistanceDelta >= dist) {
        // The unused part of the step is saved for the next call, which keeps the pace even across
        // waypoints: 0.3 from the target with a step of 0.5 leaves 0.2, and the next stretch
        // begins with 0.7.
        ostatok = maxDistanceDelta - dist;
        return target;
    }
    const qx::Vector3 unit = dist > 1e-5f ? d * (1 / dist) : qx::Vector3{};
    const qx::Vector3 step = unit * (maxDistanceDelta + ostatok);
    ostatok = 0;
    nowDelta = step;
    return current + step;
}

void ShiftTileScr::ShowArea(bool show) {
    if (areaId < 0) return;
    GameStuffScr* stuff = GameStuffScr::instance.get();
    const auto* list = stuff ? stuff->GetAntennaList(areaId) : nullptr;
    if (!list) return;
    for (const auto& antenna : *list)
        if (antenna) antenna->ShowArea(show);
}

void ShiftTileScr::SetHardPosition(qx::Vector3 p) {
    transform()->SetPosition(p);
    // Without this the next Move would put the tile back at its old position.
    newPos = transform()->localPosition();
}

void ShiftTileScr::setAngle(float ang) {
    if (qx::Transform* first = Child())
        if (auto* pusher = first->gameObject()->GetComponent<ShifTriggerScr>()) pusher->SetAngle(ang);
}

void ShiftTileScr::Refresh() {
    // A remainder saved before the restart would lengthen the first step after it.
    ostatok = 0;
    transform()->SetLocalPosition(startPos);
    if (qx::Transform* probe = ProbeTransform()) probe->SetLocalPosition({});
    newPos = startPos;
    nowDelta = {};
    direction = {};
}

qx::Transform* ShiftTileScr::Child() {
    // Looked up again while the reference is empty, which covers a first child attached after
    // Awake.
    if (!child) child = transform()->GetChild(0);
    return child.get();
}

IParameters* ShiftTileScr::ChildParameters() {
    qx::Transform* c = Child();
    return c ? c->gameObject()->GetComponent<IParameters>() : nullptr;
}

void ShiftTileScr::SetSize(qx::Vector2 size) {
    if (qx::Transform* first = transform()->GetChild(0))
        if (auto* pusher = first->gameObject()->GetComponent<ShifTriggerScr>())
            pusher->SetSize(size.x, size.y);
}

std::vector<std::string> ShiftTileScr::GetParameters() {
    // A childless tile answers with direction code 0 and speed 4, the same as an unconfigured
    // ShifTriggerScr.
    if (transform()->childCount() == 0) return {"0", "4"};
    IParameters* p = ChildParameters();
    return p ? p->GetParameters() : std::vector<std::string>{};
}

void ShiftTileScr::SetParameters(std::vector<std::string> par, int objType) {
    // Zero re-applies or restores: the type named before still holds.
    if (objType != 0) type = objType;
    if (type == TypeCode::PIECE_TILE) return; // a piece tile takes no parameters
    if (IParameters* p = ChildParameters()) {
        // The remembered type is passed on, not objType, so a restore with zero still reaches the
        // child under the type named earlier.
        p->SetParameters(std::move(par), type);
        p->ReplaceConstantsWithExpressions();
    }
}

void ShiftTileScr::SetExpressions(const std::vector<std::string>& expressions) {
    if (IParameters* p = ChildParameters()) p->SetExpressions(expressions);
}

void ShiftTileScr::ReplaceConstantsWithExpressions() {
    if (IParameters* p = ChildParameters()) p->ReplaceConstantsWithExpressions();
}
