/*
 * Checks that Create repeats the row's first child along a fixed offset and drops the other
 * children. Every case rebuilds the children under one shared component, sets its fields and calls
 * Create, then compares the number, positions and sorting orders.
 */
#include "foundation/CreateInLineScr.h"

#include <gtest/gtest.h>

#include <vector>

#include "Printers.h"
#include "platform/Engine.h"
#include "platform/render/SpriteRenderer.h"

using qx::Vector3;

namespace {

class CreateInLineScrTest : public ::testing::Test {
protected:
    qx::Engine engine;
    qx::GameObject* row = engine.CreateGameObject("row");
    CreateInLineScr* line = row->AddComponent<CreateInLineScr>();

    // Adds a leftover second child behind the model. With a count of 1, Create must remove it to
    // end with one child.
    qx::GameObject* Model(bool sprite, int order) {
        auto* m = engine.CreateGameObject("plank", row->transform());
        if (sprite) m->AddComponent<qx::SpriteRenderer>()->sortingOrder = order;
        engine.CreateGameObject("old copy", row->transform());
        return m;
    }
};

} // namespace

TEST_F(CreateInLineScrTest, LaysCopiesOutEachBehindTheOneBefore) {
    struct Case {
        int count;
        bool sprite;
        bool autoLayer;
        std::vector<int> orders; // of every child, the model first
    };
    const Case cases[] = {
        {1, true, true, {10}},
        {4, true, true, {10, 9, 8, 7}},
        {3, true, false, {10, 10, 10}},
        {3, false, true, {}},
    };
    for (const Case& c : cases) {
        // The loop runs over a copy of the child list, because destroying a child changes the
        // original.
        for (auto* t : std::vector<qx::Transform*>(row->transform()->Children()))
            engine.DestroyImmediate(t->gameObject());
        qx::GameObject* model = Model(c.sprite, 10);
        line->count = c.count;
        line->delta = {1.5f, -0.5f, 0};
        line->autoLayer = c.autoLayer;
        line->Create();
        ASSERT_EQ(row->transform()->childCount(), c.count) << c.count;
        EXPECT_EQ(row->transform()->GetChild(0)->gameObject(), model);
        for (int i = 0; i < c.count; ++i) {
            qx::Transform* t = row->transform()->GetChild(i);
            EXPECT_EQ(t->localPosition(), (Vector3{1.5f * i, -0.5f * i, 0})) << i;
            if (c.sprite) {
                EXPECT_EQ(t->gameObject()->GetComponent<qx::SpriteRenderer>()->sortingOrder, c.orders[i])
                    << i;
            }
        }
        // firstLayer ends at the last child's order: four from 10 give 7. The spriteless row
        // expects 0 although the row before it left 10.
        EXPECT_EQ(line->firstLayer, c.sprite ? c.orders.back() : 0);
    }
}
