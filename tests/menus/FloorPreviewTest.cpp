// The floor window's preview: the cells of a preview text built as catalogue objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "editor/ConParam.h"
#include "editor/ConstructorObjScr.h"
#include "foundation/MyConst.h"
#include "editor/PreviewSaver.h"
#include "menus/FloorPreview.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "support/TempDataFolder.h"

namespace {

struct Drawn {
    std::string name; // the catalogue template's object name
    int x, y;
    bool operator==(const Drawn&) const = default;
    bool operator<(const Drawn& o) const { return std::tie(y, x, name) < std::tie(o.y, o.x, o.name); }
};

std::string TemplateName(int code) {
    return qx::Engine::LoadTemplate("constructor/stuff/" + std::to_string(code)).value("name", "");
}

std::string Repeat(const std::string& cell, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += cell + ";";
    return out;
}

class FloorPreviewTest : public ::testing::Test {
protected:
    FloorPreviewTest() {
        qx::GameObject* area = engine.CreateGameObject("preview");
        level = engine.CreateGameObject("level", area->transform());
        empty = engine.CreateGameObject("empty", area->transform());
        shower = area->AddComponent<FloorPreviewShower>();
        shower->body = area->transform();
        shower->bodyOfLevel = level;
        shower->emptyGO = empty;
    }

    std::vector<Drawn> Cells() const {
        std::vector<Drawn> out;
        for (qx::Transform* t : level->transform()->Children()) {
            const qx::Vector3 p = t->localPosition();
            out.push_back({t->gameObject()->name, static_cast<int>(p.x), static_cast<int>(p.y)});
        }
        std::sort(out.begin(), out.end());
        return out;
    }

    TempDataFolder data;
    qx::Engine engine;
    qx::GameObject* level = nullptr;
    qx::GameObject* empty = nullptr;
    FloorPreviewShower* shower = nullptr;
};

TEST_F(FloorPreviewTest, CellsAreDecodedAndPlacedAroundTheCentre) {
    const std::string crate = TemplateName(5), block = TemplateName(0), twelve = TemplateName(12);
    const std::string editorCells = "5;" + Repeat("✉", 798) + "12;";
    const std::vector<std::pair<std::string, std::vector<Drawn>>> cases = {
        {"0;✉;✉;5;", {{crate, -18, -10}}},
        // An unknown layout item is read as the only layout there is.
        {"1;✉;5;", {{crate, -19, -10}}},
        // Checkpoints, negative codes and codes without a template are never drawn; words read as 0.
        {"0;2;-3;✉;abc;9999;5;", {{block, -17, -10}, {crate, -15, -10}}},
        // The second row starts 40 cells on, one unit up.
        {"0;" + Repeat("✉", 41) + "5;", {{crate, -19, -9}}},
        // The editor's own text: exactly 800 cells with no layout item.
        {editorCells, {{crate, -20, -10}, {twelve, 19, 9}}},
        // Text after the last separator is ignored.
        {"0;5;12", {{crate, -20, -10}}},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text.substr(0, 40));
        shower->Show(text);
        std::vector<Drawn> want = expected;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(Cells(), want);
        EXPECT_TRUE(level->activeSelf());
        EXPECT_FALSE(empty->activeSelf());
    }
}

TEST_F(FloorPreviewTest, NoMoreThanOnePictureOfCellsIsBuilt) {
    shower->Show("0;" + Repeat("0", 900));
    const std::vector<Drawn> cells = Cells();
    ASSERT_EQ(cells.size(), 800u);
    EXPECT_EQ(shower->idList.size(), 800u);
    EXPECT_EQ(cells.back().y, 9);
    EXPECT_EQ(cells.front().y, -10);
}

TEST_F(FloorPreviewTest, EmptyTextsShowThePlaceholderAndLayoutsAreChecked) {
    shower->Show("0;5;");
    ASSERT_EQ(Cells().size(), 1u);
    shower->Show("");
    EXPECT_FALSE(level->activeSelf());
    EXPECT_TRUE(empty->activeSelf());
    // A new picture replaces the old one rather than adding to it.
    shower->Show("0;5;5;");
    EXPECT_EQ(Cells().size(), 2u);
    EXPECT_TRUE(level->activeSelf());

    // A scene expecting another layout draws nothing of a text in a layout it does not know...
    shower->ver = 1;
    shower->Show("1;5;");
    EXPECT_TRUE(Cells().empty());
    EXPECT_TRUE(shower->idList.empty());
    // ...but a layout-0 text is drawn and sets the layout back.
    shower->Show("0;5;");
    EXPECT_EQ(Cells().size(), 1u);
    EXPECT_EQ(shower->ver, 0);

    shower->Hide();
    EXPECT_FALSE(shower->gameObject()->activeSelf());
}

TEST_F(FloorPreviewTest, NothingOfTheEditorRunsInThePreview) {
    qx::LogCapture log;
    const int count = qx::Engine::CountTemplates("constructor/stuff");
    std::string every = "0;";
    for (int code = 0; code < count; ++code) every += std::to_string(code) + ";";
    shower->Show(every);
    engine.RunFrames(2);
    EXPECT_EQ(Cells().size(), static_cast<size_t>(count - 1)); // all but the checkpoint
    EXPECT_TRUE(level->GetComponentsInChildren<ConstructorObjScr>(true).empty());
    EXPECT_TRUE(level->GetComponentsInChildren<ConParam>(true).empty());
    EXPECT_EQ(log.Count(qx::LogLevel::Error), 0u);
    EXPECT_EQ(log.Count(qx::LogLevel::Warning), 0u);
}

TEST_F(FloorPreviewTest, WhatTheEditorScannedIsShownInTheSamePlaces) {
    // Editor objects around a centre of (12, -3): the scanner's picture drawn back must put each
    // kind of object where it stood, relative to that centre.
    qx::GameObject* world = engine.CreateGameObject("world");
    const std::vector<std::pair<int, qx::Vector3>> placed = {
        {0, {-8, -13, 0}}, {5, {12, -3, 0}}, {12, {31, 6, 0}}, {0, {13, -3, 0}}, {5, {0, 1, 0}}};
    for (const auto& [code, at] : placed) {
        qx::GameObject* go = engine.Instantiate("constructor/stuff/" + std::to_string(code), world->transform());
        go->transform()->SetPosition(at);
    }
    auto* saver = engine.CreateGameObject("saver")->AddComponent<PreviewSaver>();
    saver->pos = {12.7f, -3.9f, 0};
    const std::string text = saver->Scan();

    shower->Show(text);
    std::vector<Drawn> want;
    for (const auto& [code, at] : placed)
        want.push_back({TemplateName(code), static_cast<int>(at.x) - 12, static_cast<int>(at.y) + 3});
    std::sort(want.begin(), want.end());
    EXPECT_EQ(Cells(), want);

    // The stored preview of the own floor reads back the same way.
    PreviewSaver::SetPreview(0, text);
    qx::PlayerPrefs::SetString(MyConst::PP_NEW_PREVIEW, PreviewSaver::GetPreview(0));
    shower->Show();
    EXPECT_EQ(Cells(), want);
}

} // namespace
