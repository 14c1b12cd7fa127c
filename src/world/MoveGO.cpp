/*
 * Moves an object along a list of points, or round a circle in mode 5, and works out the
 * displacement its riders get. Init turns the content's settings into working values and saves
 * what Refresh goes back to. Each active FixedUpdate puts the object at newPos from the step
 * before, computes the next position and publishes its difference from oldV. That is why go, stop,
 * SetPos and the teleport also rewrite newPos and oldV: a stale pair would pull the object back on
 * the next step.
 */
#include "world/MoveGO.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/physics/Rigidbody2D.h"

namespace qx {
// A path in content is a list of points; null or no entry leaves the mover without one.
template <>
struct FieldCodec<std::optional<std::vector<Vector3>>> {
    static void Read(std::optional<std::vector<Vector3>>& value, const nlohmann::json& j, RefContext& ctx) {
        // Cleared first, so null in the content also removes a path the field already had. An
        // empty list gives a path that is present but has no points.
        value.reset();
        if (jsonio::IsNull(j)) return;
        value.emplace();
        FieldCodec<std::vector<Vector3>>::Read(*value, j, ctx);
    }
    static void Write(const std::optional<std::vector<Vector3>>& value, RefContext& ctx, nlohmann::json& out) {
        if (value) FieldCodec<std::vector<Vector3>>::Write(*value, ctx, out);
        else jsonio::MakeNull(out);
    }
};
} // namespace qx

QX_COMPONENT(MoveGO) {
    r.base<MoveTileScr>()
        .field("speed", &MoveGO::speed)
        .field("delay", &MoveGO::delay)
        .field("acseleration", &MoveGO::acseleration)
        .field("onAwake", &MoveGO::onAwake)
        .field("mode", &MoveGO::mode)
        .field("fromMyPos", &MoveGO::fromMyPos)
        .field("posQueue", &MoveGO::posQueue)
        .field("Index", &MoveGO::Index)
        .field("delitel", &MoveGO::delitel)
        .field("isRefresh", &MoveGO::isRefresh)
        .field("inTheEnd", &MoveGO::inTheEnd)
        .field("onPointReach", &MoveGO::onPointReach)
        .method("go", static_cast<void (MoveGO::*)()>(&MoveGO::go))
        .method("stop", &MoveGO::stop)
        .method("Finish", &MoveGO::Finish)
        .method("TeleportToTheEnd", &MoveGO::TeleportToTheEnd)
        .method("SetActive", &MoveGO::SetActive)
        .method("SetRefresh", &MoveGO::SetRefresh)
        .method("TrySetStartIndex", &MoveGO::TrySetStartIndex);
}

namespace {
constexpr float kTiny = 0.00001f;
} // namespace

// The pointer leads into the list itself and is good only until posQueue changes, so it must not
// be held across an event whose listeners may edit the points.
const qx::Vector3* MoveGO::Point(int i) const {
    if (!posQueue || i < 0 || i >= static_cast<int>(posQueue->size())) return nullptr;
    return &(*posQueue)[static_cast<size_t>(i)];
}

// Index can be set by content or by setPosAndSpeed, and the list can shrink under it. An empty
// list leaves it alone.
void MoveGO::KeepIndexInRange() {
    const int count = PointCount();
    if (count > 0) Index = std::clamp(Index, 0, count - 1);
}

// ---------------------------------------------------------------- start

void MoveGO::Init() {
    initialised = true;
    // The body is not kept: a handle to it would give it a life token that only a teardown reads.
    if (!GetComponent<qx::Rigidbody2D>())
        gameObject()->AddComponent<qx::Rigidbody2D>()->SetBodyType(qx::RigidbodyType2D::Kinematic);
    const qx::Vector3 local = transform()->localPosition();
    startPos = local;
    isActive = onAwake;
    if (fromMyPos && posQueue)
        for (qx::Vector3& p : *posQueue) p += local;
    if (posQueue && acseleration != 0) {
        // With acceleration, the configured speed becomes the goal and the mover starts from rest.
        endSpeed = speed;
        speed = 0;
    }
    // Taken with or without points: a setter may give the points later, and a restart must not
    // then stop the mover at a speed of 0.
    startSpeed = speed;
    startIndex = Index;
    if (mode == 5) {
        // The point is the offset from the object to the centre, so the object lies the opposite
        // way, hence the added half turn. x comes before y because the circle takes sine for x and
        // cosine for y. An offset of (0, 2) gives an angle of pi, which puts the object 2 below
        // the centre, at its start.
        if (const qx::Vector3* p = Point(Index)) angle = std::atan2(p->x, p->y) + 3.14159265f;
    } else if (mode == 4) {
        // Mode 4 is mode 3 heading for point 1 instead of point 0 at the start.
        if (Index == 0) Index = 1;
        startIndex = Index;
        mode = 3;
    }
    startAngle = angle;
    newPos = oldV = local;
    // Saved after mode 4 has turned into 3, so a restart goes on with 3 and the adjusted
    // startIndex.
    startMode = mode;
    // The movers above are looked up once; a later change of parent does not update this list.
    ancestors.clear();
    for (qx::Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* above = t->gameObject()->GetComponent<MoveGO>()) ancestors.emplace_back(above);
}

void MoveGO::checkInit() {
    if (!initialised) Init();
}

void MoveGO::Start() {
    checkInit();
    GiveDeltaMove();
}

// ---------------------------------------------------------------- the physics step

void MoveGO::PublishNothing() {
    nowDelta = {};
    nowDeltaShelf = {};
}

// The object is not moved here: newPos is applied at the start of the next active step, while the
// displacement is available at once.
void MoveGO::Publish(qx::Vector3 newLocal) {
    newPos = newLocal;
    nowDelta = newLocal - oldV;
    nowDeltaShelf = ParentToWorld(nowDelta);
    oldV = newLocal;
}

// A rider needs the whole world movement: a mover going 0.1 right on a parent mover going 0.2 up
// yields (0.1, 0.2).
qx::Vector3 MoveGO::GetNowDelta() {
    qx::Vector3 sum = nowDeltaShelf;
    for (const auto& above : ancestors)
        if (above) sum += above->nowDeltaShelf;
    return sum;
}

// Distance left over on arrival goes into the next leg: with 0.03 to go and a maxDelta of 0.1 it
// returns the target and keeps 0.07, and the next full move covers 0.17. The test also holds at
// distance 0, which keeps the division below from dividing by zero.
qx::Vector3 MoveGO::MoveTowards(qx::Vector3 current, qx::Vector3 target, float maxDelta) {
    const qx::Vector3 to = target - current;
    const float d = to.magnitude();
    if (maxDelta >= d || d == 0) {
        goNext = true;
        // Raised when the point is computed, one step before the object is put there; Index still
        // names the point reached.
        onPointReach.Invoke(Index);
        ostatok = maxDelta - d;
        return target;
    }
    const qx::Vector3 u = d > kTiny ? to / d : qx::Vector3{};
    const qx::Vector3 result = current + to / d * maxDelta + u * ostatok;
    ostatok = 0;
    return result;
}

void MoveGO::FixedUpdate() {
    if (!isActive) {
        PublishNothing();
        return;
    }
    const float dt = qx::Time::fixedDeltaTime;
    transform()->SetLocalPosition(newPos);
    if (mode == 5) {
        const qx::Vector3* centreOffset = Point(Index);
        const qx::Vector3* first = Point(0);
        if (!centreOffset || !first) {
            PublishNothing();
            return;
        }
        // Here speed is in radians per second, and a growing angle turns from +y towards +x. The
        // radius is the length of point 0, while the centre comes from the point at Index.
        angle += speed * dt;
        const qx::Vector3 centre = startPos + *centreOffset;
        const float r = first->magnitude();
        Publish(centre + qx::Vector3{r * std::sin(angle), r * std::cos(angle), 0});
        return;
    }
    const int count = PointCount();
    if (count < 2) {
        PublishNothing();
        return;
    }
    KeepIndexInRange();
    if (acseleration != 0 && speed != endSpeed) {
        // acseleration is added per physics step, not per second: from 0 to 3 at 0.5 takes six
        // steps. The last one sets endSpeed exactly, so the speed does not swing around it.
        if (std::fabs(endSpeed - speed) > acseleration)
            speed += endSpeed > speed ? acseleration : -acseleration;
        else
            speed = endSpeed;
    }
    if (goNext) {
        if (delay > 0) {
            // With a delay of 0.05 and steps of 0.02, two steps are held and the third moves on;
            // the 0.01 over counts towards the next pause.
            delay_timer += dt;
            if (delay_timer <= delay) {
                PublishNothing();
                return;
            }
            delay_timer -= delay;
        }
        goNext = false;
        switch (mode) {
        case 0:
            if (++Index >= count) {
                PublishNothing();
                // Everything is settled before inTheEnd is raised, so a listener can start a new
                // run with go or MoveTo and nothing here overwrites it.
                isActive = false;
                Index = count - 1;
                inTheEnd.Invoke();
            }
            break;
        case 3:
            // After the last point the object jumps to point 0 and heads for point 1; mode 1
            // travels back to point 0 instead.
            if (++Index >= count) {
                newPos = *Point(0);
                transform()->SetLocalPosition(newPos);
                Index = 1;
            }
            break;
        case 2: {
            const int previous = Index;
            Index += index_dir;
            if (Index < 0 || Index >= count) {
                // Turns round at either end without stopping twice on it: three points give 0, 1,
                // 2, 1, 0, 1.
                index_dir = -index_dir;
                Index = std::clamp(previous + index_dir, 0, count - 1);
            }
            break;
        }
        case 1:
            Index = (Index + 1) % count;
            break;
        default:
            break;
        }
    }
    // The end of a run's event may have edited the points.
    const qx::Vector3* target = Point(Index);
    if (!target) {
        PublishNothing();
        return;
    }
    Publish(MoveTowards(transform()->localPosition(), *target, speed * dt));
}

// ---------------------------------------------------------------- operations

void MoveGO::Refresh() {
    if (!isRefresh) return;
    // Without it, a restart before Start would restore values that were never saved.
    checkInit();
    transform()->SetLocalPosition(startPos);
    Index = startIndex;
    mode = startMode;
    speed = startSpeed;
    newPos = oldV = startPos;
    angle = startAngle;
    isActive = onAwake;
    PublishNothing();
}

void MoveGO::Activate(qx::GameObject* /*activate_object*/) {
    if (isActive) return;
    // Mode 0 carries on from where it stands, the others start over if isRefresh allows it. The
    // flag is set afterwards because Refresh puts it back to onAwake.
    if (mode != 0) Refresh();
    isActive = true;
}

void MoveGO::go() {
    if (isActive) return;
    isActive = true;
    nowDelta = {};
    newPos = oldV = transform()->localPosition();
}

// A hard start rewinds Index even when the mover is already running; go then returns early.
void MoveGO::go(bool hard_move) {
    if (hard_move) {
        Index = startIndex;
        nowDelta = {};
    }
    go();
}

void MoveGO::stop() {
    isActive = false;
    PublishNothing();
    newPos = oldV = transform()->localPosition();
}

void MoveGO::MoveTo(qx::Vector3 distinationPos_f) {
    mode = 0;
    // The present position goes in as the first point because a path of fewer than two points is
    // not followed.
    posQueue = std::vector<qx::Vector3>{transform()->localPosition(), distinationPos_f};
    go(true);
}

void MoveGO::TeleportToTheEnd() {
    nowDelta = {};
    const int count = PointCount();
    if (count == 0) return;
    const qx::Vector3 last = *Point(count - 1);
    newPos = oldV = last;
    transform()->SetLocalPosition(last);
    Index = count - 1;
}

void MoveGO::SetPos(qx::Vector3 new_pos, bool localPos) {
    if (localPos)
        transform()->SetLocalPosition(new_pos);
    else
        transform()->SetPosition(new_pos);
    // The step works in local coordinates whichever way the position came.
    newPos = oldV = transform()->localPosition();
}

void MoveGO::setPosAndSpeed(qx::Vector3 new_pos, float new_speed, int new_index, int new_index_turn,
                            float new_angle) {
    transform()->SetPosition(new_pos);
    speed = new_speed;
    Index = new_index;
    index_dir = new_index_turn;
    // On a circle new_angle is the place on it, in radians; in the other modes it is the object's
    // own z rotation.
    if (mode == 5) {
        angle = new_angle;
    } else {
        qx::Vector3 e = transform()->localEulerAngles();
        e.z = new_angle;
        transform()->SetLocalEulerAngles(e);
    }
    newPos = oldV = transform()->localPosition();
}

qx::Vector3 MoveGO::getPos() const {
    return transform()->position();
}

float MoveGO::getAngle() const {
    return mode == 5 ? angle : transform()->rotationZ();
}

qx::Vector2 MoveGO::getRbSpeed() const {
    const auto* body = GetComponent<qx::Rigidbody2D>();
    return body ? body->velocity() : qx::Vector2{};
}

bool MoveGO::isHere(int index_f, bool move_f) {
    const qx::Vector3* p = Point(index_f);
    if (!p) return false;
    const qx::Vector3 local = transform()->localPosition();
    // The tolerance grows with speed: 4 with a delitel of 40 accepts less than 0.1. At speed 0 the
    // test never passes.
    if ((local - *p).magnitude() >= speed / delitel) return false;
    if (move_f) transform()->SetLocalPosition({p->x, p->y, local.z});
    return true;
}

// Switches the points between offsets and local coordinates: with the object at (2, 0), the
// coordinate (5, 1) becomes the offset (3, 1). A second call undoes the first only if the object
// has not moved in between.
void MoveGO::RevertCords() {
    const qx::Vector3 local = transform()->localPosition();
    if (posQueue)
        for (qx::Vector3& p : *posQueue) p += fromMyPos ? local : -local;
    fromMyPos = !fromMyPos;
}

void MoveGO::AddPosForEdittor() {
    if (!posQueue) posQueue.emplace();
    posQueue->push_back(fromMyPos ? qx::Vector3{} : transform()->position());
}

void MoveGO::RevertMovePointsToNewLocalsCords() {
    qx::Transform* parent = transform()->parent();
    if (!parent || !posQueue) return;
    for (qx::Vector3& p : *posQueue) {
        const qx::Vector2 local = parent->InverseTransformPoint({p.x, p.y});
        p = {local.x, local.y, p.z};
    }
}

void MoveGO::RevertMovePointToNewLocalsCords(int id) {
    qx::Transform* parent = transform()->parent();
    if (!parent || !Point(id)) return;
    (*posQueue)[static_cast<size_t>(id)] -= parent->position();
}

// Picks the point to head for from where the object stands: the one after a point it is on,
// otherwise the end of the first segment whose line passes within 1 unit. If neither fits, Index
// stays. The work is done on a copy, so the path keeps its form.
void MoveGO::TrySetStartIndex() {
    const int count = PointCount();
    if (count == 0) return;
    const qx::Vector3 local = transform()->localPosition();
    std::vector<qx::Vector3> work = *posQueue;
    if (fromMyPos)
        for (qx::Vector3& p : work) p += local;
    for (int k = 0; k < count; ++k)
        if ((local - work[static_cast<size_t>(k)]).magnitude() < kTiny) {
            Index = k + 1 < count ? k + 1 : 0;
            return;
        }
    for (int k = 1; k <= count; ++k) {
        const qx::Vector3 from = work[static_cast<size_t>(k - 1)];
        const qx::Vector3 to = work[static_cast<size_t>(k == count ? 0 : k)];
        const qx::Vector2 seg{to.x - from.x, to.y - from.y};
        const qx::Vector2 off{local.x - from.x, local.y - from.y};
        const float lengths = seg.magnitude() * off.magnitude();
        float a = 0;
        // A near-zero length would spoil the division, and rounding can push the quotient just
        // past 1, where acos has no result.
        if (lengths >= 1e-15f) a = std::acos(std::clamp(qx::Vector2::Dot(seg, off) / lengths, -1.f, 1.f));
        // Sine times the distance from the segment's first point is the distance from its line:
        // for (0, 0) to (10, 0) and an object at (4, 0.5) it is 0.5, a match.
        if (std::sin(a) * off.magnitude() < 1) {
            // The last k stands for the closing segment from the last point back to point 0.
            Index = k < count ? k : 0;
            return;
        }
    }
}
