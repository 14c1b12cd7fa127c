#pragma once
#include <memory>

#include "foundation/DoSmthOnScr.h"
#include "foundation/IRefresh.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "world/ITileActivateScr.h"

namespace qx {
class AudioClip;
class AudioSource;
class BoxCollider2D;
class Sprite;
class SpriteRenderer;
} // namespace qx

// A door: solid while closed, passable while open; opened and closed by activators, buttons and
// scripts alike. A restart puts it back silently.
class DoorTileScr : public qx::Component, public IRefresh, public DoSmthOnScr, public ITileActivateScr {
public:
    bool isOpen = false;
    bool startState = false;
    qx::Ref<qx::BoxCollider2D> bc;
    qx::Ref<qx::SpriteRenderer> sr;
    qx::Ref<qx::AudioSource> aus;
    std::shared_ptr<qx::AudioClip> aucOpen, aucClose;
    std::shared_ptr<qx::Sprite> spriteClose, spriteOpen;

    void Awake() override;
    void SetState(bool isOpen_f, bool isSound);

    void Activate(qx::GameObject*) override { SetState(true, true); }
    void Dectivate(qx::GameObject*) override { SetState(false, true); }
    void doThis(int) override { SetState(true, true); }
    void undoThis(int) override { SetState(false, true); }

    void Check() override {}
    void Refresh() override { SetState(startState, false); }
};
