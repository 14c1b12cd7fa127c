// Test play: the test scene plays the edited map and its controls teleport, restart and go back.
#include "EditorInput.h"

#include "editor/TestSceneScr.h"
#include "gameplay/GameScr.h"
#include "gameplay/HeroScr.h"
#include "gameplay/PlayerGOscr.h"
#include "platform/ui/RectTransform.h"

namespace {

class TestSceneTest : public EditorTest {
protected:
    void SetUp() override {
        ResetEditorStatics();
        // The map file and both loadMap statics are in place before LoadSceneNow, so whatever the
        // scene reads while it starts already finds them.
        WriteMap("try", Lines({kHeader, "2;1;0;0.5;1;1;;", "4;2;2;-1;12;2;;", "2;3;7;0.5;1;1;;"}));
        SaveLoadMap::loadMap = "try";
        ConstructionScr::loadMap = "try";
        engine.LoadSceneNow("TestMap");
        engine.Step();
        test = engine.Find("TestUI")->GetComponent<TestSceneScr>();
    }
    void TearDown() override { ResetEditorStatics(); }
    void Press(std::string_view path) { finger.Press(*test->transform()->Find(path)->gameObject()); }

    TestSceneScr* test = nullptr;
    EditorFinger finger{engine};
};

TEST_F(TestSceneTest, TeleportMovesTheHeroOnTheTapAfterTheButton) {
    ASSERT_NE(GameScr::instance, nullptr);
    ASSERT_NE(PlayerGOscr::instance, nullptr);
    // The scene runs for thirty steps first, so the hero has had time to settle before a position
    // is read.
    for (int i = 0; i < 30; ++i)
        engine.Step();
    Press("Teleport");
    EXPECT_TRUE(test->isTp);
    const qx::Vector3 before = PlayerGOscr::instance->GetPos();
    EXPECT_NEAR(before.x, 0, 0.5) << "the button's own tap moves nothing";
    finger.Tap({4, 2});
    const qx::Vector3 after = PlayerGOscr::instance->GetPos();
    EXPECT_NEAR(after.x, 4, 0.3);
    Press("Teleport");
    EXPECT_FALSE(test->isTp);
    finger.Tap({1, 2});
    // The comparison is with where the first teleport left the hero, not with 4. A tap at x = 1
    // would move it about 3 units, far outside the 0.3 tolerance.
    EXPECT_NEAR(PlayerGOscr::instance->GetPos().x, after.x, 0.3) << "teleport off: taps move nothing";

    Press("Super");
    EXPECT_TRUE(test->isSuper);
    Press("Edit");
    // One more step runs before the name is read, so a scene change asked for by the button can
    // take effect.
    engine.Step();
    EXPECT_EQ(engine.ActiveSceneName(), "Constructor");
}

} // namespace
