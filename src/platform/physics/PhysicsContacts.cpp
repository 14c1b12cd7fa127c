// Contact bookkeeping: which colliders touch, the callbacks to components, per-pair and per-layer
// filtering, and the smoothing of seams between neighbouring solid tiles.
#include <algorithm>
#include <array>
#include <cmath>

#include "platform/Engine.h"
#include "platform/Layers.h"
#include "platform/physics/PhysicsWorldImpl.h"

namespace qx {

namespace detail {

namespace {
enum Phase { kEnter, kStay, kExit };
constexpr uint8_t kCollision = 1, kTrigger = 2;

const char* CallbackName(uint8_t kind, int phase) {
    static const char* names[2][3] = {{"OnCollisionEnter2D", "OnCollisionStay2D", "OnCollisionExit2D"},
                                      {"OnTriggerEnter2D", "OnTriggerStay2D", "OnTriggerExit2D"}};
    return names[kind == kTrigger ? 1 : 0][phase];
}

ContactPair* PairOf(WorldImpl& w, b2Contact* contact) {
    FixtureTag* ta = WorldImpl::TagOf(contact->GetFixtureA());
    FixtureTag* tb = WorldImpl::TagOf(contact->GetFixtureB());
    if (!ta || !tb || !ta->owner->collider || !tb->owner->collider) return nullptr; // retired
    auto it = w.pairMap.find(KeyOf(ta->owner->collider, tb->owner->collider));
    return it == w.pairMap.end() ? nullptr : it->second;
}
} // namespace

// ---------------------------------------------------------------- filtering

bool WorldImpl::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    FixtureTag* ta = LiveTagOf(fixtureA);
    FixtureTag* tb = LiveTagOf(fixtureB);
    if (!ta || !tb) return true;
    const Collider2D* a = ta->owner->collider;
    const Collider2D* b = tb->owner->collider;
    // Layers are read live, so a changed layer counts for new pairs even before the next sync.
    if (!(matrix[static_cast<size_t>(LayerOf(a))] & (1u << LayerOf(b)))) return false;
    return ignoredPairs.empty() || !ignoredPairs.count(KeyOf(a, b));
}

void WorldImpl::Refilter(ColliderRecord* r) {
    bool isStatic = r->body && r->body->body->GetType() == b2_staticBody;
    for (b2Fixture* f : r->fixtures) {
        f->Refilter();
        if (isStatic) InvalidateCover(f->GetAABB(0));
    }
    if (r->body && !isStatic) ForgetCover(r->body);
}

// ---------------------------------------------------------------- Box2D callbacks

void WorldImpl::BeginContact(b2Contact* contact) {
    FixtureTag* ta = LiveTagOf(contact->GetFixtureA());
    FixtureTag* tb = LiveTagOf(contact->GetFixtureB());
    if (!ta || !tb) return;
    Collider2D* x = ta->owner->collider;
    Collider2D* y = tb->owner->collider;
    if (x == y) return;
    PairKey key = KeyOf(x, y);
    ContactPair*& p = pairMap[key];
    if (!p) {
        auto made = std::make_unique<ContactPair>();
        p = made.get();
        bool xFirst = x->InstanceId() < y->InstanceId();
        p->a = xFirst ? x : y;
        p->b = xFirst ? y : x;
        p->idA = key.a;
        p->idB = key.b;
        p->lifeA = p->a->Life();
        p->lifeB = p->b->Life();
        p->a->pairs.push_back(p);
        p->b->pairs.push_back(p);
        pairs.push_back(std::move(made));
    }
    if (p->contacts.empty()) p->enterVelocity = WorldImpl::BodyVelocity(p->b) - WorldImpl::BodyVelocity(p->a);
    p->contacts.push_back(contact);
}

void WorldImpl::EndContact(b2Contact* contact) {
    if (ContactPair* p = PairOf(*this, contact)) std::erase(p->contacts, contact);
}

void WorldImpl::SayGoodbye(b2Joint* joint) {
    if (auto* jr = reinterpret_cast<JointRecord*>(joint->GetUserData().pointer)) {
        jr->b2 = nullptr;
        jr->rebuild = true;
    }
    for (auto& b : bodies)
        if (b->freezeJoint == joint) b->freezeJoint = nullptr;
}

// ---------------------------------------------------------------- seams

// A face of a solid polygon is covered when solid neighbours sit right outside it along its whole
// length (tiles of one floor, bricks of one wall). Nothing can rest against such a face, so a contact
// pushing out through it is a ghost from the seam between two tiles, and is dropped for that step.
// Its two ends alone say nothing of its middle: a car's floor with a door standing on each end is
// open between them.
namespace {
// The part [lo, hi] of the segment a + t (b - a), 0 <= t <= 1, inside the fixture's shape.
bool SpanInside(const b2Fixture* f, b2Vec2 a, b2Vec2 b, float& lo, float& hi) {
    const b2Transform& xf = f->GetBody()->GetTransform();
    const b2Vec2 p = b2MulT(xf, a);
    const b2Vec2 d = b2MulT(xf, b) - p;
    lo = 0.f;
    hi = 1.f;
    if (f->GetType() == b2Shape::e_circle) {
        const auto* circle = static_cast<const b2CircleShape*>(f->GetShape());
        const b2Vec2 m = p - circle->m_p;
        const float dd = b2Dot(d, d);
        const float r2 = circle->m_radius * circle->m_radius;
        if (dd < b2_epsilon) return b2Dot(m, m) <= r2;
        const float half = b2Dot(m, d) / dd;
        const float disc = half * half - (b2Dot(m, m) - r2) / dd;
        if (disc < 0.f) return false;
        const float root = std::sqrt(disc);
        lo = std::max(lo, -half - root);
        hi = std::min(hi, -half + root);
        return lo <= hi;
    }
    if (f->GetType() != b2Shape::e_polygon) return false;
    const auto* poly = static_cast<const b2PolygonShape*>(f->GetShape());
    for (int i = 0; i < poly->m_count; ++i) {
        const float s = b2Dot(poly->m_normals[i], p - poly->m_vertices[i]);
        const float k = b2Dot(poly->m_normals[i], d);
        if (std::fabs(k) < 1e-9f) {
            if (s > 0.f) return false;
            continue;
        }
        const float t = -s / k;
        if (k > 0.f)
            hi = std::min(hi, t);
        else
            lo = std::max(lo, t);
        if (lo > hi) return false;
    }
    return true;
}
} // namespace

uint32_t WorldImpl::SolidLayersAlong(b2Vec2 a, b2Vec2 b, b2Fixture* self) {
    auto& spans = coverSpans;
    spans.clear();
    auto take = [&](b2Fixture* f) {
        if (f == self || f->IsSensor()) return;
        float lo = 0.f, hi = 0.f;
        if (FixtureTag* t = LiveTagOf(f); t && SpanInside(f, a, b, lo, hi))
            spans.push_back({LayerOf(t->owner->collider), lo, hi});
    };
    b2Body* body = self->GetBody();
    if (body->GetType() == b2_staticBody) {
        struct Probe : b2QueryCallback {
            std::function<void(b2Fixture*)> fn;
            bool ReportFixture(b2Fixture* f) override {
                if (f->GetBody()->GetType() == b2_staticBody) fn(f);
                return true;
            }
        } probe;
        probe.fn = take;
        b2AABB box;
        box.lowerBound = b2Min(a, b) - b2Vec2(0.001f, 0.001f);
        box.upperBound = b2Max(a, b) + b2Vec2(0.001f, 0.001f);
        world.QueryAABB(&probe, box);
    } else {
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
            take(f);
    }
    if (spans.empty()) return 0;
    std::sort(spans.begin(), spans.end(), [](const CoverSpan& x, const CoverSpan& y) {
        return x.layer != y.layer ? x.layer < y.layer : x.lo < y.lo;
    });
    // Neighbours side by side meet within rounding; a gap wider than a few millimetres is open.
    const float join = 0.005f / std::max((b - a).Length(), 0.005f);
    uint32_t bits = 0;
    for (size_t i = 0; i < spans.size();) {
        const int layer = spans[i].layer;
        float reach = 0.f;
        bool joined = true;
        for (; i < spans.size() && spans[i].layer == layer; ++i) {
            if (spans[i].lo > reach + join) joined = false;
            if (joined) reach = std::max(reach, spans[i].hi);
        }
        if (joined && reach >= 1.f - join) bits |= 1u << layer;
    }
    return bits;
}

void WorldImpl::ComputeCover(b2Fixture* f, FixtureTag* tag) {
    anyCoverKnown = true;
    tag->coverKnown = true;
    if (const BodyRecord* b = tag->owner->body) tag->coverEpoch = b->coverEpoch;
    tag->anyCover = false;
    tag->faceCover.fill(0);
    if (f->IsSensor() || f->GetType() != b2Shape::e_polygon) return;
    const auto* poly = static_cast<const b2PolygonShape*>(f->GetShape());
    const b2Transform& xf = f->GetBody()->GetTransform();
    for (int i = 0; i < poly->m_count; ++i) {
        b2Vec2 v1 = poly->m_vertices[i], v2 = poly->m_vertices[(i + 1) % poly->m_count];
        b2Vec2 along = v2 - v1;
        float len = along.Normalize();
        if (len < 0.02f) continue;
        float inset = std::min(0.05f, 0.25f * len);
        b2Vec2 out = 0.03f * poly->m_normals[i];
        uint32_t solid = SolidLayersAlong(b2Mul(xf, v1 + inset * along + out), b2Mul(xf, v2 - inset * along + out), f);
        tag->faceCover[static_cast<size_t>(i)] = solid;
        tag->anyCover |= solid != 0;
    }
}

bool WorldImpl::MayCover(b2Fixture* f, FixtureTag* tag) {
    if (f->IsSensor() || f->GetType() != b2Shape::e_polygon) return false;
    if (!CoverKnown(tag)) ComputeCover(f, tag);
    return tag->anyCover;
}

bool WorldImpl::FaceCovered(b2Fixture* f, FixtureTag* tag, b2Vec2 normalOut, int otherLayer,
                            bool otherIsCircle) {
    const auto* poly = static_cast<const b2PolygonShape*>(f->GetShape());
    b2Vec2 n = b2MulT(f->GetBody()->GetTransform().q, normalOut);
    uint32_t collides = matrix[static_cast<size_t>(otherLayer)];
    int best = 0;
    float bestDot = -2.f;
    for (int i = 0; i < poly->m_count; ++i) {
        float d = b2Dot(n, poly->m_normals[i]);
        if (d > bestDot) {
            bestDot = d;
            best = i;
        }
        // Round shapes meet corners with slanted normals: any lean out through a covered face is a ghost.
        if (otherIsCircle && d > 1e-6f && (tag->faceCover[static_cast<size_t>(i)] & collides)) return true;
    }
    // Polygons meet faces: the face the normal leaves through decides.
    return (tag->faceCover[static_cast<size_t>(best)] & collides) != 0;
}

void WorldImpl::PreSolve(b2Contact* contact, const b2Manifold*) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    FixtureTag* ta = LiveTagOf(fa);
    FixtureTag* tb = LiveTagOf(fb);
    const b2Manifold* m = contact->GetManifold();
    if (!ta || !tb || m->pointCount == 0) return;
    bool coverA = MayCover(fa, ta), coverB = MayCover(fb, tb);
    if (!coverA && !coverB) return;
    // The manifold's normal in world space, from A to B (as Box2D's world manifold has it).
    const b2Transform& xfA = fa->GetBody()->GetTransform();
    const b2Transform& xfB = fb->GetBody()->GetTransform();
    b2Vec2 n;
    switch (m->type) {
    case b2Manifold::e_faceA:
        n = b2Mul(xfA.q, m->localNormal);
        break;
    case b2Manifold::e_faceB:
        n = -b2Mul(xfB.q, m->localNormal);
        break;
    default: {
        n = b2Mul(xfB, m->points[0].localPoint) - b2Mul(xfA, m->localPoint);
        if (n.Normalize() < b2_epsilon) return;
    }
    }
    int la = LayerOf(ta->owner->object), lb = LayerOf(tb->owner->object);
    bool circleA = fa->GetType() == b2Shape::e_circle, circleB = fb->GetType() == b2Shape::e_circle;
    if ((coverA && FaceCovered(fa, ta, n, lb, circleB)) || (coverB && FaceCovered(fb, tb, -n, la, circleA)))
        contact->SetEnabled(false);
}

void WorldImpl::InvalidateCover(const b2AABB& box) {
    // A level being built has no cover worked out yet: no query per new shape.
    if (!anyCoverKnown) return;
    struct Reset : b2QueryCallback {
        bool ReportFixture(b2Fixture* f) override {
            if (FixtureTag* t = TagOf(f)) t->coverKnown = false;
            return true;
        }
    } reset;
    b2AABB wide = box;
    wide.lowerBound -= b2Vec2(0.1f, 0.1f);
    wide.upperBound += b2Vec2(0.1f, 0.1f);
    world.QueryAABB(&reset, wide);
}

void WorldImpl::InvalidateCover(ColliderRecord* r) {
    for (b2Fixture* f : r->fixtures)
        InvalidateCover(f->GetAABB(0));
}

// ---------------------------------------------------------------- callbacks to components

void WorldImpl::SendToSide(ContactPair* p, int side, uint8_t kind, int phase) {
    Collider2D* self = side == 0 ? p->a : p->b;
    Collider2D* other = side == 0 ? p->b : p->a;
    GameObject* targets[2] = {self->gameObject(), nullptr};
    Rigidbody2D* selfBody = WorldImpl::SimulatedBody(self);
    if (selfBody && selfBody->gameObject() != targets[0]) targets[1] = selfBody->gameObject();

    Collision2D collision;
    bool collisionMade = false;
    const char* what = CallbackName(kind, phase);
    for (GameObject* go : targets) {
        if (!go || !go->IsAlive()) continue;
        // Copy first: a callback may add or remove components. Most objects in contact (tiles) carry
        // nothing that listens, and are done with after this one pass.
        std::array<Component*, 16> fixed;
        std::vector<Component*> more;
        size_t n = 0;
        for (auto& c : go->Components()) {
            if (!c->ListensToContacts()) continue;
            if (n < fixed.size())
                fixed[n] = c.get();
            else
                more.push_back(c.get());
            ++n;
        }
        if (n == 0) continue;
        if (kind == kCollision && !collisionMade) {
            collisionMade = true;
            collision.collider = other;
            collision.otherCollider = self;
            collision.rigidbody = WorldImpl::SimulatedBody(other);
            collision.otherRigidbody = selfBody;
            collision.gameObject = other->gameObject();
            collision.transform = other->transform();
            Vector2 rel = phase == kEnter ? p->enterVelocity
                                          : WorldImpl::BodyVelocity(p->b) - WorldImpl::BodyVelocity(p->a);
            collision.relativeVelocity = side == 0 ? rel : -rel;
            collision.pair = p;
            collision.world = &owner;
            collision.stamp = stamp;
        }
        for (size_t i = 0; i < n; ++i) {
            Component* c = i < fixed.size() ? fixed[i] : more[i - fixed.size()];
            // Destroyed along the way (by an earlier callback): skip; its memory lasts the frame.
            if (!c->IsAlive() || !c->isActiveAndEnabled()) continue;
            Engine::Guard(c, what, [&] {
                if (kind == kTrigger) {
                    if (phase == kEnter)
                        c->OnTriggerEnter2D(other);
                    else if (phase == kStay)
                        c->OnTriggerStay2D(other);
                    else
                        c->OnTriggerExit2D(other);
                } else {
                    if (phase == kEnter)
                        c->OnCollisionEnter2D(collision);
                    else if (phase == kStay)
                        c->OnCollisionStay2D(collision);
                    else
                        c->OnCollisionExit2D(collision);
                }
            });
        }
    }
}

void WorldImpl::Deliver(ContactPair* p, uint8_t kind, int phase, int onlySide) {
    ++dispatchDepth;
    for (int side = 0; side < 2; ++side)
        if (onlySide < 0 || side == onlySide) SendToSide(p, side, kind, phase);
    --dispatchDepth;
    // Exits of pairs that a callback ended by destroying a collider: after the current delivery, so
    // every component hears enter before exit.
    while (dispatchDepth == 0 && !pendingExits.empty()) {
        PendingExit e = pendingExits.front();
        pendingExits.erase(pendingExits.begin());
        Deliver(e.pair, e.kind, kExit, e.side);
    }
}

void WorldImpl::Dispatch() {
    ++stamp;
    size_t n = pairs.size();
    for (size_t i = 0; i < n; ++i) {
        ContactPair* p = pairs[i].get();
        if (!p->Alive()) {
            p->dead = true;
            anyDeadPair = true;
            continue;
        }
        uint8_t now = 0;
        if (!p->contacts.empty()) now = p->a->isTrigger() || p->b->isTrigger() ? kTrigger : kCollision;
        if (now == p->reported) {
            if (now) Deliver(p, now, kStay);
        } else {
            uint8_t was = p->reported;
            // What the components know changes before they hear of it, so a callback that destroys one
            // of the two never reports the same exit twice.
            p->reported = 0;
            if (was) Deliver(p, was, kExit);
            if (now && !p->dead) {
                p->reported = now;
                Deliver(p, now, kEnter);
            }
        }
        if (!p->dead && p->reported == 0 && p->contacts.empty()) {
            p->dead = true;
            anyDeadPair = true;
        }
    }
    CompactPairs();
}

void WorldImpl::ColliderGone(Collider2D* c, bool deliver) {
    // From its destructor in the engine's teardown (after its OnDestroy came here): no callback is
    // left to ask about its ignored pairs, which go whole with the world (by id, never reused).
    const bool lastWord = !deliver && engine.ShuttingDown();
    if (engine.ShuttingDown()) deliver = false;
    // Its own ignored pairs only: a scan of all of them per collider made every destroy cost the
    // number of pairs ignored anywhere (bullets, one-way platforms).
    if (c->mayIgnore && !lastWord) {
        c->mayIgnore = false;
        if (auto mine = ignoredWith.find(c->InstanceId()); mine != ignoredWith.end()) {
            std::vector<uint64_t> partners = std::move(mine->second);
            ignoredWith.erase(mine);
            for (uint64_t other : partners) UnlistIgnored(c->InstanceId(), other);
        }
    }
    if (c->pairs.empty()) return;
    auto list = std::move(c->pairs);
    c->pairs.clear();
    for (ContactPair* p : list) {
        if (p->dead) continue;
        uint8_t was = p->reported;
        p->reported = 0;
        p->dead = true;
        anyDeadPair = true;
        pairMap.erase(PairKey{p->idA, p->idB});
        Collider2D* other = p->a == c ? p->b : p->a;
        LifeHold& otherLife = p->a == c ? p->lifeB : p->lifeA;
        if (!otherLife->alive) continue;
        std::erase(other->pairs, p);
        // The other side hears once that the contact is over; this side is going away.
        if (deliver && was && other->record) {
            int side = p->a == c ? 1 : 0;
            if (dispatchDepth > 0)
                pendingExits.push_back({p, was, side});
            else
                Deliver(p, was, kExit, side);
        }
    }
}

void WorldImpl::UnlistIgnored(uint64_t id, uint64_t other) {
    ignoredPairs.erase(id < other ? PairKey{id, other} : PairKey{other, id});
    auto it = ignoredWith.find(other);
    if (it == ignoredWith.end()) return;
    std::erase(it->second, id);
    if (it->second.empty()) ignoredWith.erase(it);
}

void WorldImpl::CompactPairs() {
    if (!anyDeadPair) return;
    anyDeadPair = false;
    for (auto& p : pairs) {
        if (!p->dead) continue;
        auto it = pairMap.find(PairKey{p->idA, p->idB});
        if (it != pairMap.end() && it->second == p.get()) pairMap.erase(it);
        if (p->lifeA->alive) std::erase(p->a->pairs, p.get());
        if (p->lifeB->alive) std::erase(p->b->pairs, p.get());
    }
    std::erase_if(pairs, [](const std::unique_ptr<ContactPair>& p) { return p->dead; });
}

} // namespace detail

// ---------------------------------------------------------------- PhysicsWorld

void PhysicsWorld::DispatchContacts() {
    impl->Dispatch();
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (layerA < 0 || layerB < 0 || layerA >= Layers::kMaxLayers || layerB >= Layers::kMaxLayers) return;
    auto& m = impl->matrix;
    uint32_t before = m[static_cast<size_t>(layerA)];
    if (ignore) {
        m[static_cast<size_t>(layerA)] &= ~(1u << layerB);
        m[static_cast<size_t>(layerB)] &= ~(1u << layerA);
    } else {
        m[static_cast<size_t>(layerA)] |= 1u << layerB;
        m[static_cast<size_t>(layerB)] |= 1u << layerA;
    }
    if (before == m[static_cast<size_t>(layerA)]) return;
    for (detail::ColliderRecord* r : impl->colliders) {
        if (!r->collider) continue;            // retired in the engine's teardown
        r->layer = detail::LayerOf(r->object); // read live: layers are not watched every step
        if (r->layer == layerA || r->layer == layerB) impl->Refilter(r);
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    if (layerA < 0 || layerB < 0 || layerA >= Layers::kMaxLayers || layerB >= Layers::kMaxLayers)
        return false;
    return !(impl->matrix[static_cast<size_t>(layerA)] & (1u << layerB));
}

uint32_t PhysicsWorld::GetLayerCollisionMask(int layer) const {
    if (layer < 0 || layer >= Layers::kMaxLayers) return 0;
    return impl->matrix[static_cast<size_t>(layer)];
}

void PhysicsWorld::IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore) {
    if (!a || !b || a == b) return;
    auto key = detail::KeyOf(a, b);
    if (ignore) {
        if (!impl->ignoredPairs.insert(key).second) return;
        impl->ignoredWith[key.a].push_back(key.b);
        impl->ignoredWith[key.b].push_back(key.a);
        a->mayIgnore = b->mayIgnore = true;
    } else {
        if (!impl->ignoredPairs.count(key)) return;
        impl->UnlistIgnored(key.a, key.b);
        impl->UnlistIgnored(key.b, key.a);
    }
    if (a->record) impl->Refilter(a->record);
    if (b->record) impl->Refilter(b->record);
}

bool PhysicsWorld::GetIgnoreCollision(const Collider2D* a, const Collider2D* b) const {
    return a && b && impl->ignoredPairs.count(detail::KeyOf(a, b)) > 0;
}

// ---------------------------------------------------------------- contacts seen from a collider

namespace {
// Touching pairs of c, with the collider on the other side.
template <class F>
void ForEachContact(const Collider2D* c, const std::vector<detail::ContactPair*>& list, F&& f) {
    for (detail::ContactPair* p : list) {
        if (!p->Alive() || p->contacts.empty()) continue;
        if (!f(p->a == c ? p->b : p->a)) return;
    }
}
} // namespace

bool Collider2D::IsTouching(const Collider2D* other) const {
    bool found = false;
    ForEachContact(this, pairs, [&](Collider2D* o) { return !(found = o == other); });
    return found;
}

bool Collider2D::IsTouchingLayers(uint32_t layerMask) const {
    return IsTouching(ContactFilter2D(layerMask, true));
}

bool Collider2D::IsTouching(const ContactFilter2D& filter) const {
    bool found = false;
    ForEachContact(this, pairs, [&](Collider2D* o) {
        found = filter.Accepts(detail::LayerOf(o), o->isTrigger());
        return !found;
    });
    return found;
}

int Collider2D::GetContacts(std::vector<Collider2D*>& results) const {
    return GetContacts(ContactFilter2D(), results);
}

int Collider2D::GetContacts(const ContactFilter2D& filter, std::vector<Collider2D*>& results) const {
    results.clear();
    ForEachContact(this, pairs, [&](Collider2D* o) {
        if (filter.Accepts(detail::LayerOf(o), o->isTrigger())) results.push_back(o);
        return true;
    });
    return static_cast<int>(results.size());
}

// ---------------------------------------------------------------- Collision2D

namespace {
bool Live(const Collision2D& c) {
    return c.pair && c.world && c.stamp == c.world->DispatchStamp();
}
} // namespace

std::vector<ContactPoint2D> Collision2D::GetContacts() const {
    std::vector<ContactPoint2D> out;
    if (!Live(*this)) return out;
    for (b2Contact* contact : pair->contacts) {
        const b2Manifold* m = contact->GetManifold();
        if (m->pointCount == 0) continue;
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        auto* tag = detail::WorldImpl::TagOf(contact->GetFixtureA());
        // Box2D's normal runs from fixture A to B; ours from the other collider to this one.
        float sign = tag && tag->owner->collider == otherCollider ? -1.f : 1.f;
        for (int i = 0; i < m->pointCount; ++i) {
            ContactPoint2D cp;
            cp.point = detail::V2(wm.points[i]);
            cp.normal = detail::V2(sign * wm.normal);
            cp.separation = wm.separations[i];
            cp.normalImpulse = m->points[i].normalImpulse;
            cp.tangentImpulse = m->points[i].tangentImpulse;
            out.push_back(cp);
        }
    }
    return out;
}

int Collision2D::contactCount() const {
    if (!Live(*this)) return 0;
    int n = 0;
    for (b2Contact* contact : pair->contacts)
        n += contact->GetManifold()->pointCount;
    return n;
}

ContactPoint2D Collision2D::GetContact(int index) const {
    auto all = GetContacts();
    if (index < 0 || index >= static_cast<int>(all.size())) return {};
    return all[static_cast<size_t>(index)];
}

} // namespace qx
