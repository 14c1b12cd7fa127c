#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/ui/Canvas.h"

namespace {

using qx::Canvas;
using qx::GameObject;

std::vector<std::string> Names(const std::vector<Canvas*>& cs) {
    std::vector<std::string> out;
    for (Canvas* c : cs) out.push_back(c->gameObject()->name);
    return out;
}

struct CanvasOrderTest : ::testing::Test {
    qx::Engine engine;
    Canvas* Make(const std::string& name, int order, GameObject* parent = nullptr) {
        GameObject* go = engine.CreateGameObject(name, parent ? parent->transform() : nullptr);
        auto* c = go->AddComponent<Canvas>();
        c->sortingOrder = order;
        return c;
    }
};

// Lowest sorting order first; equal orders keep hierarchy order (depth first, a parent before its
// children); canvases inside canvases are only groups of them.
TEST_F(CanvasOrderTest, RootsComeBySortingOrderThenHierarchy) {
    Canvas* b = Make("b", 0);
    Make("a", -1);
    GameObject* holder = engine.CreateGameObject("holder");
    Make("deep", 0, holder);
    Make("nested", -5, b->gameObject());
    Make("c", 0);
    EXPECT_EQ(Names(Canvas::RootsInDrawOrder()), (std::vector<std::string>{"a", "b", "deep", "c"}));

    // Moving objects in the hierarchy moves their canvases among equals.
    holder->transform()->SetAsFirstSibling();
    EXPECT_EQ(Names(Canvas::RootsInDrawOrder()), (std::vector<std::string>{"a", "deep", "b", "c"}));
    b->gameObject()->transform()->SetParent(holder->transform());
    EXPECT_EQ(Names(Canvas::RootsInDrawOrder()), (std::vector<std::string>{"a", "deep", "b", "c"}));
    engine.Find("deep")->transform()->SetAsLastSibling();
    EXPECT_EQ(Names(Canvas::RootsInDrawOrder()), (std::vector<std::string>{"a", "b", "deep", "c"}));
}

// Only canvases that are switched on, on active objects still in the scene, are listed, and a
// canvas that wakes late (its object made active later) joins.
TEST_F(CanvasOrderTest, OnlyLiveActiveEnabledCanvasesAreListed) {
    Canvas* off = Make("off", 0);
    Canvas* hidden = Make("hidden", 1);
    Canvas* gone = Make("gone", 2);
    GameObject* sleeper = engine.CreateGameObject("sleeper");
    sleeper->SetActive(false);
    GameObject* late = engine.CreateGameObject("late", sleeper->transform());
    late->AddComponent<Canvas>()->sortingOrder = 3;
    Make("kept", 4);
    off->SetEnabled(false);
    hidden->gameObject()->SetActive(false);
    engine.DestroyImmediate(gone->gameObject());
    EXPECT_EQ(Names(Canvas::RootsInDrawOrder()), (std::vector<std::string>{"kept"}));

    off->SetEnabled(true);
    sleeper->SetActive(true);
    EXPECT_EQ(Names(Canvas::RootsInDrawOrder()), (std::vector<std::string>{"off", "late", "kept"}));

    // Destroyed at the end of the frame: listed no more once the frame is over.
    qx::Destroy(off->gameObject());
    engine.Step();
    EXPECT_EQ(Names(Canvas::RootsInDrawOrder()), (std::vector<std::string>{"late", "kept"}));
}

} // namespace
