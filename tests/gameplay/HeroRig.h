#pragma once
#include <string>

#include <gtest/gtest.h>

#include "gameplay/HeroMoveScr.h"
#include "gameplay/HeroScr.h"
#include "gameplay/HookScr.h"
#include "gameplay/PlayerGOscr.h"
#include "platform/Engine.h"
#include "platform/Layers.h"
#include "platform/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "support/TempDataFolder.h"
#include "world/MoveGO.h"
#include "world/TransformDeltaScr.h"

// A breakable tile as the dash and the hook see one: it answers "callDestroy" by going away.
class BreakableTile : public qx::Component {
public:
    int breaks = 0;
    void callDestroy();
};

// The shipped hero ("PlayerGO") in a world of tiles built by the test, stepped one physics step
// per frame.
class HeroRig : public ::testing::Test {
protected:
    HeroRig() { qx::Time::Reset(); }
    ~HeroRig() override {
        PlayerGOscr::instance.reset();
        qx::Time::Reset();
    }

    TempDataFolder data;
    qx::Engine engine;
    qx::PhysicsWorld& world = engine.Module<qx::PhysicsWorld>();
    HeroMoveScr* hero = nullptr;
    HookScr* hook = nullptr;

    static int L(const char* name) { return qx::Layers::NameToLayer(name); }

    qx::GameObject* Tile(float x, float y, float w = 1, float h = 1, const char* layer = "Default",
                         qx::Transform* parent = nullptr) {
        qx::GameObject* go = engine.CreateGameObject("tile", parent);
        go->layer = L(layer);
        go->transform()->SetPosition({x, y, 0});
        go->AddComponent<qx::BoxCollider2D>()->SetSize({w, h});
        return go;
    }
    // A floor of separate unit tiles from x0 to x1 with its top at y.
    void Floor(int x0, int x1, float y = 0, const char* layer = "Default") {
        for (int x = x0; x <= x1; ++x) Tile(static_cast<float>(x) + 0.5f, y - 0.5f, 1, 1, layer);
    }
    // The hero standing with its feet at (x, feetY), settled on what is there.
    void Spawn(float x, float feetY, bool settle = true) {
        qx::GameObject* p = engine.Instantiate("PlayerGO", qx::Vector3{x, feetY + 0.4f, 0});
        hero = p->GetComponentInChildren<HeroMoveScr>(true);
        hook = p->GetComponentInChildren<HookScr>(true);
        ASSERT_NE(hero, nullptr);
        if (settle) Steps(20);
    }
    void Steps(int n) { engine.RunFrames(n); }
    qx::Vector3 Pos() const { return hero->transform()->position(); }
    qx::Vector2 Vel() const { return hero->body()->velocity(); }
    // Runs steps until the hero stands, at most n.
    bool Land(int n = 240) {
        for (int i = 0; i < n; ++i) {
            Steps(1);
            if (hero->onGround && std::fabs(Vel().y) < 1e-3f) return true;
        }
        return false;
    }
};
