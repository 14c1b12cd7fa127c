#pragma once
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Layers.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "support/TempDataFolder.h"
#include "world/bots/BotMove.h"
#include "world/bots/BotType.h"
#include "world/bots/GroundChecker.h"

// A breakable tile as the dash and the hook see one: it answers "callDestroy" by going away.
class BotTestTile : public qx::Component {
public:
    int breaks = 0;
    void callDestroy();
};

// Shipped bot templates in a world of tiles built by the test, one physics step per frame.
class BotRig : public ::testing::Test {
protected:
    BotRig() { qx::Time::Reset(); }
    ~BotRig() override { qx::Time::Reset(); }

    TempDataFolder data;
    qx::Engine engine;
    qx::PhysicsWorld& world = engine.Module<qx::PhysicsWorld>();

    static int L(const char* name) { return qx::Layers::NameToLayer(name); }

    qx::GameObject* Tile(float x, float y, float w = 1, float h = 1, const char* layer = "Default") {
        qx::GameObject* go = engine.CreateGameObject("tile");
        go->layer = L(layer);
        go->transform()->SetPosition({x, y, 0});
        go->AddComponent<qx::BoxCollider2D>()->SetSize({w, h});
        return go;
    }
    // A floor with its top at y from x0 to x1, one box.
    qx::GameObject* Floor(float x0, float x1, float y = 0, const char* layer = "Default") {
        return Tile((x0 + x1) / 2, y - 0.5f, x1 - x0, 1, layer);
    }
    // A bot of the template with its feet at (x, feetY), settled on what is there.
    BotMove* Bot(float x, float feetY, const std::string& path = "bots/bot", bool settle = true) {
        qx::GameObject* root = engine.Instantiate(path, qx::Vector3{x, feetY + 0.4f, 0});
        EXPECT_NE(root, nullptr);
        if (!root) return nullptr;
        BotMove* bm = root->GetComponentInChildren<BotMove>(true);
        EXPECT_NE(bm, nullptr);
        if (settle) Steps(20);
        return bm;
    }
    void Steps(int n) { engine.RunFrames(n); }
    static qx::Vector3 Pos(const BotMove* b) { return b->transform()->position(); }
    static qx::Vector2 Vel(const BotMove* b) { return b->GetRb()->velocity(); }
    static bool Grounded(const BotMove* b) { return b->groundChecker && b->groundChecker->isGround; }
    static BotType* Root(const BotMove* b) { return b->transform()->parent()->gameObject()->GetComponent<BotType>(); }
};
