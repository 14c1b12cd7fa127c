#include <cmath>

#include "PhysicsFixture.h"

using namespace qx;

namespace {
// Keeps the horizontal speed the way the hero does: set once per step.
class Runner : public Component {
public:
    float speed = 0;
    void FixedUpdate() override {
        auto* rb = GetComponent<Rigidbody2D>();
        rb->SetVelocity({speed, rb->velocity().y});
    }
};

struct Track {
    float minVx = 1e9f, maxVx = -1e9f, maxAbsVy = 0, minY = 1e9f, maxY = -1e9f;
    int steps = 0;
    void Add(Vector2 v, float y) {
        minVx = std::min(minVx, v.x);
        maxVx = std::max(maxVx, v.x);
        maxAbsVy = std::max(maxAbsVy, std::fabs(v.y));
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
        ++steps;
    }
};

// A floor tile under tile 20's place and a small frictionless box running along the row from x.
Runner* HoleFloorAndRunner(Engine& e, float x) {
    GameObject* floor = e.CreateGameObject("floor");
    floor->transform()->SetPosition({20.5f, -1.5f});
    floor->AddComponent<BoxCollider2D>();
    GameObject* mover = e.CreateGameObject("mover");
    mover->transform()->SetPosition({x, 0.32f});
    auto* b = mover->AddComponent<BoxCollider2D>();
    b->SetSize({0.6f, 0.6f});
    b->SetFriction(0);
    mover->AddComponent<Rigidbody2D>()->SetFreezeRotation(true);
    auto* runner = mover->AddComponent<Runner>();
    runner->speed = 3;
    return runner;
}

// A kinematic body to hold tiles as its children; it stays where it is.
Transform* PlatformBody(Engine& e) {
    GameObject* platform = e.CreateGameObject("platform");
    platform->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    return platform->transform();
}
} // namespace

TEST_F(PhysicsTest, BodiesSlideAlongRowsOfSeparateTilesWithoutCatching) {
    struct Case {
        const char* name;
        Vector2 box; // x 0: a circle of radius box.y
        float speed;
        bool driven;
        float friction;
        bool mixedLayers;
        float gravityScale;
        bool onPlatform = false; // the tiles are children of one kinematic body
    } cases[] = {
        {"tall box coasting", {0.8f, 1.6f}, 7, false, 0.f, false, 1},
        {"unit box coasting slowly", {1, 1}, 3, false, 0.f, false, 1},
        {"hero-like run with friction", {0.8f, 1.6f}, 7, true, 0.4f, false, 1},
        {"small box over ice and rock", {0.5f, 0.5f}, 12, true, 0.4f, true, 1},
        {"circle", {0, 0.4f}, 5, false, 0.f, false, 1},
        {"running left", {0.8f, 1.6f}, -7, true, 0.f, false, 1},
        {"under a ceiling with inverted gravity", {0.8f, 1.6f}, 7, true, 0.f, false, -1},
        {"tiles of a platform body", {0.5f, 0.5f}, 12, true, 0.4f, false, 1, true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine e;
        float up = c.gravityScale > 0 ? 1.f : -1.f;
        Transform* holder = c.onPlatform ? PlatformBody(e) : nullptr;
        for (int i = 0; i < 50; ++i) {
            GameObject* t = e.CreateGameObject("tile" + std::to_string(i), holder);
            if (c.mixedLayers && i % 2) t->layer = L("Ice");
            t->transform()->SetPosition({static_cast<float>(i) + 0.5f, -0.5f * up});
            t->AddComponent<BoxCollider2D>();
        }
        float half = c.box.x > 0 ? c.box.y * 0.5f : c.box.y;
        float startX = c.speed > 0 ? 1.f : 49.f;
        GameObject* mover = e.CreateGameObject("mover");
        // Dropped onto the row, as a hero lands before running.
        mover->transform()->SetPosition({startX, up * (half + 0.3f)});
        Collider2D* shape;
        if (c.box.x > 0) {
            auto* b = mover->AddComponent<BoxCollider2D>();
            b->SetSize(c.box);
            shape = b;
        } else {
            auto* ci = mover->AddComponent<CircleCollider2D>();
            ci->SetRadius(c.box.y);
            shape = ci;
        }
        shape->SetFriction(c.friction);
        auto* rb = mover->AddComponent<Rigidbody2D>();
        rb->SetFreezeRotation(true);
        rb->SetGravityScale(c.gravityScale);
        e.RunFrames(30);
        float restY = mover->transform()->position().y;
        rb->SetVelocity({c.speed, 0});
        if (c.driven) mover->AddComponent<Runner>()->speed = c.speed;

        Track track;
        auto done = [&] {
            float x = mover->transform()->position().x;
            return c.speed > 0 ? x > 48.f : x < 2.f;
        };
        while (!done() && track.steps < 2000) {
            e.Step();
            track.Add(rb->velocity(), mover->transform()->position().y);
        }
        // 47 tiles to cross; friction costs at most 0.2 units/s per step on a driven body.
        float slowest = std::fabs(c.speed) - (c.friction > 0 ? 0.25f : 1e-3f);
        EXPECT_LE(track.steps, static_cast<int>(47.f / (slowest * Time::fixedDeltaTime)) + 2);
        EXPECT_GE(std::fabs(c.speed > 0 ? track.minVx : track.maxVx), slowest);
        EXPECT_LE(std::fabs(c.speed > 0 ? track.maxVx : track.minVx), std::fabs(c.speed) + 1e-3f);
        EXPECT_LT(track.maxAbsVy, 0.05f) << "no hop at a seam";
        EXPECT_LT(track.maxY - track.minY, 0.005f);
        EXPECT_NEAR(track.minY, restY, 0.005f);
    }
}

TEST_F(PhysicsTest, BodyPressedIntoAWallOfStackedTilesSlidesAtItsSpeedAndStaysOut) {
    for (int i = 0; i < 30; ++i)
        Tile("brick" + std::to_string(i), {-0.5f, static_cast<float>(i) + 0.5f});
    GameObject* box = Make("box", {0.42f, 28});
    auto* col = Box(box, {0.8f, 0.8f});
    col->SetFriction(0);
    auto* rb = Body(box, RigidbodyType2D::Dynamic, 0.f);
    rb->SetFreezeRotation(true);
    // Pressed into the wall while sliding down slowly, as a hero clinging to it.
    struct Cling : Component {
        void FixedUpdate() override { GetComponent<Rigidbody2D>()->SetVelocity({-2, -1}); }
    };
    box->AddComponent<Cling>();
    Steps(1);
    float y = box->transform()->position().y;
    for (int n = 0; n < 25 * 60; ++n) {
        Steps(1);
        float now = box->transform()->position().y;
        ASSERT_NEAR(now, y - 1.f / 60.f, 1e-4f) << "step " << n << " at y " << now;
        y = now;
        if (y < 2) break;
    }
    EXPECT_NEAR(box->transform()->position().x, 0.41f, 0.02f);
}

TEST_F(PhysicsTest, RealStepsAndHolesStillStopABody) {
    struct Case {
        const char* name;
        bool raised; // tile 20 a step up; otherwise a hole of a layer the body passes through
    } cases[] = {{"step up", true}, {"hole", false}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine e;
        for (int i = 0; i < 40; ++i) {
            GameObject* t = e.CreateGameObject("tile" + std::to_string(i));
            float y = -0.5f;
            if (i == 20 && c.raised) y += 0.3f;
            if (i == 20 && !c.raised) t->layer = L("Ghost");
            t->transform()->SetPosition({static_cast<float>(i) + 0.5f, y});
            t->AddComponent<BoxCollider2D>();
        }
        // The hole has a floor: the body lands in it against the far side.
        GameObject* mover = HoleFloorAndRunner(e, 10)->gameObject();
        e.RunFrames(300);
        float x = mover->transform()->position().x;
        EXPECT_LT(x, c.raised ? 19.72f : 20.72f);
        EXPECT_GT(x, c.raised ? 19.6f : 20.6f);
        if (!c.raised) {
            EXPECT_LT(mover->transform()->position().y, 0.f);
        }
    }
}

TEST_F(PhysicsTest, ATileDugOutOfARowInPlayOpensItsNeighboursFaces) {
    // The neighbours' faces towards the tile were found covered while the body ran over them; once
    // the tile goes, the body falls into the hole and stops against the near side.
    struct Case {
        const char* name;
        bool immediate;
        bool onPlatform = false; // the tiles are children of one kinematic body
    } cases[] = {{"destroyed at once", true},
                 {"destroyed at the end of the frame", false},
                 {"tile of a platform body, destroyed at once", true, true}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine e;
        Transform* holder = c.onPlatform ? PlatformBody(e) : nullptr;
        GameObject* dug = nullptr;
        for (int i = 0; i < 40; ++i) {
            GameObject* t = e.CreateGameObject("tile" + std::to_string(i), holder);
            t->transform()->SetPosition({static_cast<float>(i) + 0.5f, -0.5f});
            t->AddComponent<BoxCollider2D>();
            if (i == 20) dug = t;
        }
        Runner* runner = HoleFloorAndRunner(e, 15);
        GameObject* mover = runner->gameObject();
        e.RunFrames(150);
        ASSERT_GT(mover->transform()->position().x, 22.f) << "ran over tiles 19 to 21 first";
        if (c.immediate)
            e.DestroyImmediate(dug);
        else
            e.Destroy(dug);
        runner->speed = -3;
        e.RunFrames(300);
        EXPECT_NEAR(mover->transform()->position().x, 20.3f, 0.05f);
        EXPECT_LT(mover->transform()->position().y, -0.5f);
    }
}

TEST_F(PhysicsTest, AFaceTouchedOnlyAtItsEndsStillHoldsWhatRestsOnIt) {
    // A plank with a post standing on each end: the middle of its top is open, and a box resting
    // there must stay on it whenever the posts come or go.
    struct Case {
        const char* name;
        bool onPlatform;   // plank and posts are children of one kinematic body
        bool postsLater;   // the posts are switched on once the box rests
        float plankWidth;
    } cases[] = {{"static, posts from the start", false, false, 4},
                 {"static, posts switched on", false, true, 4},
                 {"platform, posts from the start", true, false, 4},
                 {"platform, posts switched on", true, true, 4},
                 {"platform, wide plank, posts switched on", true, true, 12}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine e;
        Transform* holder = c.onPlatform ? PlatformBody(e) : nullptr;
        GameObject* plank = e.CreateGameObject("plank", holder);
        plank->transform()->SetPosition({0, -0.25f});
        plank->AddComponent<BoxCollider2D>()->SetSize({c.plankWidth, 0.5f});
        std::vector<GameObject*> posts;
        for (float side : {-1.f, 1.f}) {
            GameObject* post = e.CreateGameObject("post", holder);
            post->transform()->SetPosition({side * (c.plankWidth / 2 - 0.1f), 1.2f});
            post->AddComponent<BoxCollider2D>()->SetSize({0.2f, 2.4f});
            post->SetActive(!c.postsLater);
            posts.push_back(post);
        }
        GameObject* box = e.CreateGameObject("box");
        box->transform()->SetPosition({0, 0.5f});
        box->AddComponent<BoxCollider2D>()->SetSize({0.6f, 1});
        box->AddComponent<Rigidbody2D>()->SetFreezeRotation(true);
        e.RunFrames(30);
        ASSERT_NEAR(box->transform()->position().y, 0.5f, 0.02f) << "rests on the plank";
        for (GameObject* post : posts) post->SetActive(true);
        e.RunFrames(60);
        EXPECT_NEAR(box->transform()->position().y, 0.5f, 0.02f);
        for (GameObject* post : posts) post->SetActive(false);
        e.RunFrames(30);
        EXPECT_NEAR(box->transform()->position().y, 0.5f, 0.02f);
    }
}
