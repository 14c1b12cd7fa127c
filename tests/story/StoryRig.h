#pragma once
#include <gtest/gtest.h>

#include "gameplay/HeroMoveScr.h"
#include "gameplay/PlayerGOscr.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "support/TempDataFolder.h"

// A bare engine for the story scripts: objects built by hand, the shipped hero when a test needs
// one, one physics step per frame.
class StoryRig : public ::testing::Test {
protected:
    StoryRig() { qx::Time::Reset(); }
    ~StoryRig() override {
        PlayerGOscr::instance.reset();
        qx::Time::Reset();
    }
    TempDataFolder data;
    qx::Engine engine;

    qx::GameObject* Object(const char* name, qx::Vector3 at = {}) {
        qx::GameObject* go = engine.CreateGameObject(name);
        go->transform()->SetPosition(at);
        return go;
    }
    // The local hero hanging still at (x, y).
    PlayerGOscr* Hero(float x = 0, float y = 0) {
        qx::GameObject* go = engine.Instantiate("PlayerGO", qx::Vector3{x, y, 0});
        auto* p = go ? go->GetComponent<PlayerGOscr>() : nullptr;
        EXPECT_NE(p, nullptr);
        if (!p) return nullptr;
        p->hms->SetGravityScale(0);
        engine.RunFrames(1);  // it becomes the local player as it starts
        EXPECT_EQ(PlayerGOscr::instance.get(), p);
        return p;
    }
    void Seconds(float s) { engine.RunFrames(static_cast<int>(s * 60 + 0.5f)); }
};
