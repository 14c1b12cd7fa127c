// A map's own curves and custom sprites travel inside its file: saved by the editor, opened again, and
// played from a copy in an empty data folder.
#include "EditorScreen.h"

#include <nlohmann/json.hpp>

#include "app/Headless.h"
#include "editor/CurveManager.h"
#include "editor/ConMoveScr.h"
#include "editor/CustomSpriteManager.h"
#include "mapdata/MapFormat.h"
#include "mapdata/SaveLoadMap.h"
#include "mapdata/TypeCode.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Text.h"

namespace {

using CarriedPicturesTest = EditorScreenTest;

// A 4 x 2 picture of one colour, as PNG bytes.
std::string Png() {
    auto t = std::make_shared<qx::Texture2D>(4, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            t->SetPixel(x, y, {0.2f, 0.8f, 0.3f, 1});
    return t->EncodeToPNG();
}

TEST_F(CarriedPicturesTest, ACurveAndASpriteOfTheMapReachAnotherMachinesPlay) {
    const std::string curve = CurveManager::CURVE_SIGNATURE + "0;0;0.5;1;1;0;";
    ConstructorObjScr* block = Place(0, {1, 0});
    Place(TypeCode::CHECKPOINT, {0, 2});
    CurveManager::instance->StoreInMap("swing", curve);
    ASSERT_TRUE(CustomSpriteManager::instance->CreateTextureFromBytes("Tree", Png()));
    block->SetSprite(CustomSpriteManager::EntryName("Tree"));
    EXPECT_NE(block->getInfo().find("custom/Tree.png"), std::string::npos) << block->getInfo();
    const int blockId = block->id;
    ui->clkSave();

    // Opened again in the editor: the lists and the dressed object are back.
    Open("blank");
    engine.Step();
    ASSERT_EQ(CurveManager::instance->mapCurves.count("swing"), 1u);
    EXPECT_EQ(CurveManager::instance->mapCurves.at("swing").data, curve);
    ASSERT_EQ(CustomSpriteManager::instance->mapSprites.count("Tree"), 1u);
    ConstructorObjScr* again = ConstructionScr::instance->GetCos(blockId);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->sr->sprite, CustomSpriteManager::instance->mapSprites.at("Tree"));

    // The file alone, copied into an empty data folder, and played there.
    const std::string bytes = *qx::Storage::ReadFile(MapPath("blank"));
    TempDataFolder other;
    const auto copy = other.path / "copied.qxmap";
    ASSERT_TRUE(qx::Storage::WriteFileAtomic(copy, bytes));
    HeadlessOptions play;
    play.map = copy.string();
    play.steps = 5;
    RunHeadless(engine, play);
    SaveLoadMap* loader = SaveLoadMap::instance.get();
    ASSERT_NE(loader, nullptr);
    ASSERT_EQ(loader->curves.count("swing"), 1u);
    EXPECT_EQ(loader->curves.at("swing"), curve);
    ASSERT_EQ(loader->customSprites.count("Tree"), 1u);
    const auto& sprite = loader->customSprites.at("Tree");
    EXPECT_EQ(sprite->texture->width(), 4);
    int dressed = 0;
    for (const qx::SpriteRenderer* s : engine.FindObjectsOfType<qx::SpriteRenderer>())
        dressed += s->sprite == sprite;
    EXPECT_EQ(dressed, 1) << "the block plays in the picture";
}

// A curve chosen for a block through the path section's "Curve" and the library's "Use" is saved with
// the block's path; played from a copy of the file alone, the block travels the curve's shape from
// where it stands (the field ten units wide). The same map without the carried curve keeps it still.
TEST_F(CarriedPicturesTest, ACurveChosenForAPathShapesItInPlay) {
    CurveManager::instance->StoreInMap("climb", CurveManager::CURVE_SIGNATURE + "0;0;0.5;1;1;0");
    ConstructorObjScr* block = Place(0, {1, 0});
    Place(TypeCode::CHECKPOINT, {-4, 2});
    Select({1, 0});
    Press("EditMenu/Path/curve");
    EXPECT_TRUE(Widget("Curves/Window")->activeSelf());
    for (qx::Transform* entry : Widget("Curves/Window/MapList/Entries")->transform()->Children())
        if (const auto* b = entry->gameObject()->GetComponent<CurveButton>(); b && b->CurveName == "climb") Press(entry->gameObject());
    Press("Curves/Window/Use");
    EXPECT_EQ(block->getMoveType(), ConstructorObjScr::CURVE_MOVE_TYPE) << "a block without a path takes one";
    EXPECT_EQ(Widget("EditMenu/Path/curveName")->GetComponent<qx::Text>()->text, "curve climb");
    EXPECT_NE(block->getInfo().find("curves/climb.curve"), std::string::npos) << block->getInfo();
    const int blockId = block->id;
    ui->clkSave();
    Open("blank");
    engine.Step();
    ConstructorObjScr* again = ConstructionScr::instance->GetCos(blockId);
    ASSERT_TRUE(again && again->moveInfo);
    EXPECT_EQ(again->moveInfo->curve, "curves/climb.curve") << "read back with the path";

    const std::string bytes = *qx::Storage::ReadFile(MapPath("blank"));
    TempDataFolder other;
    const auto copy = other.path / "copied.qxmap";
    ASSERT_TRUE(qx::Storage::WriteFileAtomic(copy, bytes));
    HeadlessOptions play;
    play.map = copy.string();
    play.steps = 60;
    RunHeadless(engine, play);
    qx::GameObject* played = SaveLoadMap::instance->GetObject(std::to_string(blockId));
    ASSERT_NE(played, nullptr);
    const qx::Vector3 at = played->transform()->position();
    // On its way from (1, 0) to the curve's top at (6, 10).
    EXPECT_GT(at.y, 1.f);
    EXPECT_NEAR(at.y, 2 * (at.x - 1), 0.05f);
    EXPECT_LT(at.x, 6.f);

    const MapFormat::MapFile file = MapFormat::ReadMapFile(qx::AsBytes(bytes));
    ASSERT_TRUE(file.mapText && !file.extras.empty());
    const auto bare = other.path / "bare.qxmap";
    ASSERT_TRUE(qx::Storage::WriteFileAtomic(bare, qx::AsText(MapFormat::WriteMapFile(*file.mapText, file.stateText.value_or("")))));
    play.map = bare.string();
    RunHeadless(engine, play);
    played = SaveLoadMap::instance->GetObject(std::to_string(blockId));
    ASSERT_NE(played, nullptr);
    EXPECT_NEAR(played->transform()->position().x, 1, 1e-4);
    EXPECT_NEAR(played->transform()->position().y, 0, 1e-4);
}

TEST_F(CarriedPicturesTest, APictureThatIsNoPictureOrTooLargeIsLeftOut) {
    auto huge = Png();
    huge[16] = huge[17] = 0x7F; // the header claims a picture far past the side limit
    EXPECT_EQ(SaveLoadMap::DecodeSprite(huge), nullptr);
    EXPECT_EQ(SaveLoadMap::DecodeSprite("not a picture"), nullptr);
    EXPECT_NE(SaveLoadMap::DecodeSprite(Png()), nullptr);
    // Entry names: only what stands between the prefix and the ending names a picture.
    EXPECT_EQ(MapFormat::EntryItem("custom/Tree.png", "custom/", ".png"), "Tree");
    EXPECT_EQ(MapFormat::EntryItem("custom/.png", "custom/", ".png"), std::nullopt);
    EXPECT_EQ(MapFormat::EntryItem("custom/Tree.jpg", "custom/", ".png"), std::nullopt);
}

} // namespace
