#pragma once
// Pictures of one story chapter drawn offscreen, each after a recording of tests/content/inputs played
// from a checkpoint, written beside the tests (screenshots/) and checked to show the scene and, where
// one is named, the guide robot's line open in the dialogue box. Only for tests built with the window
// backend.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/InputScript.h"
#include "gameplay/Dialog.h"
#include "gameplay/GameUIScr.h"
#include "gameplay/SaveManager.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Localization.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/ui/Text.h"
#include "support/Screenshots.h"
#include "support/TempDataFolder.h"
#include "support/TestsDir.h"

struct StoryPicture {
    const char* input; // a recording played up to the picture; empty: standing at the start
    int stage;         // the checkpoint the chapter is continued from
    int frames;
    const char* file;
    const char* line; // the key of the guide's line open in the dialogue box, or empty for none
};

inline void TakeStoryPictures(const std::string& scene, const std::vector<StoryPicture>& pictures) {
    for (const StoryPicture& p : pictures) {
        SCOPED_TRACE(p.file);
        qx::Input::Reset(); // a key the last picture's recording left held
        TempDataFolder data;
        qx::Engine engine;
        qx::SdlBackend backend(engine, Offscreen(1280, 720));
        ASSERT_TRUE(backend.ok()) << backend.Error();
        SaveManager::check_point_ID_when_continue = p.stage;
        engine.LoadSceneNow(scene);
        SaveManager::check_point_ID_when_continue = -1;
        std::optional<InputScript> script;
        if (*p.input) script = InputScript::Load((qx::test::TestsDir() / "content" / "inputs" / p.input).string());
        backend.Attach();
        for (int f = 0; f < p.frames; ++f) {
            if (script) script->Feed(f);
            backend.Frame(1.f / 60.f);
        }
        if (*p.line) {
            ASSERT_TRUE(GameUIScr::instance && GameUIScr::instance->GetDialog());
            const Dialog* box = GameUIScr::instance->GetDialog();
            ASSERT_TRUE(box->isShow());
            ASSERT_TRUE(box->text);
            EXPECT_EQ(box->text->text, qx::Localization::GetText(p.line));
        }
        const auto file = Shot(p.file);
        ASSERT_TRUE(backend.SaveScreenshot(file));
        const Reading r = Read(file);
        EXPECT_GT(r.colours, 30u);
        EXPECT_GT(r.busyCells, 40);
    }
}
