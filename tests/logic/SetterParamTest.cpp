// The parameter setter re-configuring other blocks in play, and a respawn giving them back their start.
#include "logic/SetterParam.h"
#include "logic/LogicFixture.h"
#include "logic/SetterAngle.h"
#include "logic/SetterColor.h"
#include "logic/SetterPos.h"
#include "logic/SetterRotation.h"
#include "logic/TriggerBlock.h"
#include "platform/render/SpriteRenderer.h"

#include <algorithm>

namespace {
using SetterParamTest = LogicTest;
const std::string kTargets[] = {"1;12;1;1;1;1;;", "1;20;2;2;1;1;;"};
} // namespace

TEST_F(SetterParamTest, ValuesAloneChangeTheTargetsValuesAndARespawnRestoresThemWithoutResolvingAgain) {
    Logic({kTargets[0], kTargets[1], "55;5;30;30;1;1;;¶;45;§;12;¶;", "44;6;30;30;1;1;;¶;7;8;12;¶;",
           "43;60;30;30;1;1;;¶;90;§;5;¶;", "43;61;30;30;1;1;;¶;2;3;20;§;6;¶;"});
    auto* angle = Block<SetterAngle>("5");
    auto* pos = Block<SetterPos>("6");
    auto* turn = Block<SetterParam>("60");
    EXPECT_EQ(turn->newParam, std::vector<std::string>{"90"});
    EXPECT_EQ(turn->param_shelf, std::vector<std::string>{"5"});
    EXPECT_FALSE(turn->GetComponent<qx::SpriteRenderer>()->enabled());
    // Fires while its own object is off.
    turn->gameObject()->SetActive(false);
    turn->DoIt();
    angle->DoIt();
    EXPECT_FLOAT_EQ(Obj("12")->transform()->eulerAngles().z, 90);
    EXPECT_EQ(angle->goList.size(), 1u);

    // Values and ids re-target the position setter to 20 alone.
    auto* move = Block<SetterParam>("61");
    for (int fire = 0; fire < 2; ++fire) {
        move->DoIt();
        EXPECT_EQ(pos->param, std::vector<std::string>{"20"});
        ASSERT_EQ(pos->goList.size(), 1u);
        EXPECT_EQ(pos->goList[0].get(), Obj("20"));
    }
    pos->DoIt();
    EXPECT_EQ(Obj("20")->transform()->position(), (qx::Vector3{2, 3, 0}));
    EXPECT_EQ(Obj("12")->transform()->position(), (qx::Vector3{1, 1, 0}));

    Gs().RespawnFromStage();
    EXPECT_EQ(angle->GetParameters(), std::vector<std::string>{"45"});
    EXPECT_EQ(pos->GetParameters(), (std::vector<std::string>{"7", "8"}));
    // Restored without Init: the new target stays, and it is back where the level started.
    ASSERT_EQ(pos->goList.size(), 1u);
    EXPECT_EQ(pos->goList[0].get(), Obj("20"));
    EXPECT_EQ(Obj("20")->transform()->position(), (qx::Vector3{2, 2, 0}));
    angle->DoIt();
    EXPECT_FLOAT_EQ(Obj("12")->transform()->eulerAngles().z, 45);
}

TEST_F(SetterParamTest, ListsWithoutIdsConfigureNothingAndBlocksWithoutParametersAreSkipped) {
    Logic({kTargets[0], "51;5;30;30;1;1;;¶;25;12;¶;", "43;60;30;30;1;1;;¶;1;2;¶;",
           "43;61;30;30;1;1;;¶;7;§;12;5;99;¶;"});
    auto* none = Block<SetterParam>("60");
    EXPECT_EQ(none->newParam, (std::vector<std::string>{"1", "2"}));
    EXPECT_TRUE(none->goList.empty());
    none->DoIt();
    auto* spin = Block<SetterParam>("61");
    EXPECT_EQ(spin->goList.size(), 2u); // 99 names nothing
    spin->DoIt();                       // 12 is a decoration: skipped
    auto* rotation = Block<SetterRotation>("5");
    EXPECT_EQ(rotation->newRotationSpeed, 7);
    // A rotation setter shows 0, so that is what a respawn gives it back.
    Gs().RespawnFromStage();
    EXPECT_EQ(rotation->newRotationSpeed, 0);
}

TEST_F(SetterParamTest, ATriggerThatAppendsGainsTheNewTargetsAtEveryFire) {
    Logic({kTargets[0], "1;13;3;3;1;1;;", "37;5;30;30;1;1;;¶;1;0;12;§;§;¶;",
           "43;60;30;30;1;1;;¶;1;0;13;§;5;¶;"});
    auto* trigger = Block<TriggerBlock>("5");
    auto* param = Block<SetterParam>("60");
    auto holds = [&](const char* id) {
        return std::any_of(trigger->OnEnter.begin(), trigger->OnEnter.end(),
                           [&](const qx::Ref<qx::GameObject>& g) { return g.get() == Obj(id); });
    };
    size_t size = trigger->OnEnter.size();
    EXPECT_FALSE(holds("13"));
    for (int fire = 0; fire < 2; ++fire) {
        param->DoIt();
        EXPECT_GT(trigger->OnEnter.size(), size) << fire; // its Init ran again
        size = trigger->OnEnter.size();
        EXPECT_TRUE(holds("12"));
        EXPECT_TRUE(holds("13"));
    }
}

TEST_F(SetterParamTest, ATargetGivenInPlayIsSnapshotThenAndKeepsTheFirstColoursTaken) {
    Logic({kTargets[0], kTargets[1], "46;5;30;30;1;1;;¶;FF0000FF;0;12;¶;", "44;6;30;30;1;1;;¶;5;5;20;¶;",
           "46;7;30;30;1;1;;¶;00FF00FF;0;20;¶;", "43;60;30;30;1;1;;¶;0000FFFF;0;12;§;7;¶;",
           "43;61;30;30;1;1;;¶;9;9;12;§;6;¶;"});
    auto* sprite = Obj("12")->GetComponent<qx::SpriteRenderer>();
    const qx::Color startColour = sprite->color;
    Block<SetterColor>("5")->DoIt();
    ASSERT_EQ(sprite->color, (qx::Color{1, 0, 0, 1}));
    Obj("12")->transform()->SetPosition({3, 3, 0}); // moved by something else after the level start
    Block<SetterParam>("60")->DoIt();
    Block<SetterParam>("61")->DoIt();
    Block<SetterColor>("7")->DoIt();
    Block<SetterPos>("6")->DoIt();
    EXPECT_EQ(sprite->color, (qx::Color{0, 0, 1, 1}));
    EXPECT_EQ(Obj("12")->transform()->position(), (qx::Vector3{9, 9, 0}));

    Gs().RespawnFromStage();
    EXPECT_EQ(sprite->color, startColour);
    // Its first snapshot is taken when it is given the target: the start of its own changes.
    EXPECT_EQ(Obj("12")->transform()->position(), (qx::Vector3{3, 3, 0}));
}
