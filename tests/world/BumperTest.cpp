// The bumper: the push on the hero and on bodies, the dash refill, and its sound's rules.
#include <gtest/gtest.h>

#include "gameplay/LevelFixture.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/Registry.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "world/IBody.h"
#include "world/SpurnScr.h"

namespace {
// A movable body that records the pushes it gets.
class PushedBody : public qx::Component, public IBody {
public:
    qx::Vector2 speed;
    int pushes = 0;
    int GetBodyType() override { return 1; }
    void AddSpeed(qx::Vector2 add_speed_f, float) override {
        // Only the latest push is kept, while the counter shows whether a lasting contact pushes
        // again.
        speed = add_speed_f;
        ++pushes;
    }
    void Kill(int) override {}
    void SetPosition(qx::Vector3 p) override { transform()->SetPosition(p); }
    void SetMinYSpeed(float) override {}
};
} // namespace
QX_COMPONENT(PushedBody) {}

namespace {
class BumperTest : public LevelTest {
protected:
    BumperTest() {
        // The bumper at (5, 3) pushes with 20 and the one at (300, 3) with 10, the number after
        // the ¶ in each record.
        Level({kHeader, "2;1;0;0;1;1;;", "2;2;40;0;1;1;;", "26;10;5;3;1;1;;¶;20;¶;", "26;11;300;3;1;1;;¶;10;¶;"});
        bumper = Obj("10")->GetComponent<SpurnScr>();
        bumper->aus->clip = qx::AudioClip::Create("boing", std::vector<int16_t>(441), 1, 44100);
    }
    // A contact of the hero's body with the bumper, the hero standing at `at`.
    void HeroTouches(SpurnScr* b, qx::Vector3 at) {
        // The hero is placed first because the push follows from its position: the collision built
        // below carries only the collider, no contact points.
        Hero().hs->setPosTo(at);
        qx::Collision2D c;
        c.collider = Hero().hs->GetComponent<qx::Collider2D>();
        b->OnCollisionEnter2D(c);
    }
    qx::Vector2 HeroVelocity() { return Hero().hs->rb->velocity(); }
    SpurnScr* bumper = nullptr;
};
} // namespace

TEST_F(BumperTest, TheHeroIsThrownFromTheCentreWithItsDashBackAndNothingAtTheCentreItself) {
    HeroMoveScr& move = *Hero().hms;
    move.dashCount = 0;
    // The offset from (5, 3) is (0, 2), direction (0, 1), so all 20 goes into the upward velocity.
    HeroTouches(bumper, {5, 5, 0}); // straight above
    EXPECT_NEAR(HeroVelocity().y, 20, 1e-4);
    EXPECT_NEAR(move.addingSpeed.x, 0, 1e-4);
    EXPECT_EQ(move.dashCount, move.MaxDash);
    EXPECT_EQ(bumper->aus->PlayCount(), 1);

    // Direction (-1, 0) puts the whole push into addingSpeed, scaled by HERO_SIDEWAYS. No step has
    // run since the last touch, so the zero vertical velocity shows that the earlier 20 was
    // replaced, not added to.
    HeroTouches(bumper, {3, 3, 0}); // beside it, to the left
    EXPECT_NEAR(move.addingSpeed.x, -20 * SpurnScr::HERO_SIDEWAYS, 1e-3);
    EXPECT_NEAR(HeroVelocity().y, 0, 1e-4);

    move.dashCount = 0;
    // A zero offset has no direction, so it must give a zero push rather than an invalid number.
    HeroTouches(bumper, {5, 3, 0}); // the very centre
    EXPECT_NEAR(move.addingSpeed.x, 0, 1e-4);
    EXPECT_NEAR(HeroVelocity().y, 0, 1e-4);
    EXPECT_EQ(move.dashCount, move.MaxDash) << "the dash comes back even without a push";
}

TEST_F(BumperTest, ABodyIsPushedEveryStepOfTheContactAndSilentlyOutOfView) {
    auto make = [&](qx::Vector3 at) {
        qx::GameObject* go = engine.CreateGameObject("crate");
        go->transform()->SetPosition(at);
        // Without gravity the crate stays against the bumper between frames.
        go->AddComponent<qx::Rigidbody2D>()->SetGravityScale(0);
        go->AddComponent<qx::BoxCollider2D>()->SetSize({0.5f, 0.5f});
        return go;
    };
    // The crate is half a unit wide, so its left edge is at 5.49, just inside the bumper's side.
    // PushedBody only records its pushes and never moves, which keeps the contact going.
    qx::GameObject* crate = make({5.74f, 3, 0}); // touching the bumper's right side
    auto* body = crate->AddComponent<PushedBody>();
    engine.RunFrames(3);
    ASSERT_GE(body->pushes, 1);
    EXPECT_NEAR(body->speed.x, 20, 1e-3);
    EXPECT_NEAR(body->speed.y, 0, 1e-3);
    const int pushes = body->pushes;
    engine.RunFrames(3);
    EXPECT_GT(body->pushes, pushes) << "the contact lasts: it pushes again";
    EXPECT_GT(bumper->aus->PlayCount(), 0);

    auto* far = Obj("11")->GetComponent<SpurnScr>();
    // The far bumper gets a clip too, so its silence comes from the distance and not from having
    // nothing to play.
    far->aus->clip = bumper->aus->clip;
    qx::GameObject* other = make({300, 3.74f, 0});
    auto* farBody = other->AddComponent<PushedBody>();
    engine.RunFrames(3);
    // Being out of view mutes the sound only: the push still arrives, upward and with this
    // bumper's own 10.
    ASSERT_GE(farBody->pushes, 1);
    EXPECT_NEAR(farBody->speed.y, 10, 1e-3);
    EXPECT_EQ(far->aus->PlayCount(), 0);
}
