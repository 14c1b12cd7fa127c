#pragma once
#include "foundation/IRefresh.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "world/RefreshType.h"

class MyAUS;
namespace qx {
class Sprite;
}

// The burst of pieces a broken crate leaves, coloured like the crate; it goes once its pieces are gone.
class StuffShardScr : public qx::Component, public IRefresh {
public:
    RefreshType refreshType = RefreshType::Destroy;
    qx::Ref<MyAUS> maus;
    int parts = 4;

    void Awake() override;

    // The crate's colour: its texture's corner pixel, or the centre one where the corner is clear.
    void SetColorFromSprite(const qx::Sprite* sprite);
    void ChangeColor(qx::Color c);
    // A piece reports that it is gone.
    void CheckParts();

    void Check() override {}
    void Refresh() override;
};
