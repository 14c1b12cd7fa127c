// World texts get their own file: their header and the interface text header cannot meet yet.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "foundation/LocTextScr.h"
#include "platform/Engine.h"
#include "platform/Localization.h"
#include "platform/render/TextMesh.h"

using qx::Localization;

TEST(LocTextScrWorld, AWorldTextIsLocalisedFromSceneContent) {
    Localization::Reset();
    {
        qx::Engine engine;
        nlohmann::json node = {{"name", "sign"},
                               {"components", {{{"type", "TextMesh"}, {"text", "menu_all_exit"}}, {{"type", "LocTextScr"}}}}};
        auto* go = engine.InstantiateJson(node, "test");
        auto* mesh = go->GetComponent<qx::TextMesh>();
        auto* loc = go->GetComponent<LocTextScr>();
        EXPECT_EQ(mesh->text, "Ready");
        EXPECT_FALSE(loc->isUI);
        Localization::SetLanguage("ru");
        EXPECT_EQ(mesh->text, "Готов");
    }
    Localization::Reset();
}
