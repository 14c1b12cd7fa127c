// Finger drawing in play: the stroke's confinement above the hero, its points, its lifetime and the
// cooldown; drawings reaching the other players of a room in the sender's colour, and drawings
// from a peer that are not plain bounded point lists refused.
#include <cmath>

#include "gameplay/HubFixture.h"
#include "gameplay/LevelFixture.h"
#include "platform/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Selectable.h"
#include "gameplay/GameUIScr.h"
#include "presentation/MyLineDrawMouseScr.h"
#include "presentation/MyLineScr.h"

using qx::Vector3;

namespace {

class FingerDrawingTest : public LevelTest {
protected:
    FingerDrawingTest() { qx::Input::Reset(); }
    ~FingerDrawingTest() override {
        qx::Input::Reset();
        MyLineDrawMouseScr::instance.reset();
    }

    MyLineDrawMouseScr& Draw() {
        if (!MyLineDrawMouseScr::instance)
            engine.CreateGameObject("draw")->AddComponent<MyLineDrawMouseScr>();
        return *MyLineDrawMouseScr::instance;
    }
    Vector3 HeroAt() { return Hero().hero->transform()->position(); }
    // One frame with the finger on a world point (down), or lifted.
    void Finger(Vector3 world, bool down = true) {
        Vector3 s = qx::Camera::main()->WorldToScreenPoint(world);
        qx::Input::FeedTouch(0, {s.x, s.y}, down);
        engine.Step();
    }
    static void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-2f) {
        EXPECT_NEAR(a.x, b.x, tol);
        EXPECT_NEAR(a.y, b.y, tol);
    }
};

} // namespace

TEST_F(FingerDrawingTest, StrokeStartsInsideTheCircleAboveALivingHero) {
    struct Case {
        const char* name;
        float above;
        bool dead;
        float startsAt;
    };
    const Case cases[] = {
        {"pulled onto the top of the circle", 25, false, 20},
        {"inside the circle, under the finger", 15, false, 15},
        {"a dead player's finger is free", 25, true, 25},
    };
    Level(FourCheckpoints());
    MoveHero(5, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MyLineDrawMouseScr& d = Draw();
        d.blockDraw = false;
        d.setDrawMode(true);
        Hero().isDead = c.dead;
        Vector3 h = HeroAt();
        Finger(h + Vector3{0, c.above, 0});
        ASSERT_TRUE(d.startTouch);
        ASSERT_TRUE(d.ml);
        ASSERT_EQ(d.ml->pointCount(), 2u);
        ExpectNear((*d.ml->dots)[0], h + Vector3{0, c.startsAt, 0});
        ExpectNear((*d.ml->dots)[1], h + Vector3{0, c.startsAt, 0});
        Finger(h + Vector3{0, c.above, 0}, false);
        EXPECT_FALSE(d.startTouch);
        Hero().isDead = false;
    }
}

TEST_F(FingerDrawingTest, StrokeFixesAPointEveryHalfUnitThenFadesAndCoolsDown) {
    Level(FourCheckpoints());
    MoveHero(5, 2);
    qx::GameObject* btn = engine.CreateGameObject("drawBtn");
    auto* sel = btn->AddComponent<qx::Button>();
    ASSERT_TRUE(GameUIScr::instance);
    GameUIScr::instance->drawBtn = btn;
    MyLineDrawMouseScr& d = Draw();
    d.setDrawMode(true);
    EXPECT_TRUE(d.drawMode);
    EXPECT_FALSE(sel->interactable);
    Vector3 start = HeroAt() + Vector3{-2, 8, 0};
    // Within half a unit of the start: one fixed point and one under the finger.
    Finger(start);
    Finger(start + Vector3{0.3f, 0, 0});
    Finger(start + Vector3{0.45f, 0, 0});
    qx::Ref<MyLineScr> line = d.ml;
    ASSERT_TRUE(line);
    EXPECT_EQ(line->pointCount(), 2u);
    ExpectNear(line->dots->back(), start + Vector3{0.45f, 0, 0});
    // Then a point each time the finger is more than half a unit past the last fixed one.
    for (int i = 1; i <= 8; ++i) Finger(start + Vector3{0.45f + 0.2f * static_cast<float>(i), 0, 0});
    EXPECT_EQ(line->pointCount(), 5u);  // fixed at 0, 0.65, 1.25, 1.85; and the finger at 2.05
    ExpectNear(line->dots->back(), start + Vector3{2.05f, 0, 0});
    ExpectNear((*line->dots)[2], start + Vector3{1.25f, 0, 0});
    // The stroke's own colours: the hero's trousers, the template's darker second dot.
    qx::Color pants = Hero().hs->getLineColor();
    EXPECT_EQ(line->DotPiece(0)->GetComponent<qx::SpriteRenderer>()->color, pants);
    EXPECT_EQ(line->DotPiece(1)->GetComponent<qx::SpriteRenderer>()->color, line->colorDarker);
    EXPECT_EQ(line->SegmentPiece(3)->GetComponent<qx::SpriteRenderer>()->color, pants);
    Finger(start, false);
    EXPECT_FALSE(d.drawMode);
    EXPECT_TRUE(d.blockDraw);
    // Pressing draw again during the cooldown does nothing.
    d.setDrawMode(true);
    EXPECT_FALSE(d.drawMode);
    Finger(start);
    Finger(start, false);
    EXPECT_EQ(d.ml.get(), line.get());
    Seconds(4.5f);
    EXPECT_TRUE(line);
    Seconds(1);
    EXPECT_FALSE(line);  // gone five seconds after the stroke
    EXPECT_TRUE(d.blockDraw);
    EXPECT_FALSE(sel->interactable);
    Seconds(5);
    EXPECT_FALSE(d.blockDraw);
    EXPECT_TRUE(sel->interactable);
    d.setDrawMode(true);
    EXPECT_TRUE(d.drawMode);
}

TEST_F(FingerDrawingTest, NothingWithoutDrawModeOrATouch) {
    Level(FourCheckpoints());
    MyLineDrawMouseScr& d = Draw();
    Finger(HeroAt() + Vector3{0, 5, 0});
    EXPECT_FALSE(d.startTouch);
    Finger(HeroAt(), false);
    d.setDrawMode(true);
    engine.RunFrames(3);
    EXPECT_FALSE(d.startTouch);
    EXPECT_EQ(engine.FindObjectOfType<MyLineScr>(), nullptr);
}

class FingerDrawingHubTest : public HubFixture {
protected:
    ~FingerDrawingHubTest() override { MyLineDrawMouseScr::instance.reset(); }
    static MyLineDrawMouseScr* DrawOn(hubtest::Client& c) {
        return c.engine->CreateGameObject("draw")->AddComponent<MyLineDrawMouseScr>();
    }
    static std::vector<MyLineScr*> Drawings(hubtest::Client& c) { return c.engine->FindObjectsOfType<MyLineScr>(); }
};

TEST_F(FingerDrawingHubTest, OthersSeeADrawingInTheSendersTrousersColour) {
    hubtest::Client& a = Join();
    hubtest::Client& b = Join();
    a.Use();
    DrawOn(a);
    b.Use();
    MyLineDrawMouseScr* onB = DrawOn(b);
    a.Use();
    a.gs->CallSendPicture({{0, 0, 0}, {1, 0, 0}, {1, 2, 0}}, qx::Color(1, 0, 1, 1));
    a.Keep();
    MyLineDrawMouseScr::instance = onB;
    Poll(2, nullptr);
    Frame(2);
    b.Use();
    auto shown = Drawings(b);
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_EQ(shown[0]->pointCount(), 3u);
    EXPECT_FLOAT_EQ((*shown[0]->dots)[2].y, 2);
    qx::Color pants = b.gs->GetPlayerGo(a.Actor())->hs->getLineColor();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(shown[0]->DotPiece(i)->GetComponent<qx::SpriteRenderer>()->color, pants);
    EXPECT_TRUE(Drawings(a).empty());  // not looped back to the sender
    // Refused: not a point list, a point that is not finite, too many points, an unknown sender.
    qx::NetValue::List many(MyLineDrawMouseScr::MAX_DRAW_POINTS + 1, qx::NetValue(qx::Vector2{1, 1}));
    const qx::NetArgs bad[] = {
        {qx::NetValue(3)},
        {qx::NetValue(qx::NetValue::List{qx::Vector2{0, 0}, qx::Vector2{NAN, 1}})},
        {qx::NetValue(qx::NetValue::List{qx::Vector2{0, 0}, qx::Vector2{INFINITY, 1}})},
        {qx::NetValue(qx::NetValue::List{qx::Vector2{0, 0}, qx::NetValue("x")})},
        {qx::NetValue(many)},
    };
    log.Clear();
    for (const auto& args : bad) b.gs->OnRemoteCall(qx::NetCall{GameScr::VIEW_ID, "drawLine", args, a.Actor()});
    EXPECT_EQ(log.Count(qx::LogLevel::Warning), std::size(bad));
    b.gs->OnRemoteCall(qx::NetCall{GameScr::VIEW_ID, "drawLine", {qx::NetValue(qx::NetValue::List{qx::Vector2{0, 0}})}, 99});
    Frame(1);
    b.Use();
    EXPECT_EQ(Drawings(b).size(), 1u);
    // A full-size drawing still goes through.
    qx::NetValue::List most(MyLineDrawMouseScr::MAX_DRAW_POINTS, qx::NetValue(qx::Vector2{1, 1}));
    b.gs->OnRemoteCall(qx::NetCall{GameScr::VIEW_ID, "drawLine", {qx::NetValue(most)}, a.Actor()});
    EXPECT_EQ(Drawings(b).size(), 2u);
}
