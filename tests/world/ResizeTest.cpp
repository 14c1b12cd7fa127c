/*
 * Checks how level objects take on a size: SynchSRandBC fits a box collider and a sprite to it,
 * SpriteSize spreads it over a set of sprites, and ChangeFaceScaleScr scales a face to its block.
 * Objects come from templates or from Plain(), are sized by direct calls and are read back at
 * once, without running a frame. The order of setup therefore matters, since a component has to
 * find what it needs already in place. In SynchSRandBC, size keeps the map's value while timeSize
 * follows growth during play, which is what lets a restart undo it.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "support/TempDataFolder.h"
#include "world/ChangeFaceScaleScr.h"
#include "world/SpriteSize.h"
#include "world/SynchSRandBC.h"

namespace {
class ResizeTest : public ::testing::Test {
protected:
    // The clock is static and outlives the fixture, so it is reset before and after each test to
    // keep time from leaking between them.
    ResizeTest() { qx::Time::Reset(); }
    ~ResizeTest() override { qx::Time::Reset(); }
    TempDataFolder data;
    qx::Engine engine;

    // Has the sprite and the box but no sizer. Tests add the sizer themselves, after any component
    // that decides its mode, because the mode is read right after adding it.
    qx::GameObject* Plain(qx::Vector3 at = {}) {
        qx::GameObject* go = engine.CreateGameObject("plain");
        go->transform()->SetPosition(at);
        go->AddComponent<qx::SpriteRenderer>();
        go->AddComponent<qx::BoxCollider2D>();
        return go;
    }
};
} // namespace

TEST_F(ResizeTest, EachKindSizesItsBoxAndSpriteWithItsMargins) {
    struct Case {
        const char* tmpl;
        qx::Vector2 size;
        qx::Vector2 box, offset, sprite;
        float spriteScale; // of the sprite's object
        qx::Vector2 second; // the one-way platform's second box; (0, 0): none
    };
    // A 3 x 1 hazard loses 0.15 from each dimension of its box, but nothing from its sprite. The
    // conveyor of height 0.5 draws an 8 x 1 sprite at scale 0.5, which again covers 4 x 0.5. The
    // one-way platform splits its height of 2 into 1.2 and 0.8; the first box, raised by 0.4,
    // reaches from -0.2 to 1, the top edge of the sprite.
    const Case cases[] = {
        {"hazards/kill_block", {3, 1}, {2.85f, 0.85f}, {0, 0}, {3, 1}, 1, {}},
        {"objects/jumper", {2, 1}, {1.8f, 0.5f}, {0, -0.1f}, {2, 1}, 1, {}},
        {"objects/conveyor", {4, 0.5f}, {4, 0.5f}, {0, 0}, {8, 1}, 0.5f, {}},
        {"objects/conveyor", {4, 2}, {4, 2}, {0, 0}, {4, 2}, 1, {}},
        {"objects/one_way", {3, 2}, {3, 1.2f}, {0, 0.4f}, {3, 2}, 1, {3, 0.8f}},
        {"objects/gravity_area", {5, 3}, {5, 3}, {0, 0}, {5, 3}, 1, {}},
        {"objects/bumper", {2, 2}, {1, 1}, {0, 0}, {2, 2}, 1, {}},
    };
    for (const Case& c : cases) {
        qx::GameObject* go = engine.Instantiate(c.tmpl, qx::Vector3{0, 0, 0});
        ASSERT_NE(go, nullptr) << c.tmpl;
        auto* sizer = go->GetComponent<SynchSRandBC>();
        ASSERT_NE(sizer, nullptr) << c.tmpl;
        // Read before sizing, because a bumper keeps the box of its template while only its sprite
        // grows. Its row is compared with this value instead of the box in the table.
        const qx::Vector2 bumperBox = go->GetComponent<qx::BoxCollider2D>()->size();
        sizer->setSize(c.size.x, c.size.y, false);
        const auto* box = go->GetComponent<qx::BoxCollider2D>();
        const qx::Vector2 wantBox = std::string(c.tmpl) == "objects/bumper" ? bumperBox : c.box;
        EXPECT_NEAR(box->size().x, wantBox.x, 1e-5) << c.tmpl;
        EXPECT_NEAR(box->size().y, wantBox.y, 1e-5) << c.tmpl;
        EXPECT_NEAR(box->offset().x, c.offset.x, 1e-5) << c.tmpl;
        EXPECT_NEAR(box->offset().y, c.offset.y, 1e-5) << c.tmpl;
        qx::SpriteRenderer* sr = sizer->FindSprite();
        ASSERT_NE(sr, nullptr) << c.tmpl;
        EXPECT_EQ(sr->size, c.sprite) << c.tmpl;
        EXPECT_FLOAT_EQ(sr->transform()->localScale().x, c.spriteScale) << c.tmpl;
        if (c.second != qx::Vector2{}) {
            ASSERT_NE(sizer->secCold.get(), nullptr);
            EXPECT_NEAR(sizer->secCold->size().x, c.second.x, 1e-5);
            EXPECT_NEAR(sizer->secCold->size().y, c.second.y, 1e-5);
        }
        EXPECT_EQ(sizer->size, c.size) << "the size the map language reads: " << c.tmpl;
        engine.DestroyImmediate(go);
    }
}

TEST_F(ResizeTest, TheSizedBoxAndSpriteAreTheTemplatesElseTheFirstOnesThereWhenSized) {
    // Plain objects: the sizer looks up what it sizes each time it sizes.
    qx::GameObject* go = Plain();
    auto* first = go->GetComponent<qx::BoxCollider2D>();
    auto* second = go->AddComponent<qx::BoxCollider2D>();
    auto* sizer = go->AddComponent<SynchSRandBC>();
    sizer->setSize(3, 2, false);
    EXPECT_EQ(first->size(), (qx::Vector2{3, 2}));
    EXPECT_NE(second->size(), (qx::Vector2{3, 2})) << "only the first box is sized";
    // The box has to be gone at once, as no frame runs before the next setSize looks for it.
    engine.DestroyImmediate(first);
    sizer->setSize(4, 1, false);
    EXPECT_EQ(second->size(), (qx::Vector2{4, 1})) << "the next box, once the first is gone";
    EXPECT_EQ(sizer->FindBox(), second);

    // Without a sprite of its own, a child named "sr" is drawn at the size.
    qx::SpriteRenderer* own = go->GetComponent<qx::SpriteRenderer>();
    EXPECT_EQ(own->size, (qx::Vector2{4, 1}));
    qx::GameObject* child = engine.CreateGameObject("sr");
    child->transform()->SetParent(go->transform(), false);
    auto* childSprite = child->AddComponent<qx::SpriteRenderer>();
    sizer->setSize(2, 2, false);
    EXPECT_EQ(own->size, (qx::Vector2{2, 2}));
    EXPECT_NE(childSprite->size, (qx::Vector2{2, 2})) << "the object's own sprite comes first";
    engine.DestroyImmediate(own);
    sizer->setSize(5, 2, false);
    EXPECT_EQ(childSprite->size, (qx::Vector2{5, 2}));

    // What the template names wins over the object's own, and while it is there only.
    qx::GameObject* other = engine.CreateGameObject("other");
    auto* named = other->AddComponent<qx::BoxCollider2D>();
    auto* namedSprite = other->AddComponent<qx::SpriteRenderer>();
    sizer->bc = named;
    sizer->sr = namedSprite;
    sizer->setSize(6, 3, false);
    EXPECT_EQ(named->size(), (qx::Vector2{6, 3}));
    EXPECT_EQ(namedSprite->size, (qx::Vector2{6, 3}));
    // The object's own box and the child's sprite still have 5 x 2 from the previous call: named
    // targets replace them for sizing rather than being sized as well.
    EXPECT_EQ(second->size(), (qx::Vector2{5, 2}));
    EXPECT_EQ(childSprite->size, (qx::Vector2{5, 2}));
    // The sizer's references do not keep these components alive. Once they are destroyed, sizing
    // falls back to the object's box and the child's sprite.
    engine.DestroyImmediate(other);
    sizer->setSize(1, 3, false);
    EXPECT_EQ(second->size(), (qx::Vector2{1, 3}));
    EXPECT_EQ(childSprite->size, (qx::Vector2{1, 3}));
}

TEST_F(ResizeTest, TheKindIsFoundFromTheComponentsBesideItLaterOnesWinning) {
    struct Case {
        std::vector<const char*> components;
        int mode;
    };
    // Later means later in the sizer's own order of checks, not the order of adding: the fourth
    // row adds KillScr last and still gets GravityArea.
    const Case cases[] = {{{}, SynchSRandBC::Plain},
                          {{"KillScr"}, SynchSRandBC::Hazard},
                          {{"KillScr", "JumperScr"}, SynchSRandBC::Jumper},
                          {{"MyPartilesScr", "KillScr"}, SynchSRandBC::GravityArea},
                          {{"OneSidePlatformScr"}, SynchSRandBC::OneWay}};
    for (const Case& c : cases) {
        qx::GameObject* go = Plain();
        for (const char* name : c.components) ASSERT_NE(go->AddComponent(name), nullptr) << name;
        auto* sizer = go->AddComponent<SynchSRandBC>();
        EXPECT_EQ(sizer->mode, c.mode);
    }
}

TEST_F(ResizeTest, GrowingEdgeByEdgeMovesTheEdgesAndKeepsTheMapSize) {
    qx::GameObject* go = Plain({4, 2, 3});
    auto* sizer = go->AddComponent<SynchSRandBC>();
    sizer->setSize(2, 1, false);
    // The first pair grows the left and right edges, the second the vertical ones. The box spans x
    // from 3 to 5; adding 1 on the right makes it 3 to 6, so the centre moves to 4.5. The move
    // also sets z to 0.
    sizer->AddToSize({0, 1}, {0, 0}, true);
    EXPECT_EQ(sizer->timeSize, (qx::Vector2{3, 1}));
    EXPECT_EQ(go->GetComponent<qx::SpriteRenderer>()->size, (qx::Vector2{3, 1}));
    EXPECT_EQ(go->transform()->position(), (qx::Vector3{4.5f, 2, 0})) << "the left edge stays";
    EXPECT_EQ(sizer->size, (qx::Vector2{2, 1}));
    // The left edge goes from 3 to 2.5 and the right one stays at 6, which puts the centre at
    // 4.25. Growing by 1 at both vertical edges leaves y alone.
    sizer->AddToSize({0.5f, 0}, {1, 1}, true);
    EXPECT_EQ(sizer->timeSize, (qx::Vector2{3.5f, 3}));
    EXPECT_EQ(go->transform()->position(), (qx::Vector3{4.25f, 2, 0}));

    // Shrunk past nothing: stops at 0 and the object stays where it is.
    sizer->AddToSize({-3, -3}, {0, 0}, true);
    EXPECT_EQ(sizer->timeSize, (qx::Vector2{0, 3}));
    EXPECT_EQ(go->transform()->position(), (qx::Vector3{4.25f, 2, 0}));

    // A restart puts the map's size back where the object started.
    sizer->startPos = {4, 2, 3};
    sizer->RefreshSize();
    EXPECT_EQ(sizer->timeSize, (qx::Vector2{2, 1}));
    EXPECT_EQ(go->GetComponent<qx::BoxCollider2D>()->size(), (qx::Vector2{2, 1}));
    // z is 3 again: it comes from startPos, not from the position that growing had flattened to 0.
    EXPECT_EQ(go->transform()->localPosition(), (qx::Vector3{4, 2, 3}));
}

TEST_F(ResizeTest, SizingBeforeTheKindIsKnownGivesAHazardItsMargin) {
    for (bool hazard : {false, true}) {
        qx::GameObject* go = Plain();
        auto* sizer = go->AddComponent<SynchSRandBC>();
        // The mode is Plain in both passes and KillScr arrives after the sizer, so SetSize2 cannot
        // rely on the stored mode for the margin. With KillScr, 2 x 3 gives a box of 1.85 x 2.85.
        sizer->mode = SynchSRandBC::Plain;
        if (hazard) go->AddComponent("KillScr");
        sizer->SetSize2(2, 3);
        const float m = hazard ? 0.15f : 0;
        EXPECT_NEAR(go->GetComponent<qx::BoxCollider2D>()->size().x, 2 - m, 1e-5);
        EXPECT_NEAR(go->GetComponent<qx::BoxCollider2D>()->size().y, 3 - m, 1e-5);
        EXPECT_EQ(go->GetComponent<qx::SpriteRenderer>()->size, (qx::Vector2{2, 3}));
    }
}

TEST_F(ResizeTest, AuthoringSnapsHalfSizesOffTheGridByAQuarter) {
    // A side of 1.5 has a half size of 0.75, a quarter off the half-unit grid, and gets an offset
    // of 0.25. Sides of 1, 2 and 3 need none, and 1.25 gets none either.
    const std::pair<qx::Vector2, qx::Vector2> cases[] = {
        {{1, 2}, {0, 0}}, {{1.5f, 2}, {0.25f, 0}}, {{3, 2.5f}, {0, 0.25f}}, {{1.25f, 0.5f}, {0, 0.25f}}};
    for (auto [size, offset] : cases) {
        qx::GameObject* go = Plain({1.3f, 2.7f, 0});
        auto* sizer = go->AddComponent<SynchSRandBC>();
        sizer->size = size;
        sizer->OnValidate();
        EXPECT_EQ(sizer->cord_d, offset);
        // Uses the cord_d that OnValidate has just derived from size, so the order matters. The
        // position goes down to a half unit, not to the nearest one, before the offset is added:
        // 1.3 becomes 1 and 2.7 becomes 2.5.
        sizer->ChangeCord();
        EXPECT_NEAR(go->transform()->position().x, 1 + offset.x, 1e-5);
        EXPECT_NEAR(go->transform()->position().y, 2.5f + offset.y, 1e-5);
    }
}

TEST_F(ResizeTest, SpriteSetsCoverTheSizeWhateverTheScaleAndSpanALine) {
    qx::GameObject* go = engine.CreateGameObject("sprites");
    go->AddComponent<qx::SpriteRenderer>();
    qx::GameObject* child = engine.CreateGameObject("child", go->transform());
    child->AddComponent<qx::SpriteRenderer>();
    go->transform()->SetLocalScale({2, 0.5f, 1});
    auto* sizes = go->AddComponent<SpriteSize>();
    sizes->Init();
    ASSERT_EQ(sizes->srs.size(), 2u);
    sizes->SetSize(4, 3);
    // Sizes are divided by the scale so that the drawn area stays 4 x 3: 4 / 2 = 2 and 3 / 0.5 =
    // 6. The child inherits the scale and gets the same values.
    for (auto& sr : sizes->srs) EXPECT_EQ(sr->size, (qx::Vector2{2, 6}));

    qx::GameObject* line = engine.CreateGameObject("segment");
    qx::GameObject* piece = engine.CreateGameObject("piece", line->transform());
    piece->AddComponent<qx::SpriteRenderer>();
    auto* seg = line->AddComponent<SpriteSize>();
    seg->size = {0.1f, 0.1f};
    // The length of 2 is extended by the 0.1 of size.x and centred on the midpoint, so the piece
    // runs from -0.05 to 2.05 and overlaps both ends.
    seg->SetFromTo({0, 0}, {2, 0});
    EXPECT_EQ(piece->GetComponent<qx::SpriteRenderer>()->size, (qx::Vector2{2.1f, 0.1f}));
    EXPECT_EQ(piece->transform()->localPosition(), (qx::Vector3{1, 0, 0}));
}

TEST_F(ResizeTest, AFaceTakesTheSmallerSideOfItsBlock) {
    qx::GameObject* block = engine.CreateGameObject("block");
    // The size is set before the face is added, since the face's scale is checked without a frame
    // in between. The smaller side, 1.5, goes to both x and y, which keeps the face undistorted.
    block->AddComponent<qx::SpriteRenderer>()->size = {3, 1.5f};
    qx::GameObject* face = engine.CreateGameObject("face", block->transform());
    face->AddComponent<ChangeFaceScaleScr>();
    EXPECT_EQ(face->transform()->localScale(), (qx::Vector3{1.5f, 1.5f, 1}));
}
