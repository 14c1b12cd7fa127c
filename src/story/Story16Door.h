#pragma once
#include <vector>

#include "foundation/IRefresh.h"
#include "platform/Component.h"
#include "platform/Ref.h"

class DoorTileScr;
namespace qx {
class AudioSource;
class TextMesh;
} // namespace qx

// A door that opens when its numbered blocks are touched in order. A wrong touch puts out every
// block; a restart keeps what was lit, and an opened door stays open.
class Story16Door : public qx::Component, public IRefresh {
public:
    bool isPassed = false;
    std::vector<bool> bools = std::vector<bool>(4, false);  // one per block; as many as `texts` when given
    qx::Ref<DoorTileScr> door;
    qx::Ref<qx::AudioSource> aus, ausFail;
    std::vector<qx::Ref<qx::TextMesh>> texts;  // one per block, in block order

    void Awake() override;
    void TouchBlock(int k);
    void Fail();
    void ActivateB(int k);
    void Pass();
    void DeactivateAll();

    void Check() override {}
    void Refresh() override {}
};
