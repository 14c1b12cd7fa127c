#pragma once
#include <vector>

#include <gtest/gtest.h>

#include "foundation/MyFunc.h"
#include "gameplay/HeroMoveScr.h"
#include "gameplay/PlayerGOscr.h"
#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "support/TempDataFolder.h"
#include "world/IBody.h"

// A movable body that only records what areas hand it.
class RecordingBody : public qx::Component, public IBody {
public:
    std::vector<qx::Vector2> launches;
    float minY = -20;
    int GetBodyType() override { return 1; }
    void AddSpeed(qx::Vector2 add_speed_f, float) override { launches.push_back(add_speed_f); }
    void Kill(int) override {}
    void SetPosition(qx::Vector3) override {}
    void SetMinYSpeed(float new_y_speed) override { minY = new_y_speed; }
};

// Shipped area templates with the shipped hero and recording bodies, one physics step per frame, and a
// camera over the origin so on-screen sounds play.
class AreaRig : public ::testing::Test {
protected:
    AreaRig() {
        qx::Time::Reset();
        MyFunc::cameraPosition = [] { return qx::Vector3{0, 0, 0}; };
        MyFunc::cameraSize = [] { return qx::Vector2{40, 20}; };
    }
    ~AreaRig() override {
        MyFunc::cameraPosition = nullptr;
        MyFunc::cameraSize = nullptr;
        PlayerGOscr::instance.reset();
        qx::Time::Reset();
    }
    TempDataFolder data;
    qx::Engine engine;
    HeroMoveScr* hero = nullptr;

    // The hero floating at (x, y), out of reach of gravity until a test lets it fall.
    void Spawn(float x, float y, float gravityScale = 0) {
        qx::GameObject* p = engine.Instantiate("PlayerGO", qx::Vector3{x, y, 0});
        hero = p->GetComponentInChildren<HeroMoveScr>(true);
        ASSERT_NE(hero, nullptr);
        hero->SetGravityScale(gravityScale);
    }
    RecordingBody* Body(float x, float y) {
        qx::GameObject* go = engine.CreateGameObject("body");
        go->transform()->SetPosition({x, y, 0});
        go->AddComponent<qx::Rigidbody2D>()->SetGravityScale(0);
        go->AddComponent<qx::BoxCollider2D>()->SetSize({0.5f, 0.5f});
        return go->AddComponent<RecordingBody>();
    }
    qx::Collider2D* HeroCollider() const { return hero->GetComponent<qx::Collider2D>(); }
    void Steps(int n) { engine.RunFrames(n); }
};
