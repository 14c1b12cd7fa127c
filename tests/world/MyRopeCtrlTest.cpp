/*
 * Builds ropes out of a cell object and checks their shape, their joints and their behaviour under
 * load. The rope reads its settings when it is built, and the cells become children of the rope
 * object in order from the top, which is how the tests find them. Each hinge sits on the upper
 * cell and ties it to the one below, so the last cell's hinge is free to take a weight. Later
 * tests change the settings of a finished rope and apply them to its existing cells.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "support/TempDataFolder.h"
#include "world/MyRopeCtrl.h"

namespace {

// Holds the data folder and the engine, and builds ropes directly through CreateRope, without
// waiting for a step.
class MyRopeCtrlTest : public ::testing::Test {
protected:
    // A rope of `n` cells of `size` hanging from (0, 6), built from the shipped cell.
    MyRopeCtrl* Rope(int n, float size, int mode = 0) {
        qx::GameObject* go = engine.CreateGameObject("rope");
        go->transform()->SetPosition({0, 6, 0});
        auto* rope = go->AddComponent<MyRopeCtrl>();
        rope->cell = "objects/rope_cell";
        rope->cellAmount = n;
        rope->cellSize = size;
        rope->mode = mode;
        // All settings must be in place before this call, because the cells are made from them
        // here.
        rope->CreateRope();
        return rope;
    }
    // Returns the cells from the top down, index 0 being the one at the rope's own position. The
    // pointers are outdated once the rope is built again.
    std::vector<qx::GameObject*> Cells(MyRopeCtrl* rope) {
        std::vector<qx::GameObject*> out;
        for (qx::Transform* t : rope->transform()->Children()) out.push_back(t->gameObject());
        return out;
    }

    // Declared before the engine, so the folder is set up first and outlives it: members are
    // destroyed in reverse order.
    TempDataFolder data;
    qx::Engine engine;
};

} // namespace

TEST_F(MyRopeCtrlTest, BuildsAColumnOfCellsEachHingedToTheNext) {
    MyRopeCtrl* rope = Rope(4, 0.5f);
    std::vector<qx::GameObject*> cells = Cells(rope);
    ASSERT_EQ(cells.size(), 4u);
    for (size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(i);
        // Cells are spaced by their size below the rope: 0, -0.5, -1 and -1.5 for four cells of
        // 0.5.
        EXPECT_EQ(cells[i]->transform()->localPosition(), (qx::Vector3{0, -0.5f * static_cast<float>(i), 0}));
        auto* hinge = cells[i]->GetComponent<qx::HingeJoint2D>();
        ASSERT_NE(hinge, nullptr);
        auto* sr = cells[i]->GetComponent<qx::SpriteRenderer>();
        if (i + 1 < cells.size()) {
            EXPECT_EQ(hinge->connectedBody(), cells[i + 1]->GetComponent<qx::Rigidbody2D>());
            // The anchor is given in the lower cell's own space: 0.5 above it is exactly where
            // this cell sits, so the joint starts without strain.
            EXPECT_EQ(hinge->connectedAnchor(), (qx::Vector2{0, 0.5f})) << "the next cell's top is this cell";
            EXPECT_FALSE(hinge->autoConfigureConnectedAnchor());
        } else {
            EXPECT_EQ(hinge->connectedBody(), nullptr);
            EXPECT_TRUE(hinge->autoConfigureConnectedAnchor()) << "the far end is taken from where it is";
        }
        if (i == 0) {
            // In mode 0 the first cell does not fall, which is what holds up the rest.
            EXPECT_EQ(cells[i]->GetComponent<qx::Rigidbody2D>()->bodyType(), qx::RigidbodyType2D::Kinematic);
            EXPECT_EQ(sr->size, (qx::Vector2{0.2f, 0.2f})) << "the knot";
        } else {
            EXPECT_EQ(cells[i]->GetComponent<qx::Rigidbody2D>()->bodyType(), qx::RigidbodyType2D::Dynamic);
            EXPECT_EQ(sr->size, rope->cellSpriteSize);
            EXPECT_EQ(sr->color, rope->clr);
        }
    }
    // Built again, it replaces its cells; in another mode no end is special.
    rope->mode = 1;
    rope->cellAmount = 3;
    // The count is read without a step in between, so the old cells must be gone as soon as the
    // call returns; three new ones beside four old would make seven.
    rope->CreateRope();
    cells = Cells(rope);
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0]->GetComponent<qx::Rigidbody2D>()->bodyType(), qx::RigidbodyType2D::Dynamic);
    EXPECT_FALSE(cells[2]->GetComponent<qx::HingeJoint2D>()->autoConfigureConnectedAnchor());
    rope->cellAmount = 0;
    rope->CreateRope();
    EXPECT_EQ(Cells(rope).size(), 3u) << "no cells asked for: the rope stays";
}

TEST_F(MyRopeCtrlTest, AWeightTiedToTheRopeSwingsAndTheRopeHolds) {
    MyRopeCtrl* rope = Rope(5, 0.5f);
    std::vector<qx::GameObject*> cells = Cells(rope);
    qx::GameObject* weight = engine.CreateGameObject("weight");
    // The last of five cells hangs at 6 - 4 × 0.5 = 4, so 3.5 puts the weight one cell length
    // below it and the new joint starts at its proper length.
    weight->transform()->SetPosition({0, 6 - 2.5f, 0});
    weight->AddComponent<qx::CircleCollider2D>()->SetRadius(0.2f);
    auto* rb = weight->AddComponent<qx::Rigidbody2D>();
    // Uses the last cell's hinge, which the build left without a connected body.
    cells.back()->GetComponent<qx::HingeJoint2D>()->SetConnectedBody(rb);
    rb->SetVelocity({8, 0});
    // Starting far outside any real position lets the first step set both extremes.
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i < 240; ++i) {
        engine.RunFrames(1);
        for (size_t c = 0; c + 1 < cells.size(); ++c) {
            const float gap = qx::Vector3::Distance(cells[c]->transform()->position(), cells[c + 1]->transform()->position());
            // Checked at each of the 240 steps, not just at the end, so a link that stretches for
            // a moment and recovers still fails.
            ASSERT_NEAR(gap, 0.5f, 0.06f) << "step " << i << " link " << c;
        }
        ASSERT_NEAR(qx::Vector3::Distance(cells.back()->transform()->position(), weight->transform()->position()), 0.5f,
                    0.06f)
            << "step " << i;
        lo = std::min(lo, weight->transform()->position().x);
        hi = std::max(hi, weight->transform()->position().x);
    }
    // An exact comparison is possible because the top cell is kinematic and the swinging weight
    // cannot pull it.
    EXPECT_EQ(cells[0]->transform()->position(), (qx::Vector3{0, 6, 0})) << "the knot holds";
    EXPECT_GT(hi, 0.8f) << "swung out";
    EXPECT_LT(lo, -0.3f) << "and back past the middle";
}

TEST_F(MyRopeCtrlTest, LaysItsCellsOutEvenlyStripsThemAndRecoloursThem) {
    MyRopeCtrl* rope = Rope(5, 1);
    std::vector<qx::GameObject*> cells = Cells(rope);
    // Only the last cell is moved. UpdatePos then spreads the others evenly between the two ends:
    // from (0, 6) to (4, 2) in four parts, each cell goes one further right and one further down.
    cells.back()->transform()->SetPosition({4, 2, 0});
    rope->UpdatePos();
    for (size_t i = 0; i < cells.size(); ++i) {
        const qx::Vector3 p = cells[i]->transform()->position();
        EXPECT_NEAR(p.x, static_cast<float>(i), 1e-5f) << i;
        EXPECT_NEAR(p.y, 6 - static_cast<float>(i), 1e-5f) << i;
    }
    rope->clr = {1, 0, 0, 1};
    rope->cellSpriteSize = {0.3f, 2};
    rope->sprite = qx::Sprite::Create(nullptr, {0, 0, 1, 1}, {0.5f, 0.5f}, 1);
    // Changing the fields does nothing to the existing cells by itself; this call carries them
    // over.
    rope->OnValidate();
    for (size_t i = 0; i < cells.size(); ++i) {
        auto* sr = cells[i]->GetComponent<qx::SpriteRenderer>();
        EXPECT_EQ(sr->color, rope->clr) << i;
        EXPECT_EQ(sr->sprite, rope->sprite) << i;
        const qx::Vector2 knot{0.2f, 0.2f};
        // The knot takes the new colour and sprite like the others but keeps its own size.
        EXPECT_EQ(sr->size, i == 0 ? knot : rope->cellSpriteSize) << i;
    }
    // Removes the joints and bodies only. The cell objects stay, so the pointers collected earlier
    // can still be used below.
    rope->Clear();
    for (qx::GameObject* c : cells) {
        EXPECT_EQ(c->GetComponent<qx::HingeJoint2D>(), nullptr);
        EXPECT_EQ(c->GetComponent<qx::Rigidbody2D>(), nullptr);
    }
}
