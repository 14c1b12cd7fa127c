// The story props: the bouncing bed, the random decoration filler, the sprite mirror, the tap that
// takes something away and the area that runs the hero off to the right.
#include <gtest/gtest.h>

#include "gameplay/HeroMoveScr.h"
#include "gameplay/HeroScr.h"
#include "gameplay/PlayerGOscr.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/input/WorldPointer.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Sprites.h"
#include "platform/render/SpriteRenderer.h"
#include "story/JumpOnBedScr.h"
#include "story/RandomSpriteInCube.h"
#include "support/PointerStage.h"
#include "story/StoryRig.h"

namespace {
class StoryPropsTest : public StoryRig {
protected:
    // A renderer drawing a sliced w × h rectangle.
    qx::SpriteRenderer* Sized(qx::GameObject* go, float w, float h) {
        auto* sr = go->AddComponent<qx::SpriteRenderer>();
        sr->sprite = qx::Sprites::Get("square");
        sr->drawMode = qx::SpriteDrawMode::Sliced;
        sr->size = {w, h};
        return sr;
    }
};
} // namespace

TEST_F(StoryPropsTest, BedThrowsUpOnlyWhatFallsOntoIt) {
    struct Case {
        const char* what;
        qx::Vector2 velocity;
        bool trigger, body;
        float after;  // vertical speed after the touch
    };
    const Case cases[] = {
        {"falling body", {3, -5}, false, true, 10},
        {"just falling enough", {0, -0.1f}, false, true, 10},
        {"slower than a tenth", {0, -0.05f}, false, true, -0.05f},
        {"rising", {0, 2}, false, true, 2},
        {"a trigger area", {0, -5}, true, true, -5},
    };
    auto* bed = Object("bed")->AddComponent<JumpOnBedScr>();
    for (const Case& c : cases) {
        qx::GameObject* go = Object(c.what);
        auto* body = go->AddComponent<qx::Rigidbody2D>();
        body->SetGravityScale(0);
        auto* box = go->AddComponent<qx::BoxCollider2D>();
        box->SetIsTrigger(c.trigger);
        body->SetVelocity(c.velocity);
        bed->OnTriggerEnter2D(box);
        EXPECT_NEAR(body->velocity().y, c.after, 1e-5) << c.what;
        EXPECT_NEAR(body->velocity().x, c.velocity.x, 1e-5) << c.what << ": keeps its run";
    }
    // A collider without a body of its own is left alone.
    qx::GameObject* still = Object("still");
    bed->OnTriggerEnter2D(still->AddComponent<qx::BoxCollider2D>());
}

TEST_F(StoryPropsTest, FillerTriesEveryCellOfItsParentAndPlacesPiecesOnTheGrid) {
    qx::GameObject* piece = Object("leaf");
    Sized(piece, 1, 1);
    piece->SetActive(false);
    struct Case {
        float p;
        int placed;
    };
    // 10 × 10 at dx 2: five columns of five cells.
    const Case cases[] = {{1, 25}, {0, 0}};
    for (const Case& c : cases) {
        qx::GameObject* wall = Object("wall");
        Sized(wall, 10, 10);
        qx::GameObject* go = engine.CreateGameObject("filler", wall->transform());
        go->SetActive(false);
        auto* filler = go->AddComponent<RandomSpriteInCube>();
        filler->goList = {piece};
        filler->p = c.p;
        go->SetActive(true);
        std::vector<qx::Vector3> placed;
        for (qx::Transform* t : wall->transform()->Children())
            if (t->gameObject()->name != "filler") placed.push_back(t->localPosition());
        ASSERT_EQ(static_cast<int>(placed.size()), c.placed) << c.p;
        if (placed.empty()) continue;
        // cell (a, j) at (a + 1/2 - 5, j + 1/2 - 5)
        EXPECT_EQ(placed.front(), (qx::Vector3{-4.5f, -4.5f, 0}));
        EXPECT_EQ(placed.back(), (qx::Vector3{-0.5f, -0.5f, 0}));
    }
    EXPECT_EQ(RandomSpriteInCube::CellsAcross(10, 2), 5);
    EXPECT_EQ(RandomSpriteInCube::CellsAcross(9, 2), 5);  // a part cell counts
    EXPECT_EQ(RandomSpriteInCube::CellsAcross(10, 0), 0);
}

TEST_F(StoryPropsTest, MirrorKeepsCopyingTheOtherSprite) {
    auto* source = Object("source")->AddComponent<qx::SpriteRenderer>();
    source->sprite = qx::Sprites::Get("square");
    qx::GameObject* go = Object("mirror");
    go->SetActive(false);
    auto* own = go->AddComponent<qx::SpriteRenderer>();
    go->AddComponent<CopySpriteToMe>()->targetSr = source;
    go->SetActive(true);
    engine.RunFrames(15);
    EXPECT_EQ(own->sprite, nullptr) << "the first look is after 0.35 s";
    engine.RunFrames(10);
    EXPECT_EQ(own->sprite, source->sprite);
    source->sprite = qx::Sprites::Get("block_round");
    engine.RunFrames(22);
    EXPECT_EQ(own->sprite, source->sprite);
}

TEST_F(StoryPropsTest, TappingTheObjectTakesTheOtherAway) {
    PointerStage stage(engine);
    qx::GameObject* curtain = Object("curtain");
    qx::GameObject* go = Object("tapMe", {1, 1, 0});
    go->AddComponent<qx::BoxCollider2D>();
    go->AddComponent<OnTapScr>()->go = curtain;
    engine.RunFrames(1);
    const qx::Vector2 miss = PointerStage::ScreenAt(-3, -3), hit = PointerStage::ScreenAt(1, 1);
    qx::Input::FeedMouseMove(miss);
    qx::Input::FeedMouseButton(0, true);
    engine.RunFrames(1);
    qx::Input::FeedMouseButton(0, false);
    engine.RunFrames(1);
    EXPECT_TRUE(curtain->activeSelf()) << "a tap elsewhere";
    qx::Input::FeedMouseMove(hit);
    qx::Input::FeedMouseButton(0, true);
    engine.RunFrames(1);
    EXPECT_FALSE(curtain->activeSelf());
}

TEST_F(StoryPropsTest, HeroSteppingInRunsRightWithoutItsControls) {
    Object("floor", {0, -1, 0})->AddComponent<qx::BoxCollider2D>()->SetSize({40, 1});
    PlayerGOscr* p = Hero(0, 0);
    ASSERT_NE(p, nullptr);
    p->hms->SetGravityScale(1);
    engine.RunFrames(30);
    const float x0 = p->hms->transform()->position().x;
    auto* area = Object("runOff")->AddComponent<BlockAndGoScr>();
    qx::GameObject* crate = Object("crate");
    area->OnTriggerEnter2D(crate->AddComponent<qx::BoxCollider2D>());
    EXPECT_FALSE(p->hms->blocked) << "only the hero";
    area->OnTriggerEnter2D(p->hs->GetComponent<qx::Collider2D>());
    EXPECT_TRUE(p->hms->blocked);
    engine.RunFrames(20);
    EXPECT_GT(p->hms->transform()->position().x, x0 + 1);
}
