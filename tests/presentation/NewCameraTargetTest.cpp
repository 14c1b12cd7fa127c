// Camera targets placed in maps.
#include "gameplay/LevelFixture.h"
#include "platform/render/Camera.h"
#include "presentation/CameraFollowScr.h"
#include "presentation/MyCameraScr.h"
#include "presentation/NewCameraTarget.h"

#include "CameraRig.h"

namespace {

class NewCameraTargetTest : public LevelTest {
protected:
    // localHero is static and its function captures this fixture, so it has to be cleared before
    // the fixture goes away.
    ~NewCameraTargetTest() override { CameraFollowScr::localHero = nullptr; }

    // Two targets, both switched off at the start so the test decides the order.
    void Build(const std::string& second = "98;8;-20;4;1;1;;¶;10;1;22;1000;¶;") {
        // Objects 7 and 8 become the two targets. A test can pass its own row for the second one
        // to try other parameters; the default asks for a width of 22 at a size speed of 1000,
        // fast enough to finish within two frames.
        Level({kHeader, "2;1;0;0;1;1;;", "2;2;90;0;1;1;;", "0;3;40;-1.5;200;1;;", "98;7;20;4;1;1;;", second});
        hero = Hero().hs->transform();
        CameraFollowScr::localHero = [this] { return hero.get(); };
        A().gameObject()->SetActive(false);
        B().gameObject()->SetActive(false);
        engine.RunFrames(1);
    }
    // These accessors dereference at once, so Build must have loaded the level before they are
    // used.
    NewCameraTarget& A() { return *Obj("7")->GetComponent<NewCameraTarget>(); }
    NewCameraTarget& B() { return *Obj("8")->GetComponent<NewCameraTarget>(); }
    CameraFollowScr& Cam() { return *CameraFollowScr::instance; }

    qx::Ref<qx::Transform> hero;
};

} // namespace

TEST_F(NewCameraTargetTest, TheLatestActivatedWinsAndSwitchingOffFallsBack) {
    Build();
    // A target that is switched off carries the id -2; each activation gives it a higher number
    // than the ones before, and the highest active one holds the camera.
    EXPECT_EQ(A().id, -2);
    EXPECT_EQ(Cam().target.get(), hero.get());
    A().gameObject()->SetActive(true);
    B().gameObject()->SetActive(true);
    EXPECT_GT(B().id, A().id);
    EXPECT_EQ(Cam().target.get(), B().transform());
    EXPECT_EQ(Cam().state, 2);
    EXPECT_EQ(Cam().moveType, 1);
    EXPECT_FLOAT_EQ(MyCameraScr::instance->fixWidth, 22); // B asks for another width
    engine.RunFrames(2);
    EXPECT_NEAR(MyCameraScr::instance->needWidth, 22, 1e-3f);
    // Both registered once they were first active; they stay registered while off.
    EXPECT_EQ(Cam().GetNCTList().size(), 2u);

    B().gameObject()->SetActive(false);
    EXPECT_EQ(B().id, -2);
    EXPECT_EQ(Cam().target.get(), A().transform());
    // Switching A on again gives it a newer number than any before.
    int before = A().id;
    A().gameObject()->SetActive(false);
    EXPECT_EQ(Cam().target.get(), hero.get());
    EXPECT_FLOAT_EQ(MyCameraScr::instance->needWidth, 15); // A had no strong change: width reset
    A().gameObject()->SetActive(true);
    EXPECT_GT(A().id, before);
    EXPECT_EQ(Cam().target.get(), A().transform());
}

TEST_F(NewCameraTargetTest, AStrongChangeKeepsTheWidthWhenTheCameraGoesBackToTheHero) {
    Build();
    // Set before the activation. Without it, switching off would bring the width back to 15, as
    // the test above shows for A.
    B().strongChange = true;
    B().gameObject()->SetActive(true);
    engine.RunFrames(2);
    B().gameObject()->SetActive(false);
    EXPECT_EQ(Cam().target.get(), hero.get());
    EXPECT_NEAR(MyCameraScr::instance->needWidth, 22, 1e-3f);
}

TEST_F(NewCameraTargetTest, TheViewTurnsWithAnActiveTargetEveryStep) {
    Build();
    B().gameObject()->SetActive(true);
    B().transform()->SetEulerAngles({0, 0, 30});
    engine.RunFrames(1);
    qx::Camera* main = qx::Camera::main();
    ASSERT_NE(main, nullptr);
    EXPECT_NEAR(main->transform()->eulerAngles().z, 30, 1e-3f);
    // A second angle while the target stays active shows that the rotation is read again in later
    // frames, not just on activation.
    B().transform()->SetEulerAngles({0, 0, 45});
    engine.RunFrames(1);
    EXPECT_NEAR(main->transform()->eulerAngles().z, 45, 1e-3f);
    B().gameObject()->SetActive(false);
    // No frame runs in between: switching the target off levels the camera at once.
    EXPECT_NEAR(main->transform()->eulerAngles().z, 0, 1e-3f);
}

TEST_F(NewCameraTargetTest, ParametersAndExpressions) {
    // The constants 6, 0, 18 and 2 fill speed, changeSize, newSize and sizeSpeed. Expressions then
    // override them by position: 2+1 turns the 6 into 3, the blank keeps 0, and 40 replaces 18.
    Build("98;8;-20;4;1;1;;¶;6;0;18;2;¶;×;2+1;;40;×;");
    EXPECT_FLOAT_EQ(B().speed, 3); // expression 0
    EXPECT_FALSE(B().changeSize);  // blank: the constant stays
    EXPECT_FLOAT_EQ(B().newSize, 40);
    EXPECT_FLOAT_EQ(B().sizeSpeed, 2);
    // The list gives the values after the expressions, in the order of the constants, with the
    // flag written as 0.
    EXPECT_EQ(B().GetParameters(), (std::vector<std::string>{"3", "0", "40", "2"}));
}
