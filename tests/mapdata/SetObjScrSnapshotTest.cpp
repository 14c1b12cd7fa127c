/*
 * Checks how a SetObjScr remembers parts of its object's state and puts them back after other code
 * has changed them. The tests play a small map, let a Save method take a snapshot, alter the live
 * object and then call the Refresh method for that part, or Resume for speeds. A save must come
 * before the change, since a restore without a snapshot does nothing.
 */
#include "LoadMapFixture.h"

#include "platform/render/SpriteRenderer.h"
#include "world/MoveGO.h"
#include "world/RotationGO.h"
#include "world/ShifTriggerScr.h"
#include "world/SynchSRandBC.h"

TEST_F(LoadMapTest, TransformSnapshotsRestoreTheFirstRecordedState) {
    Play({kHeader, "0;1;5;5;1;1;;", "5;2;6;7;2;3;1;45;"});
    SetObjScr* sos = Sos("2");
    qx::Transform* t = sos->transform();
    sos->SaveOldTr();

    t->SetParent(World(), true);
    t->SetPosition({-3, -3, 0});
    t->SetEulerAngles({0, 0, 10});
    t->SetLocalScale({1, 1, 1});
    sos->gameObject()->SetActive(false);
    // The object is at (-3, -3) and switched off now; if this call overwrote the snapshot,
    // RefreshTr below would bring that state back instead of (6, 7).
    sos->SaveOldTr(); // a second setter asks: the first snapshot stays

    sos->RefreshTr();
    EXPECT_EQ(t->parent(), Obj("1")->transform());
    EXPECT_NEAR(t->position().x, 6, 1e-4);
    EXPECT_NEAR(t->position().y, 7, 1e-4);
    EXPECT_NEAR(t->eulerAngles().z, 45, 1e-4);
    EXPECT_EQ(t->localScale(), (qx::Vector3{2, 3, 0}));
    EXPECT_TRUE(sos->gameObject()->activeSelf());

    // A restore does not use the snapshot up. RefreshPos puts back the position and leaves the
    // object switched off, and RefreshEnable then restores the active flag.
    t->SetPosition({9, 9, 0});
    sos->gameObject()->SetActive(false);
    sos->RefreshPos();
    EXPECT_NEAR(t->position().x, 6, 1e-4);
    EXPECT_FALSE(sos->gameObject()->activeSelf());
    sos->RefreshEnable();
    EXPECT_TRUE(sos->gameObject()->activeSelf());
}

TEST_F(LoadMapTest, RestoringWithoutASnapshotChangesNothing) {
    Play({kHeader, "0;1;5;5;1;1;;M;0;2;M;R;3;R;"});
    SetObjScr* sos = Sos("1");
    // Moved away from the map's speed of 2, so a restore that fell back on the record's text would
    // show.
    sos->bms->speed = 8;
    sos->RefreshTr();
    sos->RefreshSize();
    sos->Resume();
    sos->RefreshMoveType();
    sos->RefreshColor();
    EXPECT_EQ(sos->transform()->position(), (qx::Vector3{5, 5, 0}));
    EXPECT_EQ(sos->bms->speed, 8);
    EXPECT_EQ(sos->Rotator()->speed, 3);
    EXPECT_EQ(sos->Recorded(), nullptr); // restoring alone keeps no snapshot
}

TEST_F(LoadMapTest, SizeSnapshotsRestoreTheRecordsSize) {
    Play({kHeader, "0;1;0;0;3;1;;", "4;2;10;5;3;2;;", "5;3;0;0;2;2;;", "14;4;0;0;2;1;;"});
    for (const char* id : {"1", "2", "3", "4"}) {
        Sos(id)->SaveOldTr();
        Sos(id)->setSize(1, 1); // a size setter fires
    }
    EXPECT_EQ(Obj("1")->GetComponent<SynchSRandBC>()->size, (qx::Vector2{1, 1}));
    EXPECT_TRUE(Sos("2")->CellCopies().empty());
    EXPECT_EQ(Obj("2")->transform()->position(), (qx::Vector3{10, 5, 0}));

    for (const char* id : {"1", "2", "3", "4"}) {
        Sos(id)->RefreshSize();
        Sos(id)->RefreshSize(); // restores repeat without piling up cells
    }
    EXPECT_EQ(Obj("1")->GetComponent<SynchSRandBC>()->size, (qx::Vector2{3, 1}));
    // A record of 3 by 2 cells is the object plus five copies. The object stands at the first
    // cell, half the extra cells away from the record's (10, 5): 10 - (3 - 1) / 2 = 9 and 5 - (2 -
    // 1) / 2 = 4.5. At 1 by 1 it stood at (10, 5) itself.
    EXPECT_EQ(Sos("2")->CellCopies().size(), 5u);
    EXPECT_EQ(Obj("2")->transform()->childCount(), 5);
    EXPECT_EQ(Obj("2")->transform()->position(), (qx::Vector3{9, 4.5f, 0}));
    EXPECT_EQ(Obj("3")->transform()->localScale(), (qx::Vector3{2, 2, 0}));
    EXPECT_EQ(Obj("4")->transform()->GetChild(0)->gameObject()->GetComponent<SynchSRandBC>()->size,
              (qx::Vector2{2, 1}));
}

TEST_F(LoadMapTest, MotionSnapshotsRestoreSpeedsAndMode) {
    Play({kHeader, "0;1;0;0;1;1;;M;1;2;0;0;4;0;M;R;15;R;", "0;2;0;0;1;1;;"});
    SetObjScr* moving = Sos("1");
    SetObjScr* still = Sos("2");
    moving->SaveOldTr();
    still->SaveOldTr();
    ASSERT_NE(moving->Recorded(), nullptr);
    ASSERT_NE(still->Recorded(), nullptr);
    EXPECT_EQ(moving->Recorded()->oldInfo.moveType, 1);
    // A record without mover or rotator still gets a snapshot; -1 marks that there was no mover.
    EXPECT_EQ(still->Recorded()->oldInfo.moveType, -1);
    EXPECT_EQ(still->Recorded()->oldInfo.rotationSpeed, 0);

    moving->bms->speed = 0;
    moving->bms->mode = 3;
    moving->Rotator()->speed = 0;
    moving->Resume();
    EXPECT_EQ(moving->bms->speed, 2);
    EXPECT_EQ(moving->Rotator()->speed, 15);
    EXPECT_EQ(moving->bms->mode, 3); // Resume leaves the mode
    moving->RefreshMoveType();
    EXPECT_EQ(moving->bms->mode, 1);
    still->Resume(); // nothing to resume: no mover, no rotator
    EXPECT_EQ(still->bms, nullptr);
}

TEST_F(LoadMapTest, PushBlockParametersRoundTrip) {
    Play({kHeader, "14;1;0;0;1;1;;¶;5;2.5;¶;", "14;2;0;0;1;1;;¶;9;1;¶;×;3.7;;×;"});
    SetObjScr* sos = Sos("1");
    auto* pusher = Obj("1")->transform()->GetChild(0)->gameObject()->GetComponent<ShifTriggerScr>();
    EXPECT_EQ(pusher->direction, (qx::Vector2{-1, -1}));
    EXPECT_EQ(pusher->speedM, 2.5f);
    // The expression's whole part selects the direction; the code 9 alone would change nothing.
    auto* other = Obj("2")->transform()->GetChild(0)->gameObject()->GetComponent<ShifTriggerScr>();
    EXPECT_EQ(other->GetAngle(), 3);

    sos->SaveOldParams();
    ASSERT_NE(sos->Recorded(), nullptr);
    EXPECT_EQ(sos->Recorded()->oldParams, (std::vector<std::string>{"5", "2.5"}));
    // Overwrites both values, so the 5 and 2.5 found after RefreshParams must come from the saved
    // strings.
    pusher->SetParameters({"0", "9"}, 0);
    sos->RefreshParams();
    EXPECT_EQ(pusher->GetAngle(), 5);
    EXPECT_EQ(pusher->speedM, 2.5f);
}

TEST_F(LoadMapTest, ColourSnapshotsRestoreSpritesButNotOrders) {
    Play({kHeader, "14;1;0;0;1;1;;C;FF0000FF;3;C;"});
    SetObjScr* sos = Sos("1");
    sos->SaveOldColor();
    sos->SetColor({0, 0, 1, 1});
    sos->SetLayer(20);
    sos->RefreshColor();
    const auto* arrow =
        Obj("1")->transform()->Find("pusher/arrow")->gameObject()->GetComponent<qx::SpriteRenderer>();
    EXPECT_EQ(arrow->color, (qx::Color{1, 0, 0, 1}));
    EXPECT_EQ(arrow->sortingLayerName(), "Default");
    EXPECT_EQ(arrow->sortingOrder, 20); // orders stay as they are
    // The sprites go back to the red of the snapshot, but the record's own colour field keeps the
    // last value set, so the two differ after a restore.
    EXPECT_EQ(sos->objectColor, (qx::Color{0, 0, 1, 1}));
}
