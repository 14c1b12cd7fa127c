#pragma once
#include <vector>

#include "foundation/IRefresh.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class AudioSource;
class Collider2D;
class SpriteRenderer;
} // namespace qx

// Makes a copy of its template every `timeToCreate` seconds while its row of lights counts down.
class StuffCreatorScr : public qx::Component, public IRefresh {
public:
    qx::Ref<qx::GameObject> createStuff;
    float timeToCreate = 5;
    qx::Ref<qx::SpriteRenderer> spriteOnScreen;
    std::vector<qx::Ref<qx::GameObject>> lights;
    int light_i = 0;
    qx::Ref<qx::Collider2D> cd;
    qx::Ref<qx::AudioSource> aus;
    qx::Ref<qx::Transform> tr;
    std::vector<qx::Ref<qx::GameObject>> myGoList;
    qx::Ref<qx::GameObject> nowGo;

    void Awake() override;
    void Start() override;

    void CreateStuff();
    void ChangeLight();
    // Keeps the machine's own collider from pushing against what it makes.
    void DecolideWithCreateSruff();
    void TakeSprite();

    void Check() override {}
    void Refresh() override;

private:
    void HideLights();
    void Schedule();
};
