#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/Layers.h"
#include "platform/Log.h"
#include "platform/Prefetch.h"
#include "platform/Storage.h"
#include "platform/physics/B2Private.h"
#include "platform/physics/PhysicsWorldImpl.h"
#include "platform/physics/QuietMoves.h"

namespace qx {

namespace detail {

struct BodyListOf {
    using type = b2Body* b2World::*;
    friend type Get(BodyListOf);
};
template struct Grant<BodyListOf, &b2World::m_bodyList>;

b2Body*& BodyListOfWorld(b2World& world) { return world.*Get(BodyListOf{}); }

namespace {
constexpr float kTwoPi = 6.28318530718f;

float SafeDamping(float d) {
    return std::isfinite(d) ? std::clamp(d, 0.f, kMaxSpeed) : 0.f;
}

b2BodyType ToB2(RigidbodyType2D t) {
    switch (t) {
    case RigidbodyType2D::Dynamic:
        return b2_dynamicBody;
    case RigidbodyType2D::Kinematic:
        return b2_kinematicBody;
    case RigidbodyType2D::Static:
        break;
    }
    return b2_staticBody;
}

bool Near(const Affine2& x, const Affine2& y) {
    auto close = [](float p, float q) { return std::fabs(p - q) <= 1e-5f * std::max(1.f, std::fabs(p)); };
    return close(x.a, y.a) && close(x.b, y.b) && close(x.c, y.c) && close(x.d, y.d) && close(x.tx, y.tx) &&
           close(x.ty, y.ty);
}

} // namespace

// ---------------------------------------------------------------- world

WorldImpl::WorldImpl(Engine& e, PhysicsWorld& o) : engine(e), owner(o), world(b2Vec2(0.f, -30.f)) {
    world.SetContactListener(this);
    world.SetContactFilter(this);
    world.SetDestructionListener(this);
    b2BodyDef def;
    ground = world.CreateBody(&def);
    for (const ClassInfo* info : Registry::All())
        if (info && info->IsA("Collider2D")) colliderClasses.push_back(info);
    matrix.fill(0xFFFFu);
    auto text = Content::ReadText("physics.json");
    if (!text) return;
    try {
        auto j = nlohmann::json::parse(*text);
        if (!j.contains("ignoreCollisions")) return;
        for (auto& pair : j.at("ignoreCollisions")) {
            auto names = pair.get<std::vector<std::string>>();
            if (names.size() != 2) throw std::runtime_error("ignoreCollisions entries name two layers");
            int a = Layers::NameToLayer(names[0]), b = Layers::NameToLayer(names[1]);
            if (a < 0 || b < 0) {
                Log::Error("physics.json: unknown layer in ignoreCollisions: " + pair.dump());
                continue;
            }
            matrix[static_cast<size_t>(a)] &= ~(1u << b);
            matrix[static_cast<size_t>(b)] &= ~(1u << a);
        }
    } catch (const std::exception& ex) {
        Log::Error(std::string("physics.json: ") + ex.what());
    }
}

WorldImpl::~WorldImpl() {
    // Components are gone by now; Box2D frees its own memory.
    world.SetContactListener(nullptr);
    world.SetDestructionListener(nullptr);
    // The collider records go with their pool's chunks; only those whose fixtures outgrew them hold
    // memory of their own.
    for (ColliderRecord* r : spilled) r->~ColliderRecord();
    // b2World's destructor visits every fixture of every body only to hand its shape back to the
    // block allocator, whose chunks are then freed whole. Every shape made here (BuildFixtures:
    // polygons and circles, one proxy each) lives in those chunks, so the visit is skipped.
    BodyListOfWorld(world) = nullptr;
}

BodyRecord* WorldImpl::NewBody(Transform* t, Rigidbody2D* rb, b2Vec2 at) {
    auto rec = std::make_unique<BodyRecord>();
    BodyRecord* b = rec.get();
    b->transform = t;
    b->rb = rb;
    b2BodyDef def;
    def.position = at;
    if (t && !SafePose(t, def.position, def.angle)) ReportPose(b);
    def.type = rb ? ToB2(rb->type) : b2_staticBody;
    if (rb) {
        def.gravityScale = Bounded(rb->gravity, kMaxSpeed);
        def.linearDamping = SafeDamping(rb->linearDrag);
        def.angularDamping = SafeDamping(rb->angDrag);
        def.fixedRotation = rb->freezeRotation();
        def.linearVelocity = B2(Bounded(rb->pendingVelocity, kMaxSpeed));
        def.angularVelocity = Bounded(rb->pendingAngular, kMaxSpeed) * Mathf::Deg2Rad;
    }
    def.userData.pointer = reinterpret_cast<uintptr_t>(b);
    b->body = world.CreateBody(&def);
    b->lastPos = def.position;
    b->lastAngle = def.angle;
    b->index = bodies.size();
    bodies.push_back(std::move(rec));
    if (rb) {
        b->rbIndex = rigidBodies.size();
        rigidBodies.push_back(b);
    }
    return b;
}

void WorldImpl::DestroyBody(BodyRecord* b) {
    if (!b->doomed.empty()) {
        b->doomed.clear();
        std::erase(doomedBodies, b);
    }
    if (engine.ShuttingDown()) {
        // The Box2D world goes whole with this module: taking each proxy out of its tree is wasted.
        ForgetBody(b);
        return;
    }
    if (b->freezeJoint) world.DestroyJoint(b->freezeJoint);
    b->freezeJoint = nullptr;
    // The body's own joints, not every joint for every body: a world with many joints would go
    // quadratically.
    std::vector<JointRecord*> attached;
    for (b2JointEdge* e = b->body->GetJointList(); e; e = e->next)
        if (auto* jr = reinterpret_cast<JointRecord*>(e->joint->GetUserData().pointer)) attached.push_back(jr);
    for (JointRecord* jr : attached)
        if (jr->b2) {
            if (jr->b2->GetBodyB() == b->body) {
                jr->lostBody = true;
                jr->lostAnchor = jr->b2->GetAnchorB();
            }
            world.DestroyJoint(jr->b2);
            jr->b2 = nullptr;
            jr->rebuild = true;
        }
    for (b2Fixture* f = b->body->GetFixtureList(); f; f = f->GetNext())
        if (FixtureTag* t = TagOf(f)) DropSpot(t->spot);
    world.DestroyBody(b->body);
    ForgetBody(b);
}

void WorldImpl::ForgetBody(BodyRecord* b) {
    if (b->massDue) std::erase(massDue, b);
    if (b->shared) {
        sharedBodies.erase(b->region);
        if (lastShared == b) lastShared = nullptr;
    } else if (!b->rb) {
        staticBodies.erase(b->transform->gameObject());
    } else if (engine.ShuttingDown()) {
        rigidBodies[b->rbIndex] = nullptr;
        ++rigidHoles;
    } else {
        size_t k = b->rbIndex;
        rigidBodies[k] = rigidBodies.back();
        rigidBodies[k]->rbIndex = k;
        rigidBodies.pop_back();
    }
    if (engine.ShuttingDown()) {
        // Its slot stays, record and all, till the world goes: refilling it from the back, as below,
        // would touch another record far off in memory each time.
        ++goneBodies;
        return;
    }
    size_t i = b->index;
    if (i + 1 != bodies.size()) {
        bodies[i] = std::move(bodies.back());
        bodies[i]->index = i;
    }
    bodies.pop_back();
}

BodyRecord* WorldImpl::StaticBodyFor(GameObject* go) {
    auto it = staticBodies.find(go);
    if (it != staticBodies.end()) return it->second;
    BodyRecord* b = NewBody(go->transform(), nullptr);
    staticBodies[go] = b;
    return b;
}

BodyRecord* WorldImpl::SharedBodyFor(ColliderRecord* r) {
    // Regions of 32 tiles: few bodies for Box2D to walk, few fixtures on each for it to search when
    // one goes away.
    constexpr float kRegion = 32.f;
    const Affine2& w = r->transform->World();
    b2Vec2 at = Bounded(b2Vec2(w.tx, w.ty), kMaxCoordinate);
    auto cell = [](float v) { return static_cast<int64_t>(std::floor(v / kRegion)) + 4096; };
    int64_t cx = cell(at.x), cy = cell(at.y);
    uint64_t key = static_cast<uint64_t>(cx) << 24 | static_cast<uint64_t>(cy) << 4 |
                   static_cast<uint64_t>(LayerOf(r->object));
    // Tiles come in runs: the last region found is most often the next one's.
    if (lastShared && lastShared->region == key) return lastShared;
    auto it = sharedBodies.find(key);
    if (it != sharedBodies.end()) return lastShared = it->second;
    b2Vec2 origin((static_cast<float>(cx - 4096) + 0.5f) * kRegion, (static_cast<float>(cy - 4096) + 0.5f) * kRegion);
    BodyRecord* b = NewBody(nullptr, nullptr, origin);
    b->shared = true;
    b->region = key;
    sharedBodies[key] = b;
    return lastShared = b;
}

Rigidbody2D* WorldImpl::SimulatedOn(const Transform* t) {
    for (auto& comp : t->gameObject()->Components())
        if (auto* rb = As<Rigidbody2D>(comp.get()); rb && rb->Simulated()) return rb;
    return nullptr;
}

BodyRecord* WorldImpl::ResolveBody(ColliderRecord* r, BodyMemo& memo) {
    // The collider's own object is not remembered: most colliders are on leaves no other collider's
    // walk passes through, and a memo entry per tile would cost more than the look.
    Rigidbody2D* found = SimulatedOn(r->transform);
    if (!found) {
        std::vector<const Transform*>& walked = resolveWalk;
        walked.clear();
        for (Transform* t = r->transform->parent(); t; t = t->parent()) {
            if (auto it = memo.find(t); it != memo.end()) {
                found = it->second;
                break;
            }
            walked.push_back(t);
            if ((found = SimulatedOn(t))) break;
        }
        for (const Transform* t : walked)
            memo[t] = found;
    }
    if (found) return owner.EnsureBody(found);
    return r->ownStatic ? StaticBodyFor(r->object) : SharedBodyFor(r);
}

void WorldImpl::Flush() {
    if (!doomedBodies.empty()) Reap();
    if (pending.empty()) return;
    BodyMemo memo;
    MassBatch massBatchScope(*this);
    std::vector<ColliderRecord*> batch;
    batch.swap(pending);
    spots.Reserve(spots.Size() + batch.size());
    // Each attach looks at its object's components (SimulatedOn) and its transform, far apart in
    // memory after a large load: they are fetched a few colliders ahead, in the hops that lead there.
    const size_t n = batch.size();
    for (size_t i = 0; i < n; ++i) {
        if (i + 12 < n) Prefetch(&batch[i + 12]->object->Components());
        if (i + 6 < n) {
            Prefetch(batch[i + 6]->object->Components().data());
            const auto* t = reinterpret_cast<const char*>(batch[i + 6]->transform);
            for (size_t at = 0; at < sizeof(Transform); at += 64)
                Prefetch(t + at);
        }
        if (i + 3 < n)
            for (const auto& comp : batch[i + 3]->object->Components())
                Prefetch(comp.get());
        ColliderRecord* r = batch[i];
        r->pending = false;
        Attach(r, ResolveBody(r, memo));
    }
}

void WorldImpl::FreeCollider(ColliderRecord* r) {
    // Out of the list by its place: a scene of many such colliders leaves it one by one.
    if (const size_t at = r->spilledAt; at != ColliderRecord::kNotSpilled) {
        spilled[at] = spilled.back();
        spilled[at]->spilledAt = at;
        spilled.pop_back();
    }
    colliderPool.Delete(r);
}

void WorldImpl::Unpend(ColliderRecord* r) {
    if (!r->pending) return;
    size_t i = r->pendingIndex;
    pending[i] = pending.back();
    pending[i]->pendingIndex = i;
    pending.pop_back();
    r->pending = false;
}

void WorldImpl::DropSpot(uint64_t spot) {
    spots.Drop(spot);
}

void WorldImpl::DropFixture(b2Body* body, b2Fixture* f) {
    if (FixtureTag* t = TagOf(f)) DropSpot(t->spot);
    body->DestroyFixture(f);
}

bool WorldImpl::TakeSpot(b2Body* body, const b2Shape& shape, FixtureTag& tag, ColliderRecord* r) {
    // More shapes than this whose boxes centre in one quarter of a tile are no level's; the rest of
    // them do not collide. It bounds the pairs Box2D's broad phase lists for one spot.
    constexpr int kMaxAtOneSpot = 64;
    b2AABB box;
    shape.ComputeAABB(&box, body->GetTransform(), 0);
    b2Vec2 c = Bounded(box.GetCenter(), kMaxCoordinate + kMaxExtent);
    auto q = [](float v) { return static_cast<uint64_t>(static_cast<int64_t>(std::floor(v * 4.f)) + (1 << 23)); };
    tag.spot = q(c.x) << 26 | q(c.y);
    int& n = spots.Count(tag.spot);
    if (n < kMaxAtOneSpot) {
        ++n;
        return true;
    }
    if (crowdedSpots.insert(tag.spot).second)
        Log::Warning("physics: more than " + std::to_string(kMaxAtOneSpot) + " colliders at one spot near (" +
                     std::to_string(c.x) + ", " + std::to_string(c.y) + "); '" + r->object->name +
                     "' and any more there do not collide");
    return false;
}

Affine2 WorldImpl::ToBody(const BodyRecord* b, const Collider2D* c) const {
    const b2Transform& xf = b->body->GetTransform();
    const Affine2& w = c->transform()->World();
    float cs = xf.q.c, sn = xf.q.s;
    float dx = w.tx - xf.p.x, dy = w.ty - xf.p.y;
    return {cs * w.a + sn * w.b,  -sn * w.a + cs * w.b, cs * w.c + sn * w.d,
            -sn * w.c + cs * w.d, cs * dx + sn * dy,    -sn * dx + cs * dy};
}

b2AABB WorldImpl::BodyBox(const BodyRecord* b) const {
    b2AABB box;
    box.lowerBound = box.upperBound = b->body->GetPosition();
    bool first = true;
    for (const b2Fixture* f = b->body->GetFixtureList(); f; f = f->GetNext()) {
        const b2AABB& a = f->GetAABB(0);
        if (first)
            box = a;
        else
            box.Combine(a);
        first = false;
    }
    return box;
}

void WorldImpl::WakeAround(const b2AABB& box) {
    if (sleepers == Sleepers::Unknown) {
        sleepers = Sleepers::None;
        for (const b2Body* b = world.GetBodyList(); b; b = b->GetNext())
            if (b->GetType() != b2_staticBody && !b->IsAwake()) {
                sleepers = Sleepers::Some;
                break;
            }
    }
    if (sleepers == Sleepers::None) return;
    struct Waker : b2QueryCallback {
        bool ReportFixture(b2Fixture* f) override {
            if (f->GetBody()->GetType() != b2_staticBody) f->GetBody()->SetAwake(true);
            return true;
        }
    } waker;
    world.QueryAABB(&waker, box);
}

void WorldImpl::Attach(ColliderRecord* r, BodyRecord* b) {
    // A body whose object moved since the last step goes there first, so the shape lands right.
    if (b->transform && b->transform->hasChanged) Teleport(b);
    r->body = b;
    r->bodyIndex = b->colliders.size();
    b->colliders.push_back(r);
    r->toBody = ToBody(b, r->collider);
    r->parentAtAttach = r->transform->parent();
    r->layer = LayerOf(r->object);
    BuildFixtures(r);
}

void WorldImpl::Detach(ColliderRecord* r, bool retire) {
    BodyRecord* b = r->body;
    if (!b) return;
    bool wholeScene = engine.UnloadingScene() || engine.ShuttingDown();
    if (engine.ShuttingDown()) {
        // The Box2D world goes whole with this module: the fixtures of a collider still enabled are
        // only cut off from the record, which hides them from queries. One whose body goes is
        // retired instead, which hides them without a write to each. A retired record's stay.
        if (Collider2D* c = r->collider) {
            if (retire)
                r->collider = nullptr;
            else
                for (b2Fixture* f : r->fixtures)
                    f->GetUserData().pointer = 0;
            for (ContactPair* p : c->pairs)
                p->contacts.clear();
        }
    } else if (b->shared && wholeScene) {
        Doom(r);
    } else {
        bool isStatic = b->body->GetType() == b2_staticBody;
        for (b2Fixture* f : r->fixtures) {
            if (isStatic) InvalidateCover(f->GetAABB(0));
            DropFixture(b->body, f);
        }
        // Its neighbours on a moving body lose the cover it gave them.
        if (!isStatic) ForgetCover(b);
    }
    r->fixtures.clear();
    r->tags.clear();
    auto& list = b->colliders;
    size_t i = r->bodyIndex;
    list[i] = list.back();
    list[i]->bodyIndex = i;
    list.pop_back();
    r->body = nullptr;
    if (!b->doomed.empty() || engine.ShuttingDown()) return; // reaped with its doomed fixtures or the world
    if (!b->rb && list.empty())
        DestroyBody(b);
    else
        MassChanged(b);
}

// A collider of a shared static body going with its whole scene: its fixtures stay in Box2D, cut off
// from the record (no callback reaches it), until Reap destroys them with their body.
void WorldImpl::Doom(ColliderRecord* r) {
    BodyRecord* b = r->body;
    if (b->doomed.empty()) doomedBodies.push_back(b);
    for (b2Fixture* f : r->fixtures) {
        if (FixtureTag* t = TagOf(f)) DropSpot(t->spot);
        f->GetUserData().pointer = 0;
        b->doomed.push_back(f);
    }
    // The pairs die with the collider; their Box2D contacts end unseen when the fixtures go.
    for (ContactPair* p : r->collider->pairs) p->contacts.clear();
}

// A collider gone in the engine's teardown: its record stays on its body, its fixtures in Box2D and
// its place in `colliders`, all freed whole with the world. The null collider marks it for what may
// still read records before then: queries (ColliderOf), contact ends (PairOf), the lists walked by
// mass, sync and body calls, and the contact callbacks of a step. Its record may be retired already:
// Detach does so when its body goes first.
void WorldImpl::Retire(ColliderRecord* r, Collider2D* c) {
    if (!pending.empty()) Unpend(r);
    if (!r->collider) return;
    for (ContactPair* p : c->pairs)
        p->contacts.clear();
    r->collider = nullptr;
}

void WorldImpl::Reap() {
    std::vector<BodyRecord*> bodiesToReap;
    bodiesToReap.swap(doomedBodies);
    for (BodyRecord* b : bodiesToReap) {
        std::vector<b2Fixture*> fixtures;
        fixtures.swap(b->doomed);
        if (b->colliders.empty()) {
            InvalidateCover(BodyBox(b));
            DestroyBody(b);
            continue;
        }
        // Something on the region stayed (an object kept across loads): only the dead go.
        for (b2Fixture* f : fixtures) {
            InvalidateCover(f->GetAABB(0));
            b->body->DestroyFixture(f);
        }
    }
}

void WorldImpl::BuildFixtures(ColliderRecord* r) {
    Collider2D* c = r->collider;
    BodyRecord* b = r->body;
    b2Body* body = b->body;
    bool isStatic = body->GetType() == b2_staticBody;
    std::vector<ShapePiece> pieces;
    c->BuildPieces(pieces);
    size_t used = 0;
    bool reshaped = false;
    for (const ShapePiece& piece : pieces) {
        b2PolygonShape poly;
        b2CircleShape circle;
        b2Shape* shape = nullptr;
        ShapeFit fit = piece.kind == ShapePiece::Kind::Polygon ? MakePolygon(piece, r->toBody, poly)
                                                               : MakeCircle(piece, r->toBody, circle);
        if (fit != ShapeFit::Fits) ReportShape(r, fit);
        // Polygons and circles only: ~WorldImpl counts on no shape holding memory of its own.
        if (fit != ShapeFit::Refused)
            shape = piece.kind == ShapePiece::Kind::Polygon ? static_cast<b2Shape*>(&poly) : &circle;
        if (!shape) continue;
        if (used < r->fixtures.size() && r->fixtures[used]->GetType() == shape->GetType()) {
            // Same kind of shape: change it in place so its contacts carry on.
            b2Fixture* f = r->fixtures[used];
            if (isStatic) InvalidateCover(f->GetAABB(0));
            if (shape == &poly)
                *static_cast<b2PolygonShape*>(f->GetShape()) = poly;
            else
                *static_cast<b2CircleShape*>(f->GetShape()) = circle;
            f->SetFriction(Bounded(c->friction(), kMaxDensity));
            f->SetRestitution(Bounded(c->bounciness(), kMaxDensity));
            f->SetSensor(c->isTrigger());
            r->tags[used].coverKnown = false;
            reshaped = true;
            ++used;
            continue;
        }
        if (used < r->fixtures.size()) {
            if (isStatic) InvalidateCover(r->fixtures[used]->GetAABB(0));
            DropFixture(body, r->fixtures[used]);
            r->fixtures.erase(used);
            r->tags.erase(used);
            Repoint(r, used);
        }
        FixtureTag tag;
        tag.owner = r;
        if (!TakeSpot(body, *shape, tag, r)) continue;
        b2FixtureDef def;
        def.shape = shape;
        // Box2D's own fixtures stay massless: ApplyMass sums the masses (see there).
        def.density = 0.f;
        def.friction = Bounded(c->friction(), kMaxDensity);
        def.restitution = Bounded(c->bounciness(), kMaxDensity);
        def.isSensor = c->isTrigger();
        b2Fixture* f = body->CreateFixture(&def);
        const FixtureTag* was = r->tags.begin();
        r->fixtures.insert(used, f);
        r->tags.insert(used, tag);
        if (r->tags.Spilled() && r->spilledAt == ColliderRecord::kNotSpilled) {
            r->spilledAt = spilled.size();
            spilled.push_back(r);
        }
        // Only the entries from here on moved, unless the list grew into new memory: a collider of many
        // pieces is then built in time linear in its pieces.
        Repoint(r, r->tags.begin() == was ? used : 0);
        if (isStatic) InvalidateCover(f->GetAABB(0));
        ++used;
    }
    while (r->fixtures.size() > used) {
        if (isStatic) InvalidateCover(r->fixtures.back()->GetAABB(0));
        DropFixture(body, r->fixtures.back());
        r->fixtures.pop_back();
        r->tags.pop_back();
    }
    if (reshaped) {
        // Refreshes the broad-phase boxes of the changed shapes.
        body->SetTransform(body->GetPosition(), body->GetAngle());
        for (b2Fixture* f : r->fixtures)
            if (isStatic) InvalidateCover(f->GetAABB(0));
    }
    if (!isStatic) {
        body->SetAwake(true);
    } else if (!r->fixtures.empty() && rigidBodies.size() > rigidHoles) {
        // Its own fixtures' box: a shared body spans a whole region.
        b2AABB box = r->fixtures.front()->GetAABB(0);
        for (b2Fixture* f : r->fixtures)
            box.Combine(f->GetAABB(0));
        WakeAround(box);
    }
    // Neighbours on the same moving body cover each other's faces.
    if (!isStatic) ForgetCover(b);
    MassChanged(b);
}

void WorldImpl::Repoint(ColliderRecord* r, size_t from) {
    repointed += r->fixtures.size() - std::min(from, r->fixtures.size());
    for (size_t i = from; i < r->fixtures.size(); ++i)
        r->fixtures[i]->GetUserData().pointer = reinterpret_cast<uintptr_t>(&r->tags[i]);
}

void WorldImpl::ApplyMass(BodyRecord* b) {
    b2Body* body = b->body;
    if (!b->rb || body->GetType() != b2_dynamicBody) return;
    // Summed here in double, never by Box2D (its fixtures carry no density): a small fixture far from
    // its body's origin leaves Box2D's float inertia about the centre at zero or below, which it
    // asserts on, and it resets the mass on every fixture it destroys.
    double mass = 0, mx = 0, my = 0, inertia = 0;
    for (const ColliderRecord* r : b->colliders) {
        if (!r->collider) continue; // retired
        float density = SafeDensity(r->collider->density());
        if (density <= 0.f) continue;
        massSums += r->fixtures.size();
        for (const b2Fixture* f : r->fixtures) {
            b2MassData md;
            f->GetShape()->ComputeMass(&md, density);
            mass += md.mass;
            mx += static_cast<double>(md.mass) * md.center.x;
            my += static_cast<double>(md.mass) * md.center.y;
            inertia += md.I;
        }
    }
    double cx = 0, cy = 0, centred = 0; // inertia about the centre of mass
    if (mass > 0 && std::isfinite(mass) && std::isfinite(inertia)) {
        cx = mx / mass;
        cy = my / mass;
        centred = inertia - mass * (cx * cx + cy * cy);
    } else {
        mass = 0;
    }
    double target = b->rb->autoMass ? mass : std::clamp<double>(Bounded(b->rb->massValue, kMaxMass), 1e-4, kMaxMass);
    if (mass > 0) {
        centred *= target / mass;
    } else if (!b->rb->autoMass) {
        centred = target / 6.0;
    } else {
        target = 1.0; // Box2D's mass for a body with nothing on it; it does not turn
    }
    double offset = target * (cx * cx + cy * cy);
    // Box2D takes the inertia about the origin and takes the offset off again in float; keep what is
    // left clear of float rounding.
    centred = std::max(centred, offset * 1e-5);
    b2MassData md;
    md.mass = static_cast<float>(target);
    md.center.Set(static_cast<float>(cx), static_cast<float>(cy));
    md.I = centred > 0 ? static_cast<float>(centred + offset) : 0.f;
    body->SetMassData(&md);
}

void WorldImpl::MassChanged(BodyRecord* b) {
    if (!massBatch) {
        ApplyMass(b);
    } else if (!b->massDue) {
        b->massDue = true;
        massDue.push_back(b);
    }
}

void WorldImpl::SettleMass() {
    // Taken one at a time from the back: a body destroyed meanwhile has left the list (ForgetBody).
    while (!massDue.empty()) {
        BodyRecord* b = massDue.back();
        massDue.pop_back();
        b->massDue = false;
        ApplyMass(b);
    }
}

bool WorldImpl::FirstReport(const GameObject* go) {
    // Bounded: a flood of broken objects logs the first few thousand.
    constexpr size_t kMaxReported = 4096;
    return reported.size() < kMaxReported && reported.insert(go->InstanceId()).second;
}

void WorldImpl::ReportPose(BodyRecord* b) {
    if (!FirstReport(b->transform->gameObject())) return;
    Log::Warning("physics: '" + b->transform->gameObject()->name +
                 "' is placed beyond the world's limits; its body stays at the edge");
}

void WorldImpl::ReportShape(ColliderRecord* r, ShapeFit fit) {
    if (!FirstReport(r->object)) return;
    Log::Warning("physics: the collider of '" + r->object->name +
                 (fit == ShapeFit::Clamped ? "' is larger than the world allows; it is cut to size"
                                           : "' has no usable shape (degenerate, non-finite or too far "
                                             "from its body); it does not collide"));
}

void WorldImpl::UpdateFreezeJoint(BodyRecord* b) {
    if (b->freezeJoint) world.DestroyJoint(b->freezeJoint);
    b->freezeJoint = nullptr;
    if (!b->rb || b->body->GetType() != b2_dynamicBody) return;
    int bits = b->rb->freeze & RigidbodyConstraints2D::FreezePosition;
    if (bits == 0) return;
    b2Vec2 at = b->body->GetPosition();
    if (bits == RigidbodyConstraints2D::FreezePosition) {
        b2RevoluteJointDef def;
        def.Initialize(ground, b->body, at);
        b->freezeJoint = world.CreateJoint(&def);
    } else {
        // A point on a line: free along the axis that is not frozen.
        b2WheelJointDef def;
        b2Vec2 axis = bits == RigidbodyConstraints2D::FreezePositionX ? b2Vec2(0, 1) : b2Vec2(1, 0);
        def.Initialize(ground, b->body, at, axis);
        def.stiffness = 0.f;
        def.damping = 0.f;
        b->freezeJoint = world.CreateJoint(&def);
    }
}

void WorldImpl::ApplySettings(BodyRecord* b) {
    Rigidbody2D* rb = b->rb;
    b2Body* body = b->body;
    bool wasStatic = body->GetType() == b2_staticBody;
    b2BodyType type = ToB2(rb->type);
    if (body->GetType() != type) {
        if (wasStatic) InvalidateCover(BodyBox(b));
        body->SetType(type);
        if (type == b2_staticBody) InvalidateCover(BodyBox(b));
        ForgetCover(b);
    }
    body->SetGravityScale(Bounded(rb->gravity, kMaxSpeed));
    body->SetLinearDamping(SafeDamping(rb->linearDrag));
    body->SetAngularDamping(SafeDamping(rb->angDrag));
    body->SetFixedRotation(rb->freezeRotation());
    ApplyMass(b);
    UpdateFreezeJoint(b);
    body->SetAwake(true);
}

void WorldImpl::Teleport(BodyRecord* b) {
    b2Body* body = b->body;
    b2Vec2 p;
    float angle;
    if (!SafePose(b->transform, p, angle)) ReportPose(b);
    float current = body->GetAngle();
    float turn = std::remainder(angle - current, kTwoPi);
    if (b2DistanceSquared(p, body->GetPosition()) < 1e-12f && std::fabs(turn) < 1e-6f) return;
    bool isStatic = body->GetType() == b2_staticBody;
    if (isStatic) InvalidateCover(BodyBox(b));
    body->SetTransform(p, current + turn);
    b->lastPos = p;
    b->lastAngle = current + turn;
    if (isStatic) {
        b2AABB box = BodyBox(b);
        InvalidateCover(box);
        WakeAround(box);
    } else {
        body->SetAwake(true);
        for (b2ContactEdge* e = body->GetContactList(); e; e = e->next)
            e->other->SetAwake(true);
    }
    if (b->freezeJoint) UpdateFreezeJoint(b);
}

Collider2D* WorldImpl::AsCollider(Component* c) const {
    const ClassInfo* info = c->Class();
    if (!info) return dynamic_cast<Collider2D*>(c);
    for (const ClassInfo* k : colliderClasses)
        if (info == k) return static_cast<Collider2D*>(c);
    return nullptr;
}

void WorldImpl::Sync() {
    // Every collider attached by this very flush (a level loaded into an empty world): each was
    // placed from its transform as it stands, so none has moved since and none needs a look.
    const bool allNew = !pending.empty() && pending.size() == colliders.size();
    MassBatch massBatchScope(*this);
    Flush();
    std::vector<ColliderRecord*>& moved = syncMoved;
    std::vector<Transform*>& seen = syncSeen;
    moved.clear();
    seen.clear();
    for (BodyRecord* b : rigidBodies)
        if (b && b->transform->hasChanged) {
            Teleport(b);
            seen.push_back(b->transform);
        }
    std::vector<Transform*>& changed = syncChanged;
    changed.clear();
    changed.swap(changes.items);
    if (allNew) {
        for (Transform* t : changed)
            if (t) t->Unqueue();
        for (const ColliderRecord* r : colliders)
            if (r->collider && r->transform->hasChanged) seen.push_back(r->transform);
        changed.clear();
    }
    for (Transform* t : changed) {
        if (!t) continue;
        t->Unqueue();
        if (!t->hasChanged) continue;
        for (auto& comp : t->gameObject()->Components()) {
            auto* c = AsCollider(comp.get());
            ColliderRecord* r = c ? c->record : nullptr;
            if (!r || !r->body) continue;
            BodyRecord* b = r->body;
            seen.push_back(t);
            if (b->shared) {
                // Leaves the shared body once it really moves (or may belong to a body now).
                bool reparented = t->parent() != r->parentAtAttach;
                if (reparented || !Near(ToBody(b, r->collider), r->toBody)) {
                    r->ownStatic = r->ownStatic || !reparented;
                    moved.push_back(r);
                }
            } else {
                // A static body sits on its collider's object and moves with it.
                if (!b->rb) Teleport(b);
                if ((t != b->transform || !b->rb) && t->parent() != r->parentAtAttach) {
                    moved.push_back(r);
                } else {
                    Affine2 m = ToBody(b, r->collider);
                    if (!Near(m, r->toBody)) {
                        r->toBody = m;
                        BuildFixtures(r);
                    }
                }
            }
        }
    }
    // A changed layer matters to the contacts that exist (new ones read layers live), so only their
    // colliders are looked at, not every tile.
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext())
        for (b2Fixture* f : {c->GetFixtureA(), c->GetFixtureB()})
            if (FixtureTag* t = TagOf(f);
                t && t->owner->collider && LayerOf(t->owner->object) != t->owner->layer) {
                t->owner->layer = LayerOf(t->owner->object);
                Refilter(t->owner);
            }
    // Cleared after all of them: several colliders may share one transform.
    for (Transform* t : seen)
        t->hasChanged = false;
    // Reparented colliders may belong to another body now.
    BodyMemo memo;
    for (ColliderRecord* r : moved) {
        Detach(r);
        Attach(r, ResolveBody(r, memo));
        r->transform->hasChanged = false;
    }
    massBatchScope.End();
    SyncJoints();
    for (BodyRecord* b : rigidBodies) {
        if (!b || !b->hasMoveTarget) continue;
        if (b->body->GetType() != b2_kinematicBody) {
            b->body->SetTransform(B2(b->moveTarget), b->body->GetAngle());
            b->hasMoveTarget = false;
            continue;
        }
        b->velocityBeforeMove = b->body->GetLinearVelocity();
        b2Vec2 d = B2(b->moveTarget) - b->body->GetPosition();
        b->body->SetLinearVelocity(b2Vec2(d.x / Time::fixedDeltaTime, d.y / Time::fixedDeltaTime));
        b->body->SetAwake(true);
    }
}

void WorldImpl::WriteBack() {
    for (BodyRecord* b : rigidBodies) {
        if (!b) continue; // gone in the engine's teardown
        b2Body* body = b->body;
        if (body->GetType() == b2_staticBody || !body->IsAwake()) continue;
        if (b->hasMoveTarget) {
            body->SetLinearVelocity(b->velocityBeforeMove);
            b->hasMoveTarget = false;
        }
        b2Vec2 p = body->GetPosition();
        float a = body->GetAngle();
        if (p == b->lastPos && a == b->lastAngle) continue;
        Transform* t = b->transform;
        if (p != b->lastPos) t->SetPosition({p.x, p.y, t->parent() ? t->position().z : t->localPosition().z});
        if (a != b->lastAngle) {
            Vector3 e = t->eulerAngles();
            t->SetEulerAngles({e.x, e.y, a * Mathf::Rad2Deg});
        }
        b->lastPos = p;
        b->lastAngle = a;
        t->hasChanged = false;
    }
}

} // namespace detail

// ---------------------------------------------------------------- PhysicsWorld

using detail::BodyRecord;
using detail::ColliderRecord;
using detail::JointRecord;

PhysicsWorld::PhysicsWorld(Engine& engine) : impl(std::make_unique<detail::WorldImpl>(engine, *this)) {
    engine.hooks.physicsStep = [this](float dt) { Step(dt); };
    engine.hooks.contacts = [this] { DispatchContacts(); };
}

PhysicsWorld::~PhysicsWorld() {
    impl->engine.hooks.physicsStep = nullptr;
    impl->engine.hooks.contacts = nullptr;
}

PhysicsWorld& PhysicsWorld::Get() {
    Engine* e = Engine::Current();
    if (!e) throw std::runtime_error("no engine for the physics");
    return e->Module<PhysicsWorld>();
}

Vector2 PhysicsWorld::gravity() const {
    return detail::V2(impl->world.GetGravity());
}

void PhysicsWorld::SetGravity(Vector2 g) {
    impl->world.SetGravity(detail::B2(detail::Bounded(g, detail::kMaxSpeed)));
    for (b2Body* b = impl->world.GetBodyList(); b; b = b->GetNext())
        b->SetAwake(true);
}

void PhysicsWorld::Step(float dt) {
    impl->Sync();
    // New static shapes far from anything dynamic need no pair search (a loaded level's tiles); a
    // few moved proxies are not worth a look.
    constexpr size_t kQuietMovesFrom = 32;
    detail::DropQuietMoves(impl->world, kQuietMovesFrom);
    impl->world.Step(dt, kVelocityIterations, kPositionIterations);
    impl->sleepers = detail::WorldImpl::Sleepers::Unknown;
    impl->WriteBack();
}

void PhysicsWorld::SyncTransforms() {
    impl->Sync();
}

int PhysicsWorld::BodyCount() const {
    impl->Flush();
    return static_cast<int>(impl->bodies.size() - impl->goneBodies);
}
int PhysicsWorld::ColliderCount() const {
    return static_cast<int>(impl->colliders.size());
}
uint64_t PhysicsWorld::DispatchStamp() const {
    return impl->stamp;
}

void PhysicsWorld::AddCollider(Collider2D* c) {
    c->offline = false;
    if (c->record) return;
    ColliderRecord* r = impl->colliderPool.New();
    r->collider = c;
    r->transform = c->transform();
    r->object = c->gameObject();
    r->index = impl->colliders.size();
    impl->colliders.push_back(r);
    r->transform->WatchChanges(&impl->changes);
    c->record = r;
    // Attached at the next flush: a level being built reparents and places its objects first.
    r->pending = true;
    r->pendingIndex = impl->pending.size();
    impl->pending.push_back(r);
}

void PhysicsWorld::RemoveCollider(Collider2D* c) {
    c->offline = true;
    ColliderRecord* r = c->record;
    if (!r) return;
    if (impl->engine.ShuttingDown()) {
        // Each record taken out of its body's list and the world's touches others far apart in
        // memory; the whole world goes soon anyway.
        impl->Retire(r, c);
        c->record = nullptr;
        return;
    }
    impl->Unpend(r);
    impl->Detach(r);
    c->record = nullptr;
    auto& list = impl->colliders;
    size_t i = r->index;
    if (i + 1 != list.size()) {
        list[i] = list.back();
        list[i]->index = i;
    }
    list.pop_back();
    impl->FreeCollider(r);
    // No tag is left whose cover could be known.
    if (list.empty()) impl->anyCoverKnown = false;
}

void PhysicsWorld::ColliderDestroyed(Collider2D* c) {
    impl->ColliderGone(c, true);
}

void PhysicsWorld::RebuildCollider(Collider2D* c) {
    ColliderRecord* r = c->record;
    if (!r || !r->body) return;
    r->toBody = impl->ToBody(r->body, c);
    impl->BuildFixtures(r);
}

void PhysicsWorld::UpdateTrigger(Collider2D* c) {
    ColliderRecord* r = c->record;
    if (!r || !r->body) return;
    bool isStatic = r->body->body->GetType() == b2_staticBody;
    for (b2Fixture* f : r->fixtures) {
        f->SetSensor(c->isTrigger());
        if (isStatic) impl->InvalidateCover(f->GetAABB(0));
    }
    detail::WorldImpl::ForgetCover(r->body);
    impl->ApplyMass(r->body);
}

void PhysicsWorld::UpdateMaterial(Collider2D* c) {
    ColliderRecord* r = c->record;
    if (!r || !r->body) return;
    for (b2Fixture* f : r->fixtures) {
        f->SetFriction(detail::Bounded(c->friction(), detail::kMaxDensity));
        f->SetRestitution(detail::Bounded(c->bounciness(), detail::kMaxDensity));
    }
    // Friction and restitution of existing contacts are mixed when they begin; start them again.
    for (b2ContactEdge* e = r->body->body->GetContactList(); e; e = e->next) {
        e->contact->ResetFriction();
        e->contact->ResetRestitution();
    }
    impl->ApplyMass(r->body);
}

detail::BodyRecord* PhysicsWorld::EnsureBody(Rigidbody2D* rb) {
    if (rb->record) return rb->record;
    rb->world = this;
    rb->record = impl->NewBody(rb->transform(), rb);
    impl->UpdateFreezeJoint(rb->record);
    impl->ApplyMass(rb->record);
    return rb->record;
}

void PhysicsWorld::AddRigidbody(Rigidbody2D* rb) {
    rb->offline = false;
    BodyRecord* b = EnsureBody(rb);
    // While a level is being built every collider waits for the first flush: none has a body yet.
    if (impl->pending.size() == impl->colliders.size()) return;
    // Colliders below that belonged elsewhere (a static body, a body further up) come over.
    detail::WorldImpl::BodyMemo memo;
    detail::WorldImpl::MassBatch massBatch(*impl);
    for (Collider2D* c : rb->gameObject()->GetComponentsInChildren<Collider2D>()) {
        ColliderRecord* r = c->record;
        if (!r || !r->body || r->body == b) continue;
        if (impl->ResolveBody(r, memo) != b) continue;
        impl->Detach(r);
        impl->Attach(r, b);
    }
}

void PhysicsWorld::RemoveRigidbody(Rigidbody2D* rb) {
    rb->offline = true;
    BodyRecord* b = rb->record;
    if (!b) return;
    rb->pendingVelocity = detail::V2(b->body->GetLinearVelocity());
    rb->pendingAngular = b->body->GetAngularVelocity() * Mathf::Rad2Deg;
    if (impl->engine.ShuttingDown()) {
        // Nothing is moved anywhere: the colliders come off from the back, touching no other record.
        while (!b->colliders.empty())
            impl->Detach(b->colliders.back(), true);
        impl->DestroyBody(b);
        rb->record = nullptr;
        return;
    }
    detail::WorldImpl::MassBatch massBatch(*impl);
    std::vector<ColliderRecord*> orphans = b->colliders;
    for (ColliderRecord* r : orphans)
        impl->Detach(r);
    impl->DestroyBody(b);
    rb->record = nullptr;
    // Its colliders go with the same scene: nothing to move them to.
    if (impl->engine.UnloadingScene()) return;
    detail::WorldImpl::BodyMemo memo;
    for (ColliderRecord* r : orphans) {
        Collider2D* c = r->collider;
        if (!c->offline && c->isActiveAndEnabled()) impl->Attach(r, impl->ResolveBody(r, memo));
    }
}

void PhysicsWorld::ApplyBodySettings(Rigidbody2D* rb) {
    if (rb->record) impl->ApplySettings(rb->record);
}

} // namespace qx
