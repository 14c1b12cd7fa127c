// The hero's gravity, the sky and the time scale set by logic blocks, and put back at a respawn.
#include "foundation/MyFunc.h"
#include "logic/LogicFixture.h"
#include "logic/SetterGravityPower.h"
#include "logic/SetterSkyColor.h"
#include "logic/TimeWarp.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace {
// Time warps change a process-wide clock: each test leaves it as it found it.
class WorldSetterTest : public LogicTest {
protected:
    WorldSetterTest() { qx::Time::timeScale = 1; }
    // Done in the destructor so that the clock is put back even when an assertion ends the test
    // early.
    ~WorldSetterTest() override { qx::Time::timeScale = 1; }
};
} // namespace

TEST_F(WorldSetterTest, GravityFlipsTheHeroAndARespawnPutsTheLevelsGravityBackUpright) {
    Logic({"91;60;30;30;1;1;;¶;-1;¶;", "91;61;30;30;1;1;;¶;2;¶;"});
    HeroMoveScr& move = *Hero().hms;
    // The level's own gravity is remembered rather than written here, as the respawn must return
    // to whatever it was.
    const float start = move.gravity;
    auto* flip = Block<SetterGravityPower>("60");
    auto* fast = Block<SetterGravityPower>("61");
    EXPECT_FALSE(flip->GetComponent<qx::SpriteRenderer>()->enabled());
    struct Step {
        SetterGravityPower* fired;
        float gravity, scaleY;
    } steps[] = {{flip, -1, -1}, {fast, 2, 1}, {flip, -1, -1}};
    // Gravity is set, not multiplied: -1 after 2 gives -1, not -2. The hero's height scale takes
    // only the sign, so a gravity of 2 leaves it at 1.
    for (const Step& s : steps) {
        s.fired->DoIt();
        EXPECT_EQ(move.gravity, s.gravity);
        EXPECT_EQ(move.GetComponent<qx::Rigidbody2D>()->gravityScale(), s.gravity);
        EXPECT_EQ(move.transform()->localScale().y, s.scaleY);
    }
    Gs().RespawnFromStage();
    EXPECT_EQ(move.gravity, start);
    EXPECT_EQ(move.transform()->localScale().y, start < 0 ? -1.f : 1.f);
    // The respawn resets the hero but leaves the block's own parameter as the map gave it.
    EXPECT_EQ(flip->GetParameters(), std::vector<std::string>{"-1"});
}

TEST_F(WorldSetterTest, TheTimeScaleIsNeverBelowItsFloorAndARespawnRunsTheLevelAtItsOwnSpeed) {
    // The factor is what both the clock and the block's stored parameter must show after a fire.
    // An expression beats the number in the record: 1 with 1/4 gives 0.25, and the product of five
    // millions, 1e30, ends at the cap.
    struct Case {
        std::string record;
        float factor;
    } cases[] = {
        {"93;60;30;30;1;1;;¶;2;¶;", 2},
        {"93;60;30;30;1;1;;¶;0;¶;", TimeWarp::MIN_FACTOR},
        {"93;60;30;30;1;1;;¶;-3;¶;", TimeWarp::MIN_FACTOR},
        {"93;60;30;30;1;1;;¶;1;¶;×;-5;×;", TimeWarp::MIN_FACTOR}, // floored at the fire
        {"93;60;30;30;1;1;;¶;1;¶;×;1/4;×;", 0.25f},
        // Past the cap the game clock would jump beyond what it can count on from.
        {"93;60;30;30;1;1;;¶;Infinity;¶;", TimeWarp::MAX_FACTOR},
        {"93;60;30;30;1;1;;¶;1;¶;×;1000000*1000000*1000000*1000000*1000000;×;", TimeWarp::MAX_FACTOR},
    };
    for (const Case& c : cases) {
        Logic({c.record});
        auto* warp = Block<TimeWarp>("60");
        warp->DoIt();
        EXPECT_FLOAT_EQ(qx::Time::timeScale, c.factor) << c.record;
        // The block keeps the limited value, not the one written: a record with -3 reports
        // MIN_FACTOR.
        EXPECT_FLOAT_EQ(MyFunc::ToFloat(warp->GetParameters().at(0)), c.factor) << c.record;
        Gs().RespawnFromStage();
        EXPECT_EQ(qx::Time::timeScale, 1.f) << c.record;
    }
}

TEST_F(WorldSetterTest, TheSkyTakesTheTextOrTheColourNumberAndARespawnBringsTheLevelsSkyBack) {
    // Text is read as red, green, blue, alpha: 80 at the end is 128 of 255, and six digits get a
    // full alpha. A colour number has alpha in its top byte instead, so 0xFF0000FF is opaque blue
    // and is stored as the text 0000FFFF.
    struct Case {
        std::string record;
        qx::Color sky;
        std::string stored;
    } cases[] = {
        {"92;60;30;30;1;1;;¶;FF000080;¶;", {1, 0, 0, 128.f / 255}, "FF000080"},
        {"92;60;30;30;1;1;;¶;00FF00;¶;", {0, 1, 0, 1}, "00FF00FF"},
        {"92;60;30;30;1;1;;¶;FF000080;¶;×;4278190335;×;", {0, 0, 1, 1}, "0000FFFF"}, // 0xFF0000FF
    };
    for (const Case& c : cases) {
        Logic({c.record});
        auto* sky = Block<SetterSkyColor>("60");
        qx::Camera* cam = sky->cam.get();
        // An assertion rather than an expectation, because the camera is read through this pointer
        // just below.
        ASSERT_NE(cam, nullptr);
        ASSERT_EQ(cam, qx::Camera::main());
        // Read before the fire; it is the only record here of the level's own sky.
        const qx::Color start = cam->backgroundColor;
        sky->DoIt();
        EXPECT_EQ(MyFunc::ToString(cam->backgroundColor), MyFunc::ToString(c.sky)) << c.record;
        EXPECT_EQ(sky->GetParameters(), std::vector<std::string>{c.stored});
        Gs().RespawnFromStage();
        EXPECT_EQ(MyFunc::ToString(cam->backgroundColor), MyFunc::ToString(start)) << c.record;
    }
}

TEST_F(WorldSetterTest, AFailingExpressionOrAnInactiveBlockChangesNothing) {
    const std::string bad = "×;xmp(-1,0);×;"; // reads a point of no object
    Logic({"91;60;30;30;1;1;;¶;-1;¶;" + bad, "92;61;30;30;1;1;;¶;FF0000;¶;" + bad,
           "93;62;30;30;1;1;;¶;3;¶;" + bad, "93;63;30;30;1;1;;¶;3;¶;"});
    HeroMoveScr& move = *Hero().hms;
    const float gravity = move.gravity;
    qx::Camera& cam = *Block<SetterSkyColor>("61")->cam;
    const std::string sky = MyFunc::ToString(cam.backgroundColor);
    // Created after the level is loaded, so that the count at the end is about the fires below.
    qx::LogCapture log;
    // Three blocks fire twice each, six failures in all, and the second round must add no warning.
    for (int round = 0; round < 2; ++round) {
        Block<SetterGravityPower>("60")->DoIt();
        Block<SetterSkyColor>("61")->DoIt();
        Block<TimeWarp>("62")->DoIt();
    }
    // This block's factor of 3 is valid and has no expression, so only its being inactive keeps
    // the clock at 1.
    Obj("63")->SetActive(false);
    Block<TimeWarp>("63")->DoIt();
    EXPECT_EQ(move.gravity, gravity);
    EXPECT_EQ(move.transform()->localScale().y, 1.f);
    EXPECT_EQ(MyFunc::ToString(cam.backgroundColor), sky);
    EXPECT_EQ(qx::Time::timeScale, 1.f);
    EXPECT_EQ(log.Count(qx::LogLevel::Warning), 3u); // once per block, not per fire
}
