// A new level maker's first hour, each step a recorded editor run of keys and pointer lines.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/Headless.h"
#include "editor/CheckPointNScr.h"
#include "editor/ConstructionScr.h"
#include "editor/ConstructionUIScr.h"
#include "editor/ConstructorObjScr.h"
#include "editor/GridScr.h"
#include "mapdata/MapFormat.h"
#include "mapdata/MapInfo.h"
#include "mapdata/SaveLoadMap.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Storage.h"
#include "platform/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/MyCameraScr.h"
#include "support/TempDataFolder.h"

#include <cstdio>

namespace {

class FirstHourEdit : public testing::Test {
protected:
    void SetUp() override {
        // The interface the pointer lines aim at: the editor open on a map not yet made.
        Run("new map", "0 up A\n");
    }
    void TearDown() override {
        ConstructionScr::mode = ConstructorMode::None;
        ConstructionScr::stuffId = -1;
        SaveLoadMap::loadMap.clear();
        ConstructionScr::loadMap.clear();
    }
    nlohmann::json Run(const std::string& map, const std::string& script) {
        const auto file = data.path / "script.txt";
        EXPECT_TRUE(qx::Storage::WriteFileAtomic(file, script));
        HeadlessOptions options;
        options.edit = map;
        options.input = file.string();
        return RunHeadless(engine, options);
    }
    // "X Y" of the world point under a catalogue button's centre, `dx` pixels aside, as the editor
    // shows it now.
    static std::string AtStuff(int code, float dx = 0) {
        qx::GameObject* b = ConstructionUIScr::instance->stuffButtons.at(static_cast<size_t>(code)).get();
        const qx::Rect r = qx::RectTransform::Of(b)->ScreenRect();
        return World({r.x + r.width / 2 + dx, r.y + r.height / 2});
    }
    static std::string World(qx::Vector2 screen) {
        const qx::Vector3 w = qx::Camera::main()->ScreenToWorldPoint({screen.x, screen.y, 0});
        char text[64];
        std::snprintf(text, sizeof text, "%.4f %.4f", w.x, w.y);
        return text;
    }
    static std::string Tap(int step, const std::string& at) {
        return std::to_string(step) + " down pointer " + at + "\n" + std::to_string(step + 1) + " up pointer " + at + "\n";
    }
    static std::string Drag(int step, const std::string& from, const std::string& to) {
        return std::to_string(step) + " down pointer " + from + "\n" + std::to_string(step + 1) + " move pointer " + to +
               "\n" + std::to_string(step + 2) + " up pointer " + to + "\n";
    }
    static std::string CtrlS(int step) {
        const std::string s = std::to_string(step);
        return s + " down LeftControl\n" + s + " down S\n" + std::to_string(step + 1) + " up S\n" +
               std::to_string(step + 1) + " up LeftControl\n";
    }
    static float ScrollOf() {
        return qx::RectTransform::Of(ConstructionUIScr::instance->goWithButtons.get())->anchoredPosition.x;
    }

    TempDataFolder data;
    qx::LogCapture log;
    qx::Engine engine;
};

TEST_F(FirstHourEdit, ANewMapOpensOnTheGridAndTheOriginUnderADaylightSky) {
    // The first frame already shows where the cells and the map's middle are.
    qx::GameObject* grid = engine.Find("Grid");
    qx::GameObject* origin = engine.Find("Origin");
    ASSERT_TRUE(grid && origin);
    EXPECT_TRUE(grid->activeInHierarchy());
    EXPECT_TRUE(origin->activeInHierarchy());
    EXPECT_NE(grid->GetComponent<qx::SpriteRenderer>()->sprite, nullptr);
    EXPECT_EQ(origin->transform()->position(), (qx::Vector3{0, 0, 0}));
    EXPECT_EQ(qx::Camera::main()->backgroundColor, MapInfo::NEW_MAP_SKY);

    // The grid keeps to whole cells under a moving view.
    qx::Camera::main()->transform()->SetPosition({5.7f, -2.4f, -10});
    engine.Step();
    EXPECT_EQ(grid->transform()->position(), (qx::Vector3{5, -2, 0}));
}

TEST_F(FirstHourEdit, GridCellsDoubleOnlyPastTheWideView) {
    auto* grid = engine.Find("Grid")->GetComponent<GridScr>();
    struct Case {
        float halfWidth;
        float scale, dx;
    };
    // Coming from fine cells, then from coarse ones: exactly 29 changes nothing either way.
    for (const bool startCoarse : {false, true})
        for (const Case c : {Case{28.f, 0, 0}, Case{29.f, startCoarse ? 1.f : 0.f, startCoarse ? 0.5f : 0.f},
                             Case{30.f, 1, 0.5f}}) {
            grid->SetScale(startCoarse);
            grid->lookForScale = true;
            MyCameraScr::instance->size.x = c.halfWidth;
            grid->Update();
            EXPECT_EQ(grid->scale, c.scale) << c.halfWidth << " from coarse " << startCoarse;
            EXPECT_EQ(grid->dx, c.dx) << c.halfWidth;
            EXPECT_EQ(grid->transform()->localScale().x, c.scale == 1 ? 2.f : 1.f) << c.halfWidth;
        }
}

TEST_F(FirstHourEdit, ChoosingACatalogueEntryArmsTheBuildTool) {
    // No B first: the choice alone lets the next drag on the field place the entry.
    const nlohmann::json summary = Run("armed", Tap(0, AtStuff(4)) + Drag(3, "-2 -1", "2 -1"));
    EXPECT_EQ(summary["mode"], 1) << "Build";
    EXPECT_EQ(ConstructionScr::stuffId, 4);
    ASSERT_EQ(summary["objects"].size(), 1u) << summary.dump();
    EXPECT_EQ(summary["objects"][0], "4;0;0;-1;5;1;;");

    // Tapping the chosen entry again lets it go, and the tool stays.
    Run("armed", Tap(0, AtStuff(4)) + Tap(3, AtStuff(4)));
    EXPECT_EQ(ConstructionScr::stuffId, -1);
    EXPECT_EQ(ConstructionScr::mode, ConstructorMode::Build);
}

TEST_F(FirstHourEdit, TheCatalogueScrollsAndStaysWithoutChoosingOrPlacing) {
    // Entry 4 chosen; then a drag that starts on entry 3 and ends over another entry scrolls the row.
    std::string script = Tap(0, AtStuff(4)) + "3 down pointer " + AtStuff(3) + "\n";
    for (int i = 1; i <= 10; ++i)
        script += std::to_string(3 + i) + " move pointer " + AtStuff(3, -30.f * static_cast<float>(i)) + "\n";
    script += "14 up pointer " + AtStuff(3, -300) + "\n";
    script += "120 up A\n"; // two seconds later
    const nlohmann::json summary = Run("scroll", script);
    EXPECT_LT(ScrollOf(), -200.f) << "the row followed the finger and stayed there";
    EXPECT_EQ(ConstructionScr::stuffId, 4) << "neither the pressed entry nor the one under the release";
    EXPECT_TRUE(summary["objects"].empty()) << summary.dump();

    // Left alone, the row glides on a little and never springs back toward where it started.
    const float left = ScrollOf();
    for (int i = 0; i < 60; ++i)
        engine.Step();
    EXPECT_LE(ScrollOf(), left);
}

TEST_F(FirstHourEdit, ASaveSaysSoOnScreenForAMoment) {
    auto note = [] {
        qx::GameObject* go = ConstructionUIScr::instance->saveNote.get();
        return go && go->activeInHierarchy() ? go->GetComponentInChildren<qx::Text>()->text : std::string("(hidden)");
    };
    Run("said", Tap(0, AtStuff(6)) + Tap(3, "1 1") + CtrlS(6));
    EXPECT_EQ(note(), "Saved \"said\"");
    EXPECT_TRUE(std::filesystem::exists(data.path / "maps" / "said.qxmap"));
    for (int i = 0; i < 170; ++i)
        engine.Step();
    EXPECT_EQ(note(), "(hidden)");

    // A map that did not open whole is not overwritten by a save, and the screen says that too.
    const std::string broken = "2;1;1;808080FF;15;;;;;1;0;\n999;1;0;0;1;1;;\n";
    ASSERT_TRUE(qx::Storage::WriteFileAtomic(data.path / "maps" / "broken.qxmap", broken));
    Run("broken", CtrlS(2));
    EXPECT_EQ(note(), "Not saved");
    EXPECT_EQ(*qx::Storage::ReadFile(data.path / "maps" / "broken.qxmap"), broken);
}

TEST_F(FirstHourEdit, TheLastCheckpointIsMarkedAsTheFinish) {
    auto marks = [] {
        std::string shown;
        for (const auto& c : ConstructionScr::instance->cpList) {
            auto* label = c->GetComponent<CheckPointNScr>();
            shown += label->tmp->text + (label->finish->activeSelf() ? "F " : " ");
        }
        return shown;
    };
    Run("finish", Tap(0, AtStuff(2)) + Tap(3, "0 0") + Tap(6, "3 0") + Tap(9, "6 0"));
    EXPECT_EQ(marks(), "0 1 2F ");

    // Deleting the finish makes the one before it the finish.
    Run("finish", Tap(0, AtStuff(2)) + Tap(3, "0 0") + Tap(6, "3 0") + Tap(9, "6 0") +
                      "12 down E\n13 up E\n" + Tap(15, "6 0") + "18 down Delete\n19 up Delete\n");
    EXPECT_EQ(marks(), "0 1F ");
}

// Every point of the view's edges lies in some background sprite's rectangle or in the sky.
std::vector<qx::Vector2> BareBottomPoints() {
    const qx::Camera* cam = qx::Camera::main();
    const qx::Vector3 c = cam->transform()->position();
    const qx::Vector2 half = cam->HalfExtents();
    std::vector<qx::Vector2> bare;
    for (int i = 0; i <= 8; ++i) {
        const qx::Vector2 p{c.x - half.x + half.x * 2 * static_cast<float>(i) / 8, c.y - half.y + 0.01f};
        bool covered = false;
        for (const qx::SpriteRenderer* s : qx::Engine::Current()->FindObjectsOfType<qx::SpriteRenderer>()) {
            if (!s->enabled() || s->sortingLayerName() != "Background" || !s->sprite) continue;
            const qx::Vector2 local = s->transform()->InverseTransformPoint(p);
            const qx::Rect r = s->LocalRect();
            covered |= local.x >= r.x && local.x <= r.x + r.width && local.y >= r.y && local.y <= r.y + r.height;
        }
        if (!covered) bare.push_back(p);
    }
    return bare;
}

TEST_F(FirstHourEdit, ANewMapPlaysUnderItsSkyWithTheGroundReachingTheViewsBottom) {
    // Ground, a start and a finish, saved, then test play from the editor.
    const std::string build = Tap(0, AtStuff(4)) + Drag(3, "-5 -2", "8 -2") + Tap(6, AtStuff(2)) + Tap(9, "0 0") +
                              Tap(12, "6 0");
    Run("sky", build + "16 down T\n17 up T\n40 up A\n");
    ASSERT_EQ(engine.ActiveSceneName(), "TestMap");
    EXPECT_EQ(qx::Camera::main()->backgroundColor, MapInfo::NEW_MAP_SKY);
    EXPECT_TRUE(BareBottomPoints().empty()) << BareBottomPoints().size() << " points of the bottom edge show no ground";

    // Played from its file, the same.
    HeadlessOptions play;
    play.map = (data.path / "maps" / "sky.qxmap").string();
    play.steps = 30;
    RunHeadless(engine, play);
    ASSERT_EQ(engine.ActiveSceneName(), "LoadMap");
    EXPECT_EQ(qx::Camera::main()->backgroundColor, MapInfo::NEW_MAP_SKY);
    EXPECT_TRUE(BareBottomPoints().empty()) << BareBottomPoints().size() << " points of the bottom edge show no ground";
}

} // namespace
