/*
 * Goes through the type codes from 0 up to TypeCode::COUNT and checks that editor templates, play
 * templates and the TRAITS table agree on them. An editor template names its play template in
 * originalPrefab, so the first test follows that link for each code. The second looks at the push
 * block alone, and the last writes a map with one object of every code and loads it through
 * SaveLoadMap. A new code needs both templates and a matching TRAITS entry before these tests
 * pass.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "editor/ConMoveScr.h"
#include "editor/ConObjHelp.h"
#include "editor/ConstructorObjScr.h"
#include "mapdata/MapFormat.h"
#include "mapdata/SaveLoadMap.h"
#include "mapdata/SetObjScr.h"
#include "mapdata/TypeCode.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Storage.h"
#include "support/TempDataFolder.h"
#include "world/ShifTriggerScr.h"
#include "world/ShiftTileScr.h"
#include "world/SynchSRandBC.h"

namespace {
constexpr int kCodes = TypeCode::COUNT;
}

TEST(Catalogue, EveryCodeHasAnEditorTemplateNamingItsPlayTemplate) {
    qx::Engine engine;
    // Templates are named by their code, so this count together with the loop finds a stray
    // template as well as a gap.
    ASSERT_EQ(qx::Engine::CountTemplates("constructor/stuff"), kCodes);
    for (int code = 0; code < kCodes; ++code) {
        const std::string what = "code " + std::to_string(code);
        qx::GameObject* editor = engine.Instantiate("constructor/stuff/" + std::to_string(code));
        auto* cos = editor->GetComponent<ConstructorObjScr>();
        ASSERT_NE(cos, nullptr) << what;
        EXPECT_EQ(cos->type, code) << what;
        EXPECT_EQ(cos->isCell, TypeCode::IsCell(code)) << what;
        const TypeCode::SizeKind size = TypeCode::TRAITS[code].size;
        // Scale and ScaleWH both set isScale and Fixed sets isConst; any other kind, such as
        // Sized, has to leave both off.
        EXPECT_EQ(cos->isScale, size == TypeCode::SizeKind::Scale || size == TypeCode::SizeKind::ScaleWH) << what;
        EXPECT_EQ(cos->isConst, size == TypeCode::SizeKind::Fixed) << what;
        EXPECT_FALSE(cos->isScale && cos->isConst) << what;
        auto* move = editor->GetComponent<ConMoveScr>();
        ASSERT_NE(move, nullptr) << what;
        ASSERT_EQ(move->mpList.size(), 1u) << what;
        EXPECT_EQ(move->mpList[0]->name, "0") << what;
        for (const char* part : {"Move", "Depend/child", "Depend/line", "Additional Sprites"})
            EXPECT_NE(editor->transform()->Find(part), nullptr) << what << " lacks " << part;
        auto* help = editor->GetComponent<ConObjHelp>();
        ASSERT_NE(help, nullptr) << what;

        qx::GameObject* play = engine.Instantiate(help->originalPrefab);
        EXPECT_NE(play->GetComponent<SetObjScr>(), nullptr) << what;
        if (size == TypeCode::SizeKind::Sized) {
            auto* sizer = play->GetComponent<SynchSRandBC>();
            ASSERT_NE(sizer, nullptr) << what;
            EXPECT_EQ(sizer->mode, TypeCode::TRAITS[code].sizeMode) << what;
        }
        // Tiles that take over a push block's pusher need a shift tile of their own.
        if (TypeCode::AdoptsPushers(code)) {
            EXPECT_NE(play->GetComponent<ShiftTileScr>(), nullptr) << what;
        }
        // Both objects go before the next code, so the scene does not fill up over the loop.
        engine.DestroyImmediate(editor);
        engine.DestroyImmediate(play);
    }
}

TEST(Catalogue, ThePushBlocksFirstChildIsItsPusher) {
    qx::Engine engine;
    qx::GameObject* block = engine.Instantiate("shift/push_block");
    ASSERT_GT(block->transform()->childCount(), 0);
    // The pusher is taken by position, not by name, so a child placed before it in the template
    // would break this.
    auto* pusher = block->transform()->GetChild(0)->gameObject()->GetComponent<ShifTriggerScr>();
    ASSERT_NE(pusher, nullptr);
    EXPECT_EQ(pusher->sts.get(), block->GetComponent<ShiftTileScr>());
    EXPECT_EQ(block->GetComponent<ShiftTileScr>()->GetParameters(), (std::vector<std::string>{"0", "4"}));
}

TEST(Catalogue, AMapWithEveryCodeLoadsCleanly) {
    TempDataFolder data;
    qx::LogCapture log;
    qx::Engine engine;
    std::string text = "2;1;1;808080FF;15;;;;;1;0;\n";
    // The two numbers after the code differ from object to object: code 3 gives 3;4;6;0;1;1;; on
    // its line.
    for (int code = 0; code < kCodes; ++code)
        text += std::to_string(code) + ";" + std::to_string(code + 1) + ";" + std::to_string(code * 2) +
                ";0;1;1;;\n";
    const auto file = data.path / "all.qxmap";
    ASSERT_TRUE(qx::Storage::WriteFileAtomic(file, std::string(qx::AsText(MapFormat::WriteMapFile(text, "")))));
    SaveLoadMap::PlayMapFile(engine, file.string());
    // The log is read only after these frames, so a warning from an object's first steps counts as
    // well as one from loading.
    engine.RunFrames(3);

    const nlohmann::json summary = SaveLoadMap::instance->Summary();
    // The total and the count of 1 per code together show that no object was dropped, doubled or
    // read as another type.
    EXPECT_EQ(summary["objects"], kCodes);
    for (int code = 0; code < kCodes; ++code)
        EXPECT_EQ(summary["types"][std::to_string(code)], 1) << code;
    for (const auto& l : log.Lines())
        if (l.level > qx::LogLevel::Info) ADD_FAILURE() << l.text;
}
