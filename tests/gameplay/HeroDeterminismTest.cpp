#include <cstdint>
#include <cstring>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "gameplay/HeroMoveScr.h"
#include "gameplay/PlayerGOscr.h"
#include "platform/Engine.h"
#include "platform/Layers.h"
#include "platform/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "support/TempDataFolder.h"
#include "world/MoveGO.h"

namespace {
// Bit patterns of the positions, so the smallest difference shows.
void Mix(uint64_t& h, float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    h = (h ^ bits) * 0x100000001B3ull;
}

// A run of 600 steps over tiles, a wall, ice and a platform, the hero driven by a script of
// signals by step; returns the hash of every step's hero and platform positions.
uint64_t PlayScript(const std::map<int, int>& script) {
    qx::Time::Reset();
    uint64_t h = 0xCBF29CE484222325ull;
    {
        qx::Engine engine;
        engine.Module<qx::PhysicsWorld>();
        auto tile = [&](float x, float y, float w, float hgt, const char* layer) {
            qx::GameObject* go = engine.CreateGameObject("tile");
            go->layer = qx::Layers::NameToLayer(layer);
            go->transform()->SetPosition({x, y, 0});
            go->AddComponent<qx::BoxCollider2D>()->SetSize({w, hgt});
            return go;
        };
        for (int x = -10; x < 40; ++x) tile(static_cast<float>(x) + 0.5f, -0.5f, 1, 1, x > 25 ? "Ice" : "Default");
        tile(-10.5f, 5, 1, 12, "Default");
        tile(40.5f, 5, 1, 12, "Default");
        qx::GameObject* lift = tile(12, 3, 3, 0.5f, "Default");
        auto* m = lift->AddComponent<MoveGO>();
        m->posQueue = std::vector<qx::Vector3>{{12, 3, 0}, {12, 6, 0}, {18, 6, 0}};
        m->mode = 1;
        m->speed = 3;
        qx::GameObject* p = engine.Instantiate("PlayerGO", qx::Vector3{0, 0.5f, 0});
        auto* hero = p->GetComponentInChildren<HeroMoveScr>(true);
        for (int step = 0; step < 600; ++step) {
            if (auto it = script.find(step); it != script.end()) hero->SetSignal(it->second);
            engine.Step();
            const qx::Vector3 a = hero->transform()->position(), b = lift->transform()->position();
            for (float v : {a.x, a.y, b.x, b.y}) Mix(h, v);
        }
        PlayerGOscr::instance.reset();
    }
    qx::Time::Reset();
    return h;
}
} // namespace

TEST(HeroDeterminismTest, TheSameInputsGiveTheSamePositionsStepForStep) {
    TempDataFolder data;
    // Run, jump, dash, hook, turn, wall jumps, ice: most of what the movement does.
    const std::map<int, int> script{{10, 1},  {40, 2},  {70, 8},  {100, 6}, {150, 7}, {170, 3},
                                    {190, 0}, {230, 2}, {260, 8}, {300, 1}, {330, 5}, {360, 2},
                                    {400, 6}, {440, 7}, {470, 10}, {480, 1}, {560, 3}};
    const uint64_t first = PlayScript(script);
    EXPECT_EQ(PlayScript(script), first);
    // And the hash sees a change: the same script with one press a step later.
    std::map<int, int> late = script;
    late.erase(40);
    late[41] = 2;
    EXPECT_NE(PlayScript(late), first);
}
