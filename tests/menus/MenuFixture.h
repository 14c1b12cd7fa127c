/*
 * Gives the menu tests their common ground: a way to run on shipped content with added scenes, and
 * a test base that opens the menu in a real engine. MenuTest holds the data folder, the log
 * capture and the engine, and its helpers load the scene, run frames and read message boxes. The
 * menu's state lives largely in statics that outlast the engine, so the base's destructor has to
 * reset them between tests.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "editor/ConstructionScr.h"
#include "foundation/MyConst.h"
#include "gameplay/GameScr.h"
#include "gameplay/GameUIScr.h"
#include "gameplay/SaveManager.h"
#include "mapdata/SaveLoadMap.h"
#include "menus/MenuScr.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/Application.h"
#include "platform/Screen.h"
#include "platform/Storage.h"
#include "platform/net/NetModule.h"
#include "platform/ui/Text.h"
#include "support/TempDataFolder.h"

// Content as shipped, plus scenes of our own beside its scenes: the levels and chapters a start
// loads need not be real ones.
class ContentWithScenes {
public:
    explicit ContentWithScenes(const std::vector<std::string>& extra) : real(qx::Content::Root()) {
        namespace fs = std::filesystem;
        root = fs::temp_directory_path() / ("qx-content-" + std::to_string(std::random_device{}()));
        fs::create_directories(root / "scenes");
        // These entries are only read, so a link to each is enough; scenes is left out because it
        // must be a real folder that can take new files without touching the shipped one.
        for (const auto& e : fs::directory_iterator(real))
            if (e.path().filename() != "scenes")
                fs::create_directory_symlink(fs::absolute(e.path()), root / e.path().filename());
        for (const auto& e : fs::directory_iterator(real / "scenes"))
            fs::create_symlink(fs::absolute(e.path()), root / "scenes" / e.path().filename());
        for (const auto& name : extra)
            qx::Storage::WriteFileAtomic(root / "scenes" / (name + ".json"),
                                         std::string(R"({"objects": [{"name": "level"}]})"));
        qx::Content::OverrideRoot(root);
    }
    ~ContentWithScenes() {
        // The root goes back first, so nothing reads through the folder while it is removed.
        // remove_all deletes the links, not what they point to, and the error code keeps a failed
        // delete from throwing in a destructor.
        qx::Content::OverrideRoot(real);
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

private:
    std::filesystem::path real;
    std::filesystem::path root;
};

// The menu scene under a fresh data folder; the statics a menu or a start writes are put back.
class MenuTest : public ::testing::Test {
protected:
    ~MenuTest() override {
        GameScr::mode = 0;
        MyConst::gameState = GameState::Menu;
        MenuScr::openFloorId = -1;
        MenuScr::lastLevelId = 0;
        GameUIScr::fromGame = false;
        MyConst::WANT_OFFLINE = false;
        MyConst::QUALITY_LEVEL = 0;
        MyConst::muteChat = false;
        MyConst::HOOK_STOP_ROTATION = 0.35f;
        qx::Application::quitRequested = false;
        SaveManager::check_point_ID_when_continue = -1;
        SaveLoadMap::loadMap.clear();
        ConstructionScr::loadMap.clear();
        SaveLoadMap::loadMapInfo.reset();
        GameScr::loadMapInfo.reset();
        qx::Localization::Reset();
    }

    MenuScr& OpenMenu() {
        engine.LoadSceneNow("Menu");
        engine.Step();
        EXPECT_NE(MenuScr::instance.get(), nullptr);
        return *MenuScr::instance;
    }
    std::filesystem::path Maps() const { return data.path / "maps"; }
    // The message boxes shown now, by their text.
    std::vector<std::string> Boxes(std::string_view name) const {
        // A box is known by the name of the text's parent object, so several boxes of one kind
        // give several entries.
        std::vector<std::string> out;
        for (qx::Text* t : engine.FindObjectsOfType<qx::Text>())
            if (t->transform()->parent() && t->transform()->parent()->gameObject()->name == name)
                out.push_back(t->text);
        return out;
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            engine.Step();
    }

    // Declaration order matters: the engine is destroyed first, while the log capture and the data
    // folder still exist.
    TempDataFolder data;
    qx::LogCapture log;
    qx::Engine engine;
};
