#pragma once
#include <string>
#include <vector>

#include "gameplay/LevelFixture.h"
#include "logic/ISetter.h"
#include "platform/Random.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "world/IBody.h"

// What fired, in order: the names of the probes' objects.
std::vector<std::string>& Fired();

// A target that notes each firing.
class FireProbe : public qx::Component, public ISetter {
public:
    int fired = 0;
    void DoIt() override {
        ++fired;
        Fired().push_back(gameObject()->name);
    }
};

// A movable body with a type, without gravity: the tests place it by hand.
class ProbeBody : public qx::Component, public IBody {
public:
    int bodyType = 1;
    int GetBodyType() override { return bodyType; }
    void AddSpeed(qx::Vector2 add, float) override { speeds.push_back(add); }
    void Kill(int) override {}
    void SetPosition(qx::Vector3 p) override { transform()->SetPosition(p); }
    void SetMinYSpeed(float) override {}
    std::vector<qx::Vector2> speeds;
};

// Logic blocks in a level played from map text: checkpoints at x = 0 and 40, the hero held by hand.
class LogicTest : public LevelTest {
protected:
    LogicTest() { Fired().clear(); }
    ~LogicTest() override { Fired().clear(); }

    GameScr& Logic(std::vector<std::string> records, const std::string& header = kHeader) {
        std::vector<std::string> lines{header, "2;1;0;0;1;1;;", "2;2;40;0;1;1;;"};
        lines.insert(lines.end(), records.begin(), records.end());
        return Level(lines);
    }
    template <class T> T* Block(const char* id) {
        qx::GameObject* go = Obj(id);
        EXPECT_NE(go, nullptr) << id;
        return go ? go->GetComponent<T>() : nullptr;
    }
    // Map objects (decorations) that note their firings; ids from 100 up.
    FireProbe* Probe(const char* id) {
        qx::GameObject* go = Obj(id);
        EXPECT_NE(go, nullptr) << id;
        return go ? go->AddComponent<FireProbe>() : nullptr;
    }
    static std::string Decoration(int id) { return std::string("1;").append(std::to_string(id)).append(";30;30;1;1;;"); }
    // A body with n unit box colliders side by side, at (x, y).
    ProbeBody* Body(float x, float y, int colliders = 1, const char* tag = "Untagged") {
        qx::GameObject* go = engine.CreateGameObject("body");
        go->tag = tag;
        go->transform()->SetPosition({x, y, 0});
        auto* rb = go->AddComponent<qx::Rigidbody2D>();
        rb->SetBodyType(qx::RigidbodyType2D::Dynamic);
        rb->SetGravityScale(0);
        for (int i = 0; i < colliders; ++i) {
            auto* box = go->AddComponent<qx::BoxCollider2D>();
            box->SetSize({0.5f, 0.5f});
            box->SetOffset({0.25f * static_cast<float>(i), 0});
        }
        return go->AddComponent<ProbeBody>();
    }
    void Place(ProbeBody* b, float x, float y) {
        b->transform()->SetPosition({x, y, 0});
        b->GetComponent<qx::Rigidbody2D>()->SetVelocity({0, 0});
        engine.RunFrames(2);
    }
};
