// Trees as deep as a level can make them, and sibling order under constant-time removal.
#include "EngineFixture.h"

#include <nlohmann/json.hpp>

using namespace qx;
using Strings = std::vector<std::string>;

namespace {
// One call frame per level at this depth would overflow a usual thread stack, so a recursive walk
// shows up as a crash.
constexpr int kDepth = 200000;

Strings Names(const std::vector<Transform*>& list) {
    Strings out;
    for (Transform* t : list) out.push_back(t->gameObject()->name);
    return out;
}

// The number of levels below `t`, following first children.
int DepthBelow(Transform* t) {
    int n = 0;
    for (; t->childCount() > 0; t = t->GetChild(0)) ++n;
    return n;
}
} // namespace

TEST_F(EngineTest, RemovingChildrenKeepsTheOrderOfTheRest) {
    GameObject* p = engine.CreateGameObject("p");
    std::vector<GameObject*> kids;
    // Each child is named after its index, so the lists of names below show directly who moved.
    for (int i = 0; i < 8; ++i) kids.push_back(engine.CreateGameObject(std::to_string(i), p->transform()));
    GameObject* other = engine.CreateGameObject("other");
    kids[2]->transform()->SetParent(other->transform());
    kids[5]->transform()->SetParent(other->transform());
    engine.DestroyImmediate(kids[7]);  // the last one
    // Two children moved away and one was destroyed, which leaves five of eight. The survivors
    // must close the gaps without changing order, and their indices must match their new places.
    EXPECT_EQ(p->transform()->childCount(), 5);
    EXPECT_EQ(Names(p->transform()->Children()), (Strings{"0", "1", "3", "4", "6"}));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(p->transform()->GetChild(i)->GetSiblingIndex(), i);
    // From 0 1 3 4 6, moving 6 to the front gives 6 0 1 3 4. Index 3 is counted after 0 is taken
    // out, which gives 6 1 3 0 4; a new child goes last.
    kids[6]->transform()->SetAsFirstSibling();
    kids[0]->transform()->SetSiblingIndex(3);
    engine.CreateGameObject("new", p->transform());
    EXPECT_EQ(Names(p->transform()->Children()), (Strings{"6", "1", "3", "0", "4", "new"}));
    EXPECT_EQ(kids[4]->transform()->GetSiblingIndex(), 4);
    EXPECT_EQ(Names(other->transform()->Children()), (Strings{"2", "5"}));

    // The same for the scene's roots.
    kids[1]->transform()->SetParent(nullptr);
    // Detached objects join the end of the roots: p, other, 1, 3. Moving p under other then
    // removes the first root, and the rest shift down by one.
    kids[3]->transform()->SetParent(nullptr);
    p->transform()->SetParent(other->transform());
    EXPECT_EQ(Names(engine.Roots()), (Strings{"other", "1", "3"}));
    EXPECT_EQ(kids[3]->transform()->GetSiblingIndex(), 2);
    kids[3]->transform()->SetAsFirstSibling();
    EXPECT_EQ(Names(engine.Roots()), (Strings{"3", "other", "1"}));
    EXPECT_EQ(other->transform()->GetSiblingIndex(), 1);
}

TEST_F(EngineTest, ADeepChainIsWalkedCopiedAndDestroyedWithoutRecursion) {
    GameObject* top = engine.CreateGameObject("top");
    Transform* t = top->transform();
    // Starts at 1 because top is the first level, so the chain has kDepth objects in total.
    for (int i = 1; i < kDepth; ++i) {
        t = engine.CreateGameObject(std::string("n").append(std::to_string(i)), t)->transform();
        t->SetLocalPosition({1, 0, 0});
    }
    GameObject* bottom = t->gameObject();
    auto* speaker = bottom->AddComponent<Speaker>();
    top->transform()->SetLocalPosition({5, 0, 0});

    // Each of the 199999 objects below top adds 1 to its offset of 5, giving 200004, which a float
    // holds exactly.
    EXPECT_FLOAT_EQ(bottom->transform()->position().x, 5.f + (kDepth - 1));
    EXPECT_EQ(top->GetComponentInChildren<Speaker>(), speaker);
    EXPECT_EQ(engine.FindObjectsOfType<Speaker>().size(), 1u);
    EXPECT_EQ(top->transform()->FindInSubtree(bottom->name), bottom->transform());
    // Switching off the top must reach the bottom object, and the component search then skips it
    // as inactive.
    top->SetActive(false);
    EXPECT_FALSE(bottom->activeInHierarchy());
    EXPECT_EQ(top->GetComponentInChildren<Speaker>(), nullptr);
    top->SetActive(true);
    EXPECT_TRUE(bottom->activeInHierarchy());

    GameObject* copy = engine.Instantiate(top);
    // DepthBelow counts steps and not objects, hence one less than the chain's length.
    EXPECT_EQ(DepthBelow(copy->transform()), kDepth - 1);
    EXPECT_NE(copy->GetComponentInChildren<Speaker>(), nullptr);
    EXPECT_EQ(engine.ObjectCount(), 2u * kDepth);

    // The handle must turn empty once its component is destroyed, even though the copy's Speaker
    // lives on.
    Ref<Speaker> handle = speaker;
    engine.DestroyImmediate(top);
    EXPECT_FALSE(handle);
    EXPECT_EQ(engine.ObjectCount(), static_cast<size_t>(kDepth));
    // A frame must still run with the original gone and the deep copy in place.
    engine.Step();
}

TEST_F(EngineTest, DeeplyNestedContentIsBuiltWithoutRecursion) {
    // As a content file would hold it: parsed from text, one child per level.
    std::string text;
    // Each round opens an object and its children array, and the matching "]}" comes later. The
    // leaf sits inside kDepth wrappers, so here the depth below the root is kDepth itself.
    for (int i = 0; i < kDepth; ++i) text += R"({"name":"n","children":[)";
    text += R"({"name":"leaf","components":[{"type":"Recorder","counter":3}]})";
    for (int i = 0; i < kDepth; ++i) text += "]}";
    const auto node = nlohmann::json::parse(text);
    GameObject* root = engine.InstantiateJson(node, "deep.json");
    EXPECT_EQ(DepthBelow(root->transform()), kDepth);
    auto* leaf = root->GetComponentInChildren<Recorder>();
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(leaf->counter, 3);
    EXPECT_EQ(leaf->gameObject()->name, "leaf");
    // No frame has run yet, so Start is absent from the trace.
    EXPECT_EQ(TraceOf("leaf."), (Strings{"leaf.Awake", "leaf.OnEnable"}));
}
