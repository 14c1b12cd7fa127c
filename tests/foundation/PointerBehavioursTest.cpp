// The pointer-driven scene behaviours (drag in a range, tap switch, pressable sprite) and the world
// texts (height band, mirrored text).
#include <gtest/gtest.h>

#include "foundation/DoSmthOnScr.h"
#include "foundation/MyDisaperRangeScr.h"
#include "foundation/MyMoveTrByMouseScr.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Text.h"
#include "support/PointerStage.h"

namespace {

// Counts how often it is enabled and what relays it received.
class EnableCounter : public qx::Component, public DoSmthOnScr {
public:
    // Adding the component to an active object already counts as one, so tests start from 1.
    int enables = 0;
    // Ids in order of arrival, so a test can check both how many relays came and what they
    // carried.
    std::vector<int> done;
    void OnEnable() override { ++enables; }
    void doThis(int id) override { done.push_back(id); }
    void undoThis(int) override {}
};

} // namespace

QX_COMPONENT(EnableCounter) {}

namespace {

class PointerBehavioursTest : public ::testing::Test {
protected:
    PointerBehavioursTest() { qx::Log::SetQuiet(true); }

    // Returns the object inactive, so the caller can add its behaviour and set the fields before
    // activating it. The collider is 1 by 1: a finger at (0, 0) hits an object at the origin, one
    // at (3, 3) misses it.
    qx::GameObject* Pressable(const char* name) {
        qx::GameObject* go = engine.CreateGameObject(name);
        go->SetActive(false);
        go->AddComponent<qx::BoxCollider2D>()->SetSize({1, 1});
        go->AddComponent<qx::SpriteRenderer>();
        return go;
    }
    // Takes world coordinates and turns them into screen ones. The touch id is the same each time,
    // so repeated calls with down set are one finger moving, and the step lets the behaviours see
    // each change.
    void Finger(float x, float y, bool down) {
        qx::Input::FeedTouch(1, PointerStage::ScreenAt(x, y), down);
        engine.Step();
    }
    // Press and release need a step each, so a tap takes two frames.
    void Tap(float x, float y) {
        Finger(x, y, true);
        Finger(x, y, false);
    }

    // Must come before the stage, which is built on the engine and has to be destroyed first.
    qx::Engine engine;
    PointerStage stage{engine};
};

} // namespace

TEST_F(PointerBehavioursTest, DragFollowsTheFingerInsideItsRanges) {
    struct Case {
        qx::Vector2 rangeX, rangeY;
        std::vector<qx::Vector2> fingerPath;  // after the press at (0, 0)
        std::vector<qx::Vector2> want;
    };
    // Ends of 0 and 0 lock an axis, while equal ends other than 0 pin it to that value. In the
    // first row the finger at (3, 2) gives (2, 0): x is clamped to 2 and y is locked.
    const Case cases[] = {
        // Only horizontally, never past -2 … 2.
        {{-2, 2}, {0, 0}, {{1, 1}, {3, 2}, {-4, 0}}, {{1, 0}, {2, 0}, {-2, 0}}},
        // Equal ends: snaps to 3 on the first drag and stays.
        {{3, 3}, {0, 0}, {{1, 0}, {-2, 0}}, {{3, 0}, {3, 0}}},
        // Open in y between -1 and 0.5 (ends given either way round).
        {{0, 0}, {0.5f, -1}, {{1, 0.25f}, {0, 2}, {0, -3}}, {{0, 0.25f}, {0, 0.5f}, {0, -1}}},
    };
    for (const Case& c : cases) {
        qx::GameObject* go = Pressable("handle");
        go->transform()->SetPosition({0, 0, 2});
        auto* m = go->AddComponent<MyMoveTrByMouseScr>();
        m->minMaxX = c.rangeX;
        m->minMaxY = c.rangeY;
        go->SetActive(true);
        engine.Step();
        Finger(0, 0, true);
        // The finger often lies outside the collider here, for example at -2 while the handle is
        // pinned at 3; the drag must go on until release.
        for (size_t k = 0; k < c.fingerPath.size(); ++k) {
            Finger(c.fingerPath[k].x, c.fingerPath[k].y, true);
            const qx::Vector3 p = go->transform()->localPosition();
            EXPECT_NEAR(p.x, c.want[k].x, 1e-3f) << k;
            EXPECT_NEAR(p.y, c.want[k].y, 1e-3f) << k;
            // Depth is not part of the drag and has to keep its starting value of 2.
            EXPECT_FLOAT_EQ(p.z, 2);
        }
        // Lifts the finger before the object goes, so the next row begins with a new press.
        Finger(0, 0, false);
        engine.DestroyImmediate(go);
    }
}

TEST_F(PointerBehavioursTest, TapSwitchActsByModeAndWaitsOutItsCooldown) {
    qx::GameObject* stuff = engine.CreateGameObject("stuff");
    auto* counter = stuff->AddComponent<EnableCounter>();
    qx::GameObject* go = Pressable("switch");
    auto* s = go->AddComponent<SetOnMouseDownScr>();
    s->stuff = stuff;
    // Mode 2 switches the object off and on again, mode 1 switches it off and mode 0 switches it
    // on.
    s->mode = 2;
    s->cd = 0.5f;
    go->SetActive(true);
    engine.Step();
    Tap(0, 0);
    EXPECT_EQ(counter->enables, 2);  // restarted: its enable-time behaviour ran again
    EXPECT_TRUE(stuff->activeSelf());
    Tap(0, 0);  // within the cooldown
    EXPECT_EQ(counter->enables, 2);
    // 30 frames are the 0.5 s cooldown, and the frames used by the taps come on top, so the next
    // tap falls after its end.
    engine.RunFrames(30);
    Tap(0, 0);
    EXPECT_EQ(counter->enables, 3);

    s->mode = 1;
    engine.RunFrames(30);
    Tap(0, 0);
    EXPECT_FALSE(stuff->activeSelf());
    s->mode = 0;
    s->cd = 0;  // no cooldown: acts once for the rest of its life
    // Lets the cooldown begun by the previous tap run out, so the coming tap is the single one
    // that acts with cd at 0.
    engine.RunFrames(30);
    Tap(0, 0);
    EXPECT_TRUE(stuff->activeSelf());
    // Mode 1 would switch the object off, so finding it still active shows that the tap was
    // ignored even after 2 s.
    s->mode = 1;
    engine.RunFrames(120);
    Tap(0, 0);
    EXPECT_TRUE(stuff->activeSelf());
    Tap(3, 3);  // missing it changes nothing either
    EXPECT_TRUE(stuff->activeSelf());
}

TEST_F(PointerBehavioursTest, PressableSpriteGreysGrowsAndClicksOnlyWhenReleasedOverIt) {
    qx::GameObject* relay = engine.CreateGameObject("relay");
    auto* target = relay->AddComponent<EnableCounter>();
    qx::GameObject* go = Pressable("like");
    // Uneven scale shows that growth multiplies the original by 1.1 on both axes, (2, 1) to (2.2,
    // 1.1), and that release restores it rather than setting 1.
    go->transform()->SetLocalScale({2, 1, 1});
    auto* b = go->AddComponent<LikeButtonScr>();
    b->changeColor = b->changeScale = true;
    b->ds = DoSmthRef(target);
    go->SetActive(true);
    engine.Step();
    auto* sr = go->GetComponent<qx::SpriteRenderer>();
    Finger(0, 0, true);
    EXPECT_EQ(sr->color, (qx::Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_NEAR(go->transform()->localScale().x, 2.2f, 1e-5f);
    EXPECT_NEAR(go->transform()->localScale().y, 1.1f, 1e-5f);
    Finger(0, 0, false);
    EXPECT_EQ(sr->color, qx::Color::white());
    EXPECT_EQ(go->transform()->localScale(), (qx::Vector3{2, 1, 1}));
    EXPECT_EQ(target->done, (std::vector<int>{0}));
    // Pressed, then lifted away: back to normal, no click.
    Finger(0, 0, true);
    // The finger leaves while still down, and (4, 4) is well clear of the sprite, which is 2 units
    // wide.
    Finger(4, 4, true);
    Finger(4, 4, false);
    EXPECT_EQ(sr->color, qx::Color::white());
    EXPECT_EQ(go->transform()->localScale(), (qx::Vector3{2, 1, 1}));
    EXPECT_EQ(target->done.size(), 1u);
}

TEST_F(PointerBehavioursTest, HeightBandTextIsVisibleStrictlyInside) {
    qx::GameObject* go = engine.CreateGameObject("label");
    go->SetActive(false);
    auto* tm = go->AddComponent<qx::TextMesh>();
    tm->color = qx::Color::white();
    auto* d = go->AddComponent<MyDisaperRangeScr>();
    go->SetActive(true);  // at 0: outside, corrected at creation
    EXPECT_FALSE(d->flag);
    EXPECT_EQ(tm->color, qx::Color::clear());
    struct Case {
        float y;
        bool visible;
    };
    // The band runs from 1.13 to 2.6 with both ends outside. Visible and hidden heights alternate,
    // so every step has to change the state; 2.59 is just inside.
    for (Case c : {Case{2, true}, Case{1.13f, false}, Case{1.5f, true}, Case{2.6f, false}, Case{2.59f, true}}) {
        go->transform()->SetPosition({0, c.y, 0});
        engine.Step();
        EXPECT_EQ(d->flag, c.visible) << c.y;
        // The text was cleared while hidden, so its colour has to come back from clr.
        EXPECT_EQ(tm->color, c.visible ? d->clr : qx::Color::clear()) << c.y;
    }
}

TEST_F(PointerBehavioursTest, MirroredTextCopiesAtCreationAndEveryFiveSeconds) {
    qx::GameObject* ui = engine.CreateGameObject("ui");
    auto* text = ui->AddComponent<qx::Text>();
    text->text = "first";
    qx::GameObject* go = engine.CreateGameObject("mirror");
    go->SetActive(false);
    auto* tm = go->AddComponent<qx::TextMesh>();
    go->AddComponent<CopyTextScr>()->text = text;
    go->SetActive(true);
    EXPECT_EQ(tm->text, "first");
    text->text = "second";
    // Five seconds are 300 frames: at 290 the old text must still stand, and at 310 the new one
    // must have been copied.
    engine.RunFrames(290);
    EXPECT_EQ(tm->text, "first");
    engine.RunFrames(20);
    EXPECT_EQ(tm->text, "second");
}
