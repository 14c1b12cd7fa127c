/*
 * Checks what a map record turns into: where its object stands, what it hangs under, and which
 * size, motion, colour and collider it gets. Play loads a header and record lines; Obj then gives
 * the object with an id and Sos its SetObjScr. The leading number of a record picks its catalogue
 * kind, on which much of the result depends. Where a table plays a new map for each row, objects
 * are looked up again after Play, so no pointer is carried from one map to the next.
 */
#include "LoadMapFixture.h"

#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "world/MoveGO.h"
#include "world/RotationGO.h"
#include "world/ShifTriggerScr.h"
#include "world/ShiftTileScr.h"
#include "world/SynchSRandBC.h"

namespace {
constexpr float kEps = 1e-4f;
}

TEST_F(LoadMapTest, LeadingFieldsPlaceTurnAndSwitchTheObject) {
    // After kind and id come position, size, parent id, angle and an active flag; without the last
    // two the object is not turned and is switched on. The third record stands at world (-4, 5)
    // although its parent is at (2, 3), so a record's position is not relative to its parent.
    Play({kHeader, "0;1;2;3;1;1;;", "0;2;2;3;1;1;;90;", "0;3;-4;5;2;1;1;0;0;", "0;4;0;0;1;1;;30;1;"});
    const struct {
        const char* id;
        qx::Vector2 pos;
        float angle;
        bool active;
    } cases[] = {
        {"1", {2, 3}, 0, true}, {"2", {2, 3}, 90, true}, {"3", {-4, 5}, 0, false}, {"4", {0, 0}, 30, true}};
    for (const auto& c : cases) {
        const qx::GameObject* go = Obj(c.id);
        EXPECT_EQ(go->name, c.id);
        EXPECT_NEAR(go->transform()->position().x, c.pos.x, kEps) << c.id;
        EXPECT_NEAR(go->transform()->position().y, c.pos.y, kEps) << c.id;
        EXPECT_NEAR(go->transform()->eulerAngles().z, c.angle, kEps) << c.id;
        EXPECT_EQ(go->activeSelf(), c.active) << c.id;
    }
    // Switched off, yet sized and parented.
    EXPECT_EQ(Obj("3")->transform()->parent(), Obj("1")->transform());
    EXPECT_EQ(Obj("3")->GetComponent<SynchSRandBC>()->size, (qx::Vector2{2, 1}));
}

TEST_F(LoadMapTest, RecordSizesReachObjectsByTheirCatalogueKind) {
    Play({kHeader, "5;1;0;0;2;3;;", "8;2;0;0;3;1;;", "14;3;0;0;4;2;;", "6;4;0;0;5;5;;"});
    // Scaling by a record's size puts 0 in z, whereas the push block and the coin below keep a
    // scale of 1 on every axis.
    EXPECT_EQ(Obj("1")->transform()->localScale(), (qx::Vector3{2, 3, 0})); // crate: scaled
    auto* hazard = Obj("2")->GetComponent<SynchSRandBC>();
    EXPECT_EQ(hazard->size, (qx::Vector2{3, 1}));
    EXPECT_EQ(hazard->mode, SynchSRandBC::Hazard);
    // The push block sizes its pusher's block and keeps its own scale.
    qx::GameObject* pusher = Obj("3")->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(pusher->GetComponent<SynchSRandBC>()->size, (qx::Vector2{4, 2}));
    EXPECT_EQ(Obj("3")->transform()->localScale(), (qx::Vector3{1, 1, 1}));
    EXPECT_EQ(Obj("4")->transform()->localScale(), (qx::Vector3{1, 1, 1})); // coin: fixed
}

// The visible size is the sprite's size times its scale, and it must match the record: for the
// thin belt 8 * 0.5 = 4 and 1 * 0.5 = 0.5.
TEST_F(LoadMapTest, SizedObjectsDrawTheirSpriteAtTheirSize) {
    Play({kHeader, "0;1;0;0;6;1;;", "21;2;0;0;4;0.5;;", "21;3;0;0;4;2;;", "14;4;0;0;2;3;;"});
    const struct {
        const char* id;
        const char* sprite;
        qx::Vector2 size;
        float scale;
    } cases[] = {
        {"1", "", {6, 1}, 1},
        // A thin conveyor belt is drawn at half scale, twice the size.
        {"2", "sr", {8, 1}, 0.5f},
        {"3", "sr", {4, 2}, 1},
        {"4", "pusher", {2, 3}, 1},
    };
    for (const auto& c : cases) {
        qx::Transform* t = *c.sprite ? Obj(c.id)->transform()->Find(c.sprite) : Obj(c.id)->transform();
        const auto* sr = t->gameObject()->GetComponent<qx::SpriteRenderer>();
        ASSERT_NE(sr, nullptr) << c.id;
        EXPECT_EQ(sr->size, c.size) << c.id;
        EXPECT_EQ(t->localScale().x, c.scale) << c.id;
    }
}

// Under the adopting kinds the push block stays in the world and hands its pusher to the parent,
// whose ShiftTileScr the trigger then points at. Under the others the whole block becomes a child,
// and its trigger keeps pointing at the block's own tile.
TEST_F(LoadMapTest, PushBlocksUnderShiftTilesHandOverOnlyTheirPusher) {
    const struct {
        int parentType;
        bool adopts;
    } cases[] = {{13, true}, {14, true}, {15, true},  {16, true},
                 {19, true}, {28, true}, {39, false}, {0, false}};
    for (const auto& c : cases) {
        const std::string what = "parent type " + std::to_string(c.parentType);
        // The child comes first: its parent's kind must already be known.
        Play({kHeader, "14;2;3;0;1;1;1;", std::to_string(c.parentType) + ";1;0;0;1;1;;"});
        qx::Transform* parent = Obj("1")->transform();
        qx::Transform* block = Obj("2")->transform();
        if (c.adopts) {
            EXPECT_EQ(block->parent(), World()) << what;
            // Only its probe stays behind.
            ASSERT_EQ(block->childCount(), 1) << what;
            EXPECT_EQ(block->GetChild(0)->gameObject()->name, "probe") << what;
            // The pusher joins after the parent's own children, so it is the last one.
            qx::Transform* pusher = parent->GetChild(parent->childCount() - 1);
            auto* trigger = pusher->gameObject()->GetComponent<ShifTriggerScr>();
            ASSERT_NE(trigger, nullptr) << what;
            EXPECT_EQ(trigger->sts.get(), parent->gameObject()->GetComponent<ShiftTileScr>()) << what;
            EXPECT_NEAR(pusher->position().x, 3, kEps) << what;
        } else {
            EXPECT_EQ(block->parent(), parent) << what;
            EXPECT_EQ(block->GetChild(0)->gameObject()->GetComponent<ShifTriggerScr>()->sts.get(),
                      block->gameObject()->GetComponent<ShiftTileScr>())
                << what;
        }
    }
}

TEST_F(LoadMapTest, ACarrierTakesRecordChildrenIntoItsCargoHolder) {
    Play({kHeader, "61;1;0;0;1;1;;", "5;2;1;1;1;1;1;"});
    EXPECT_EQ(Obj("2")->transform()->parent(), Obj("1")->transform()->Find("cargo"));
}

TEST_F(LoadMapTest, ParentLoopsAreRefused) {
    // 1 names 2, which comes later and names 1: the loop is cut at 1, the first of it in the file.
    Play({kHeader, "0;1;0;0;1;1;2;", "0;2;0;0;1;1;1;", "0;3;0;0;1;1;3;"});
    EXPECT_EQ(Obj("2")->transform()->parent(), Obj("1")->transform());
    EXPECT_EQ(Obj("1")->transform()->parent(), World());
    EXPECT_EQ(Obj("3")->transform()->parent(), World());
    EXPECT_TRUE(log.Contains("line 2: parent id '2' closes a loop of parents"));
    EXPECT_TRUE(log.Contains("line 4: parent id '3' closes a loop of parents"));
}

TEST_F(LoadMapTest, PathGroupsGiveAMoverInTheParentsCoordinates) {
    Play({kHeader, "0;1;5;5;1;1;;", "0;2;6;6;1;1;1;M;2;3.5;6;6;8;5;M;", "0;3;0;0;1;1;;M;1;M;"});
    auto* mover = Obj("2")->GetComponent<MoveGO>();
    ASSERT_NE(mover, nullptr);
    EXPECT_EQ(Sos("2")->bms.get(), mover);
    EXPECT_EQ(mover->mode, 2);
    EXPECT_EQ(mover->speed, 3.5f);
    ASSERT_TRUE(mover->posQueue.has_value());
    // Points in the record are world positions, while the mover keeps them relative to the parent
    // at (5, 5): (6, 6) becomes (1, 1) and (8, 5) becomes (3, 0).
    EXPECT_EQ(*mover->posQueue, (std::vector<qx::Vector3>{{1, 1, 0}, {3, 0, 0}}));
    // Mode only: a mover without points, at its default speed.
    auto* bare = Obj("3")->GetComponent<MoveGO>();
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->mode, 1);
    EXPECT_EQ(bare->speed, 4);
    EXPECT_FALSE(bare->posQueue.has_value());
    EXPECT_EQ(Obj("1")->GetComponent<MoveGO>(), nullptr);
}

TEST_F(LoadMapTest, RotationGroupsAddARotator) {
    Play({kHeader, "0;1;0;0;1;1;;R;-45;R;", "4;2;0;0;2;1;;R;30;R;"});
    EXPECT_EQ(Obj("1")->GetComponent<RotationGO>()->speed, -45);
    // A cell record turns its last cell.
    EXPECT_EQ(Obj("2")->GetComponent<RotationGO>(), nullptr);
    // Two cells wide means the object and one copy, so back() is that copy. Rotator() has to look
    // there as well, or code that stops and resumes a record through it would miss the rotation.
    EXPECT_EQ(Sos("2")->CellCopies().back()->GetComponent<RotationGO>()->speed, 30);
    EXPECT_EQ(Sos("2")->Rotator(), Sos("2")->CellCopies().back()->GetComponent<RotationGO>());
}

// A colour comes as one hex value or as four numbers, here 255;0;0;255, with an optional layer
// behind it; without one the layer is 0. The huge layer in the last row is cut to MAX_LAYER. Hex
// 80 is 128, hence the alpha of 128 / 255.
TEST_F(LoadMapTest, ColourGroupsSetColourAndLayer) {
    const qx::Color red{1, 0, 0, 1};
    const struct {
        const char* record;
        qx::Color color;
        int layer;
    } cases[] = {
        {"0;1;0;0;1;1;;C;FF0000FF;3;C;", red, 3},
        {"0;1;0;0;1;1;;C;255;0;0;255;2;C;", red, 2},
        {"0;1;0;0;1;1;;C;255;0;0;255;C;", red, 0},
        {"0;1;0;0;1;1;;C;00FF0080;C;", {0, 1, 0, 128 / 255.f}, 0},
        {"37;1;0;0;1;1;;C;FF0000FF;3;C;", qx::Color::white(), 0}, // the trigger keeps its look
        {"0;1;0;0;1;1;;C;FF0000FF;99999999;C;", red, SetObjScr::MAX_LAYER},
    };
    for (const auto& c : cases) {
        Play({kHeader, c.record});
        const SetObjScr* sos = Sos("1");
        EXPECT_NEAR(sos->objectColor.r, c.color.r, 1e-5) << c.record;
        EXPECT_NEAR(sos->objectColor.g, c.color.g, 1e-5) << c.record;
        EXPECT_NEAR(sos->objectColor.a, c.color.a, 1e-5) << c.record;
        EXPECT_EQ(sos->objectLayer, c.layer) << c.record;
    }
}

// The object's own tile is used if it has one, then its parent's; when there is neither, a new
// object with a tile is put between the object and its parent.
TEST_F(LoadMapTest, AddShiftTileUsesTheNearestTileOrWrapsTheObject) {
    Play({kHeader, "14;1;0;0;1;1;;", "0;2;4;2;1;1;;", "0;3;0;0;1;1;1;"});
    EXPECT_EQ(Sos("1")->AddShiftTile(), Obj("1")->GetComponent<ShiftTileScr>());
    // The block under the push block: its parent's tile.
    EXPECT_EQ(Sos("3")->AddShiftTile(), Obj("1")->GetComponent<ShiftTileScr>());

    ShiftTileScr* wrapper = Sos("2")->AddShiftTile();
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(Obj("2")->transform()->parent(), wrapper->transform());
    EXPECT_EQ(wrapper->transform()->parent(), World());
    // The wrapper takes the object's position and the object keeps its own in the world, so
    // wrapping moves nothing on the screen.
    EXPECT_EQ(wrapper->transform()->position(), (qx::Vector3{4, 2, 0}));
    EXPECT_EQ(Obj("2")->transform()->position(), (qx::Vector3{4, 2, 0}));
    // The wrapper is now the parent, the same relation by which record 3 got its tile; a second
    // wrapper would nest the object deeper with each call.
    EXPECT_EQ(Sos("2")->AddShiftTile(), wrapper); // asked again: the same tile
}

// The sorting layer name follows from the layer number: 3 lands in Default, 12 in Front and -2 in
// Back. Where the object has no sprite of its own, its sprites are lifted together and keep their
// stacking: the arrow goes from 1 to 3, a lift of 2, and the pusher below it ends at 2.
TEST_F(LoadMapTest, ColourAndLayerReachTheActiveSprites) {
    const struct {
        const char* record;
        const char* sprite; // path below the object, "" for its own
        qx::Color color;
        const char* sortingLayer;
        int order;
    } cases[] = {
        {"0;1;0;0;1;1;;C;FF0000FF;3;C;", "", {1, 0, 0, 1}, "Default", 3},
        {"0;1;0;0;1;1;;C;00FF00FF;12;C;", "", {0, 1, 0, 1}, "Front", 12},
        {"0;1;0;0;1;1;;C;0000FFFF;-2;C;", "", {0, 0, 1, 1}, "Back", -2},
        // No sprite of its own: the highest order among its sprites (the arrow's 1) becomes the layer.
        {"14;1;0;0;1;1;;C;FF0000FF;3;C;", "pusher", {1, 0, 0, 1}, "Default", 2},
        {"14;1;0;0;1;1;;C;FF0000FF;3;C;", "pusher/arrow", {1, 0, 0, 1}, "Default", 3},
        // A trigger keeps its template look; so does an object placed switched off.
        {"37;1;0;0;1;1;;C;FF0000FF;3;C;", "", {0x5C / 255.f, 0x6B / 255.f, 0xC0 / 255.f, 1}, "Default", 0},
        {"0;1;0;0;1;1;;0;0;C;FF0000FF;3;C;", "", {0x8D / 255.f, 0x99 / 255.f, 0xAE / 255.f, 1}, "Default", 0},
    };
    for (const auto& c : cases) {
        Play({kHeader, c.record});
        qx::Transform* t = *c.sprite ? Obj("1")->transform()->Find(c.sprite) : Obj("1")->transform();
        ASSERT_NE(t, nullptr) << c.record;
        const auto* sr = t->gameObject()->GetComponent<qx::SpriteRenderer>();
        ASSERT_NE(sr, nullptr) << c.record;
        EXPECT_NEAR(sr->color.r, c.color.r, 1e-5) << c.record << " " << c.sprite;
        EXPECT_NEAR(sr->color.g, c.color.g, 1e-5) << c.record << " " << c.sprite;
        EXPECT_NEAR(sr->color.b, c.color.b, 1e-5) << c.record << " " << c.sprite;
        EXPECT_EQ(sr->sortingLayerName(), c.sortingLayer) << c.record << " " << c.sprite;
        EXPECT_EQ(sr->sortingOrder, c.order) << c.record << " " << c.sprite;
    }
}

// A box need not equal the record's size. The hazard loses 0.15 on each axis, so 3 by 1 becomes
// 2.85 by 0.85; the platform's height of 2 is split into 1.2 and 0.8; the bumper stays at 1 by 1
// although its record says 3 by 3. The thin belt doubles its sprite's size but not its box.
TEST_F(LoadMapTest, SizedObjectsFitTheirBoxesByKind) {
    Play({kHeader, "8;1;0;0;3;1;;", "3;2;0;0;3;2;;", "11;3;0;0;2;1;;", "21;4;0;0;4;0.5;;", "26;5;0;0;3;3;;",
          "0;6;0;0;5;2;;"});
    const struct {
        const char* id;
        const char* box; // path below the object, "" for its own
        qx::Vector2 size, offset;
    } cases[] = {
        {"1", "", {2.85f, 0.85f}, {0, 0}}, // hazard: a little smaller than its picture
        {"2", "", {3, 1.2f}, {0, 0.4f}},   // one-way platform: the top is the second box
        {"2", "top", {3, 0.8f}, {0, 0}},   {"3", "", {1.8f, 0.5f}, {0, -0.1f}}, // jumper
        {"4", "", {4, 0.5f}, {0, 0}},                                           // conveyor
        {"5", "", {1, 1}, {0, 0}},                                              // a bumper keeps its box
        {"6", "", {5, 2}, {0, 0}},
    };
    for (const auto& c : cases) {
        qx::Transform* t = *c.box ? Obj(c.id)->transform()->Find(c.box) : Obj(c.id)->transform();
        const auto* box = t->gameObject()->GetComponent<qx::BoxCollider2D>();
        ASSERT_NE(box, nullptr) << c.id << " " << c.box;
        EXPECT_NEAR(box->size().x, c.size.x, 1e-5) << c.id << " " << c.box;
        EXPECT_NEAR(box->size().y, c.size.y, 1e-5) << c.id << " " << c.box;
        EXPECT_NEAR(box->offset().y, c.offset.y, 1e-5) << c.id << " " << c.box;
    }
}
