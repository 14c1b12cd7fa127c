#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/physics/QuietMoves.h"

using qx::detail::DropQuietMoves;

namespace {

// Box2D worlds built twice from one seed: stepped as they are and with the quiet moves dropped before
// each step, they must stay identical in every contact, its order and every position.
struct Events : b2ContactListener {
    std::vector<std::string> log;
    static uintptr_t Id(b2Fixture* f) { return f->GetUserData().pointer; }
    void Note(const char* what, b2Contact* c) {
        log.push_back(std::string(what)
                          .append(std::to_string(Id(c->GetFixtureA())))
                          .append("-")
                          .append(std::to_string(Id(c->GetFixtureB()))));
    }
    void BeginContact(b2Contact* c) override { Note("begin ", c); }
    void EndContact(b2Contact* c) override { Note("end ", c); }
};

struct Scene {
    std::unique_ptr<b2World> world = std::make_unique<b2World>(b2Vec2(0, -10));
    Events events;
    std::vector<b2Body*> statics, movers;
    uintptr_t nextId = 1;
    std::mt19937 rng;

    explicit Scene(unsigned seed) : rng(seed) {
        world->SetContactListener(&events);
        for (int i = 0; i < 3; ++i) {
            b2BodyDef def;
            def.position.Set(20.f * static_cast<float>(i), 0);
            statics.push_back(world->CreateBody(&def));
        }
    }
    b2Fixture* Box(b2Body* body, b2Vec2 at, float half, bool sensor = false) {
        b2PolygonShape shape;
        shape.SetAsBox(half, half, body->GetLocalPoint(at), 0);
        b2FixtureDef def;
        def.shape = &shape;
        def.density = 1;
        def.isSensor = sensor;
        def.userData.pointer = nextId++;
        return body->CreateFixture(&def);
    }
    // Tiles on a grid, side by side (their fat boxes meet), spread over the static bodies at random.
    void Tiles(int n, float x0, float width) {
        for (int i = 0; i < n; ++i) {
            b2Vec2 at(x0 + static_cast<float>(rng() % static_cast<unsigned>(width)),
                      static_cast<float>(rng() % 8));
            Box(statics[rng() % statics.size()], at, 0.5f, rng() % 10 == 0);
        }
    }
    b2Body* Mover(b2BodyType type, b2Vec2 at, b2Vec2 velocity) {
        b2BodyDef def;
        def.type = type;
        def.position = at;
        def.linearVelocity = velocity;
        b2Body* b = world->CreateBody(&def);
        Box(b, at, 0.4f);
        if (rng() % 2) Box(b, at + b2Vec2(0.5f, 0), 0.3f, rng() % 3 == 0);
        movers.push_back(b);
        return b;
    }
    void Build() {
        Tiles(400, 0, 60);
        // Some start among the tiles, some high above (they reach tiles whose moves were dropped),
        // one asleep on the tiles, one sliding kinematic body, one far away over nothing.
        for (int i = 0; i < 12; ++i)
            Mover(b2_dynamicBody, b2Vec2(static_cast<float>(rng() % 60), static_cast<float>(rng() % 30)),
                  b2Vec2(static_cast<float>(rng() % 5) - 2.f, 0));
        Mover(b2_dynamicBody, b2Vec2(10, 8.5f), b2Vec2(0, 0))->SetAwake(false);
        Mover(b2_kinematicBody, b2Vec2(-5, 4), b2Vec2(3, 0));
        Mover(b2_dynamicBody, b2Vec2(500, 500), b2Vec2(0, 0));
    }
    std::string Contacts() const {
        std::string out;
        for (const b2Contact* c = world->GetContactList(); c; c = c->GetNext())
            out.append(std::to_string(Events::Id(const_cast<b2Contact*>(c)->GetFixtureA())))
                .append("-")
                .append(std::to_string(Events::Id(const_cast<b2Contact*>(c)->GetFixtureB())))
                .append(c->IsTouching() ? "t " : " ");
        return out;
    }
};

} // namespace

TEST(QuietMoves, LeaveEveryContactItsOrderAndEveryPositionAsTheyWere) {
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        Scene plain(seed), trimmed(seed);
        plain.Build();
        trimmed.Build();
        size_t dropped = 0, droppedLater = 0;
        for (int step = 0; step < 240; ++step) {
            SCOPED_TRACE(step);
            if (step == 60) {
                // More tiles mid-game: near the bodies and far from them.
                plain.Tiles(150, 0, 60);
                trimmed.Tiles(150, 0, 60);
                plain.Tiles(150, 200, 60);
                trimmed.Tiles(150, 200, 60);
            }
            size_t n = DropQuietMoves(*trimmed.world);
            (step < 60 ? dropped : droppedLater) += n;
            plain.world->Step(1.f / 60.f, 8, 3);
            trimmed.world->Step(1.f / 60.f, 8, 3);
            ASSERT_EQ(plain.Contacts(), trimmed.Contacts());
            ASSERT_EQ(plain.events.log, trimmed.events.log);
        }
        EXPECT_GT(dropped, 200u);
        EXPECT_GT(droppedLater, 100u);
        EXPECT_GT(plain.events.log.size(), 20u);
        for (size_t i = 0; i < plain.movers.size(); ++i) {
            b2Vec2 p = plain.movers[i]->GetPosition(), q = trimmed.movers[i]->GetPosition();
            EXPECT_EQ(0, std::memcmp(&p, &q, sizeof p)) << "body " << i;
            EXPECT_EQ(plain.movers[i]->GetAngle(), trimmed.movers[i]->GetAngle()) << "body " << i;
        }
    }
}

// Drops nothing a contact could come from: every new tile under a dynamic body stays; with no dynamic
// body at all every entry goes, and a short list is left whole.
TEST(QuietMoves, DropsOnlyWhatNoDynamicBodyCanReach) {
    Scene tilesOnly(5);
    tilesOnly.Tiles(100, 0, 60);
    EXPECT_EQ(DropQuietMoves(*tilesOnly.world, 1000), 0u);
    EXPECT_EQ(DropQuietMoves(*tilesOnly.world), 100u);
    EXPECT_EQ(DropQuietMoves(*tilesOnly.world), 0u); // the list is spent

    Scene covered(6);
    covered.Tiles(100, 0, 60);
    // One wide dynamic box over every tile.
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(30, 4);
    b2Body* lid = covered.world->CreateBody(&def);
    b2PolygonShape shape;
    shape.SetAsBox(40, 6);
    lid->CreateFixture(&shape, 1);
    EXPECT_EQ(DropQuietMoves(*covered.world), 0u);
}
