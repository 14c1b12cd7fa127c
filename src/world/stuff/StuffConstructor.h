#pragma once
#include <utility>
#include <vector>

#include "foundation/IRefresh.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class MyPositionMovingScr;
namespace qx {
class AudioSource;
class SpriteRenderer;
} // namespace qx

// Takes in map objects of the recipe's catalogue types and, once the recipe is complete, builds a copy
// of its template behind a door (a built bot lives `life_time` seconds unless it keeps getting signals).
class StuffConstructor : public qx::Component, public IRefresh {
public:
    qx::Ref<qx::GameObject> createStuff;
    float constructTime = 1;
    float life_time = 60;
    qx::Vector3 d_add{1, -1, 0};
    qx::Ref<qx::SpriteRenderer> loadSprite;
    qx::Ref<qx::SpriteRenderer> bgLoadSprite;
    qx::Ref<MyPositionMovingScr> doorMover;
    // (catalogue type, how many)
    std::vector<std::pair<int, int>> receptStuff;
    std::vector<int> contain;
    std::vector<qx::Ref<qx::GameObject>> myGoList;
    // [0] and [1] the door, [2] building, [3] intake
    std::vector<qx::Ref<qx::AudioSource>> ausMas;
    qx::Ref<qx::GameObject> nowGo;

    void Awake() override;
    void OnTriggerEnter2D(qx::Collider2D* other) override;

    void CheckForCreate();
    void StopSound();
    void OpenDoor();
    void CreateStuff();

    void Check() override {}
    void Refresh() override;

private:
    void PlaySound(size_t i);
    void StopSoundAt(size_t i);
    void EmptyDisplay();
};
