// Setters that change placed objects: what each fire does to its targets and what a respawn puts back.
#include "foundation/MyFunc.h"
#include "logic/LogicFixture.h"
#include "logic/SetterAngle.h"
#include "logic/SetterColor.h"
#include "logic/SetterEnable.h"
#include "logic/SetterMove.h"
#include "logic/SetterMoveType.h"
#include "logic/SetterPos.h"
#include "logic/SetterRelativePos.h"
#include "logic/SetterRotation.h"
#include "logic/SetterSize.h"
#include "logic/SetterStandaloneRotation.h"
#include "platform/render/SpriteRenderer.h"
#include "world/MoveGO.h"
#include "world/RotationGO.h"

#include <stdexcept>

namespace {
class ObjectSetterTest : public LogicTest {
protected:
    // Obj is used without a null check here and in Angles, so the id must name an object that
    // still exists.
    qx::Vector3 Pos(const char* id) { return Obj(id)->transform()->position(); }
    qx::Vector3 Angles(const char* id) { return Obj(id)->transform()->eulerAngles(); }
};

// A decoration at (x, y) with an angle.
std::string Deco(int id, float x, float y, float angle = 0) {
    // The angle goes into the field behind the empty one. Deco(12, 1, 1, 15) places object 12 at
    // (1, 1), turned by 15 degrees.
    return std::string("1;")
        .append(std::to_string(id))
        .append(";")
        .append(MyFunc::ToString(x))
        .append(";")
        .append(MyFunc::ToString(y))
        .append(";1;1;;")
        .append(MyFunc::ToString(angle))
        .append(";");
}
} // namespace

TEST_F(ObjectSetterTest, TheSeparatorAfterTheValuesIsSkippedOnlyByTheMembersThatSkipIt) {
    // Block 60 has a "§" between its value 90 and its ids, block 61 has none, and block 63 has a
    // value but no ids at all.
    Logic({Deco(12, 1, 1), Deco(13, 2, 2), "55;60;30;30;1;1;;¶;90;§;12;13;¶;", "44;61;30;30;1;1;;¶;1;2;12;¶;",
           // A separator where the position setter wants ids is an id that names nothing.
           "44;62;30;30;1;1;;¶;5;6;§;13;¶;", "55;63;30;30;1;1;;¶;45;¶;"});
    auto* angle = Block<SetterAngle>("60");
    // The angle setter drops the separator before it keeps the ids, so param holds ids only.
    EXPECT_EQ(angle->param, (std::vector<std::string>{"12", "13"}));
    EXPECT_EQ(angle->goList.size(), 2u);
    EXPECT_EQ(Block<SetterPos>("61")->goList.size(), 1u);
    auto* pos = Block<SetterPos>("62");
    // The position setter takes two values and keeps the rest as ids, "§" included. That entry
    // finds no object, so param has two entries but goList one.
    EXPECT_EQ(pos->param, (std::vector<std::string>{"§", "13"}));
    ASSERT_EQ(pos->goList.size(), 1u);
    EXPECT_EQ(pos->goList[0].get(), Obj("13"));
    EXPECT_TRUE(Block<SetterAngle>("63")->goList.empty());

    // Values alone keep the targets; a short list keeps the missing values.
    pos->SetParameters({"7"}, 0);
    // Only x was given: it becomes 7, while y stays 6 from the record.
    EXPECT_EQ(pos->GetParameters(), (std::vector<std::string>{"7", "6"}));
    EXPECT_EQ(pos->param, (std::vector<std::string>{"§", "13"}));
    EXPECT_FALSE(angle->GetComponent<qx::SpriteRenderer>()->enabled());
}

TEST_F(ObjectSetterTest, PositionAndAngleSettersPlaceTheirTargetsAndARespawnPutsThemBack) {
    Logic({Deco(12, 1, 1, 15), Deco(13, 2, 2), "44;60;30;30;1;1;;¶;3;4;12;¶;", "56;61;30;30;1;1;;¶;1;0;13;¶;",
           "55;62;30;30;1;1;;¶;90;§;12;13;¶;"});
    // Out of the flat plane by hand: the setters put the targets back into it.
    Obj("12")->transform()->SetPosition({1, 1, 2});
    // The tilt of 10 and 20 and the depth of 2 are there to be wiped: a setter that wrote only x
    // and y, or only the z angle, would leave them behind.
    Obj("12")->transform()->SetEulerAngles({10, 20, 30});
    Block<SetterPos>("60")->DoIt();
    EXPECT_EQ(Pos("12"), (qx::Vector3{3, 4, 0}));
    // The offset is added to the current position at each fire: x goes 2, 3, 4, 5, and y stays 2.
    for (int i = 0; i < 3; ++i)
        Block<SetterRelativePos>("61")->DoIt();
    EXPECT_EQ(Pos("13"), (qx::Vector3{5, 2, 0}));
    Block<SetterAngle>("62")->DoIt();
    EXPECT_EQ(Angles("12"), (qx::Vector3{0, 0, 90}));
    EXPECT_EQ(Angles("13").z, 90);
    EXPECT_TRUE(log.Contains("SetterPos: (3, 4)"));

    // The respawn goes back to the state the level was loaded with, not to the one set by hand
    // above: z is 0 and not 2, the angle 15 and not 30.
    Gs().RespawnFromStage();
    EXPECT_EQ(Pos("12"), (qx::Vector3{1, 1, 0}));
    EXPECT_EQ(Pos("13"), (qx::Vector3{2, 2, 0}));
    EXPECT_FLOAT_EQ(Angles("12").z, 15);
    EXPECT_FLOAT_EQ(Angles("13").z, 0);
    // The values stay what the fires made them.
    EXPECT_EQ(Block<SetterPos>("60")->GetParameters(), (std::vector<std::string>{"3", "4"}));
}

// "stored" is the type after the record is read, "applied" the mode after a fire. Reading clamps
// to -1..3, so 7 becomes 3 and -5 becomes -1, and a text that is no number reads as 0. An
// expression is floored, not cut: -0.5 gives -1, where cutting would give 0.
TEST_F(ObjectSetterTest, MoveTypesAreClampedAndFlooredAndAMoverIsAddedWhereThereIsNone) {
    struct Case {
        std::string values, expression;
        int stored, applied;
    } cases[] = {
        {"7", "", 3, 3}, {"-5", "", -1, -1}, {"1", "2.9", 1, 2}, {"1", "-0.5", 1, -1}, {"x", "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values + " " + c.expression);
        std::string record = "71;60;30;30;1;1;;¶;" + c.values + ";12;¶;";
        if (!c.expression.empty()) record += "×;" + c.expression + ";×;";
        // Each case loads a level of its own, so the setter and the mover have to be looked up
        // again in every round.
        Logic({Deco(12, 1, 1), record});
        auto* setter = Block<SetterMoveType>("60");
        // Loading does not write the expression's result into the type: with "2.9" it is still 1
        // here, and 2 reaches the mover at the fire.
        EXPECT_EQ(setter->type, c.stored);
        ASSERT_EQ(Obj("12")->GetComponent<MoveGO>(), nullptr);
        setter->DoIt();
        auto* mover = Obj("12")->GetComponent<MoveGO>();
        ASSERT_NE(mover, nullptr);
        // The added mover must be entered in the object's record as well, not just attached to the
        // object.
        EXPECT_EQ(Sos("12")->bms.get(), mover);
        EXPECT_EQ(mover->mode, c.applied);
        EXPECT_EQ(mover->PointCount(), 0);
        engine.RunFrames(3);
        EXPECT_EQ(Pos("12"), (qx::Vector3{1, 1, 0})); // a mover with no points stays put
        // The respawn does not remove the added mover. It stays on the object and gets mode -1, so
        // the pointer is still good below.
        Gs().RespawnFromStage();
        EXPECT_EQ(mover->mode, -1); // the level started without a mover
    }
}

TEST_F(ObjectSetterTest, SpeedSettersReuseTheMoverTheyAddedAndARespawnBringsBackTheSpeeds) {
    // Object 13 brings its own mover with mode 0 and speed 2, while 12 has none. This gives the
    // respawn two different starts to go back to.
    Logic({Deco(12, 1, 1), "0;13;5;1;1;1;;M;0;2;5;1;9;1;M;", "70;60;30;30;1;1;;¶;6;12;13;¶;",
           "71;61;30;30;1;1;;¶;2;13;¶;"});
    auto* setter = Block<SetterMove>("60");
    auto* path = Obj("13")->GetComponent<MoveGO>();
    ASSERT_NE(path, nullptr);
    setter->DoIt();
    auto* added = Obj("12")->GetComponent<MoveGO>();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->speed, 6);
    EXPECT_EQ(path->speed, 6);
    // A second fire with a new value must find the mover that the first one added. Adding another
    // would leave two on the object, with 6 still on the first.
    setter->SetParameters({"8"}, 0);
    setter->DoIt();
    EXPECT_EQ(Obj("12")->GetComponents<MoveGO>().size(), 1u);
    EXPECT_EQ(added->speed, 8);
    Block<SetterMoveType>("61")->DoIt();
    EXPECT_EQ(path->mode, 2);
    EXPECT_TRUE(log.Contains("DO"));

    Gs().RespawnFromStage();
    // The added mover has no speed of its own to return to and ends at 0. The mover of 13 gets
    // back the 2 and the mode 0 of its record.
    EXPECT_EQ(added->speed, 0);
    EXPECT_EQ(path->speed, 2);
    EXPECT_EQ(path->mode, 0);
}

TEST_F(ObjectSetterTest, ColoursGoThroughTheRecordOrTheOwnSpriteAndARespawnRestoresBoth) {
    Logic({Deco(12, 1, 1), Deco(13, 2, 2), Deco(14, 3, 3), "46;60;30;30;1;1;;¶;FF000080;5;12;13;14;¶;"});
    // 13 keeps only its sprite, 14 has neither record nor sprite.
    qx::DestroyImmediate(Sos("13"));
    // Object 14 has nothing left to colour. No check names it below: the fire and the respawn just
    // have to pass over it and still handle the others.
    qx::DestroyImmediate(Sos("14"));
    qx::DestroyImmediate(Obj("14")->GetComponent<qx::SpriteRenderer>());
    auto* setter = Block<SetterColor>("60");
    setter->Init();
    setter->Check();
    auto* recordSprite = Obj("12")->GetComponent<qx::SpriteRenderer>();
    auto* ownSprite = Obj("13")->GetComponent<qx::SpriteRenderer>();
    // These are copies taken before the fire. References would follow the sprite and make the
    // checks after the respawn compare it with itself.
    const qx::Color startRecord = recordSprite->color, startOwn = ownSprite->color;
    const int startOrder = ownSprite->sortingOrder;
    // The text is read as red, green, blue, alpha in hex pairs: 80 is 128, so alpha is 128 / 255.
    const qx::Color halfRed{1, 0, 0, 128.f / 255};
    setter->DoIt();
    EXPECT_EQ(recordSprite->color, halfRed);
    EXPECT_EQ(Sos("12")->objectColor, halfRed);
    // With a record, the setter's second value ends up in objectLayer. Without one it goes
    // straight into the sprite's sortingOrder.
    EXPECT_EQ(Sos("12")->objectLayer, 5);
    EXPECT_EQ(ownSprite->color, halfRed);
    EXPECT_EQ(ownSprite->sortingOrder, 5);
    EXPECT_EQ(setter->GetParameters(), (std::vector<std::string>{"FF000080", "5"}));

    Gs().RespawnFromStage();
    EXPECT_EQ(recordSprite->color, startRecord);
    EXPECT_EQ(ownSprite->color, startOwn);
    EXPECT_EQ(ownSprite->sortingOrder, startOrder);
}

// The number packs alpha, red, green, blue from the high byte down, unlike the text form, which
// has alpha last. 65280 is 0x0000FF00, green with alpha 0, and 4278190335 is 0xFF0000FF, opaque
// blue. As text, FF0000FF is opaque red.
TEST_F(ObjectSetterTest, AColourExpressionIsAPackedNumberAndAnUnreadableOneKeepsTheColour) {
    struct Case {
        std::string expression;
        qx::Color applied;
    } cases[] = {
        {"65280", {0, 1, 0, 0}}, // green with an alpha byte of 0
        {"4278190335", {0, 0, 1, 1}},
        {"xmp(-1,0)", {1, 0, 0, 1}}, // reads a point of no object
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expression);
        // The stored colour is opaque red, which is what the last case must apply when its
        // expression gives nothing usable.
        Logic({Deco(12, 1, 1), "46;60;30;30;1;1;;¶;FF0000FF;0;12;¶;×;" + c.expression + ";×;"});
        Block<SetterColor>("60")->DoIt();
        EXPECT_EQ(Obj("12")->GetComponent<qx::SpriteRenderer>()->color, c.applied);
    }
}

// One failed expression stops the whole fire. The position setter's first expression reads well,
// yet neither its 1 nor the stored 3 and 4 may reach the target.
TEST_F(ObjectSetterTest, AnUnreadableExpressionChangesNoTarget) {
    // Each reads a point of no object.
    Logic({Deco(12, 1, 1), "44;60;30;30;1;1;;¶;3;4;12;¶;×;1;xmp(-1,0);×;",
           "71;61;30;30;1;1;;¶;2;12;¶;×;xmp(-1,0);×;", "45;62;30;30;1;1;;¶;0;12;¶;×;xmp(-1,0);×;"});
    for (const char* id : {"60", "61", "62"})
        Obj(id)->GetComponent<ISetter>()->DoIt();
    EXPECT_GE(log.Count(qx::LogLevel::Warning), 3u);
    EXPECT_EQ(Pos("12"), (qx::Vector3{1, 1, 0}));
    // The type setter has to give up before it adds a mover, or the object would be left with one
    // it never had.
    EXPECT_EQ(Obj("12")->GetComponent<MoveGO>(), nullptr);
    EXPECT_TRUE(Obj("12")->activeSelf());
}

TEST_F(ObjectSetterTest, EnableSettersSwitchTargetsAndASwitchedOffSetterIgnoresFiresButTheSpinSetterDoesNot) {
    // Block 60 switches off two other setters along with a decoration. Block 62 aims at 13, which
    // has a rotator, and at 12, which has none.
    Logic({Deco(12, 1, 1), "0;13;5;1;1;1;;R;30;R;", "45;60;30;30;1;1;;¶;0;§;61;62;12;¶;",
           "44;61;30;30;1;1;;¶;9;9;12;¶;", "72;62;30;30;1;1;;¶;-45;§;13;12;¶;",
           "51;63;30;30;1;1;;¶;20;12;¶;"});
    Block<SetterEnable>("60")->DoIt();
    EXPECT_FALSE(Obj("12")->activeSelf());
    // Setter 61 is switched off now, so its fire must not move 12 to (9, 9).
    Block<SetterPos>("61")->DoIt();
    EXPECT_EQ(Pos("12"), (qx::Vector3{1, 1, 0}));
    auto* spin = Block<SetterStandaloneRotation>("62");
    // Setter 62 is just as inactive but still applies its speed.
    spin->DoIt();
    EXPECT_EQ(Obj("13")->GetComponent<RotationGO>()->speed, -45);
    EXPECT_EQ(Obj("12")->GetComponent<RotationGO>(), nullptr); // no rotator: left alone
    EXPECT_THROW(spin->Stop(), std::logic_error);

    Gs().RespawnFromStage();
    // The setters were targets too, so the respawn must switch them on again as it does the
    // decoration.
    for (const char* id : {"12", "61", "62"})
        EXPECT_TRUE(Obj(id)->activeSelf()) << id;
    EXPECT_EQ(Obj("13")->GetComponent<RotationGO>()->speed, 30); // the rotator's own restart

    // This setter adds a rotator where there is none, while block 62 left the same object alone.
    auto* rotation = Block<SetterRotation>("63");
    rotation->DoIt();
    auto* added = Obj("12")->GetComponent<RotationGO>();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->speed, 20);
    EXPECT_EQ(rotation->GetParameters(), std::vector<std::string>{"0"});
}

TEST_F(ObjectSetterTest, SizesFollowTheTargetsKindAndAResizePastTheObjectLimitIsRefused) {
    Logic({Deco(12, 1, 1), "4;13;10;5;3;2;;", "57;60;30;30;1;1;;¶;2;3;12;13;¶;",
           "57;61;30;30;1;1;;¶;400;300;13;¶;"});
    SetObjScr* cells = Sos("13");
    // The copies do not count the first cell: 3 x 2 makes 6 cells, so 5 copies. A size of 2 x 3
    // gives 5 again.
    ASSERT_EQ(cells->CellCopies().size(), 5u);
    const qx::Vector3 cellsAt = Pos("13");
    Block<SetterSize>("60")->DoIt();
    // A decoration takes the size as its scale, with z set to 0. A cell block is filled anew with
    // that many cells.
    EXPECT_EQ(Obj("12")->transform()->localScale(), (qx::Vector3{2, 3, 0}));
    EXPECT_EQ(cells->CellCopies().size(), 5u); // 2 x 3
    EXPECT_TRUE(log.Contains("SetterSize: 2 x 3"));

    Block<SetterSize>("61")->DoIt();
    // 400 x 300 would be 120000 cells. The check leaves out the limit itself, so it does not
    // depend on that number.
    EXPECT_TRUE(log.Contains("a cell fill of 400 x 300 would pass the map's limit of"));
    EXPECT_EQ(cells->CellCopies().size(), 5u); // the block keeps its cells

    Gs().RespawnFromStage();
    EXPECT_EQ(Obj("12")->transform()->localScale(), (qx::Vector3{1, 1, 0}));
    EXPECT_EQ(cells->CellCopies().size(), 5u);
    EXPECT_EQ(Pos("13"), cellsAt);
}

TEST_F(ObjectSetterTest, TargetsThatAreGoneOrHaveNoRecordAreSkipped) {
    Logic({Deco(12, 1, 1), Deco(13, 2, 2), "56;60;30;30;1;1;;¶;1;0;12;99;13;¶;",
           "57;61;30;30;1;1;;¶;2;2;12;¶;"});
    auto* offset = Block<SetterRelativePos>("60");
    // Id 99 names no object and gets no entry in the list.
    EXPECT_EQ(offset->goList.size(), 2u);
    // The object goes after the list was built, so the fire and the respawn both meet a dead entry
    // ahead of 13 and must carry on to it.
    qx::DestroyImmediate(Obj("12"));
    offset->DoIt();
    EXPECT_EQ(Pos("13"), (qx::Vector3{3, 2, 0}));
    Gs().RespawnFromStage();
    EXPECT_EQ(Pos("13"), (qx::Vector3{2, 2, 0}));
    // No check follows: the call only has to return without touching the destroyed object.
    Block<SetterSize>("61")->DoIt(); // its only record is gone
}
