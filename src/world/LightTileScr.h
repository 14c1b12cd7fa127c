/*
 * A lamp's state and its activation interface: all three activation overrides go through
 * SetActive, so the flag and the sprite's tint change in one place.
 */
#pragma once
#include "foundation/IRefresh.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "world/ITileActivateScr.h"

namespace qx {
class SpriteRenderer;
}

// A lamp: lit or dark; the only activation target that also toggles.
class LightTileScr : public qx::Component, public IRefresh, public ITileActivateScr {
public:
    qx::Color deactivateColor;
    qx::Color color = qx::Color::white();
    bool isActive = true;
    qx::Ref<qx::SpriteRenderer> sr;

    void Awake() override;
    void SetActive(bool on);
    void SetColor(qx::Color c);
    void CreateDeactivateColor();

    void Activate(qx::GameObject*) override { SetActive(true); }
    void Dectivate(qx::GameObject*) override { SetActive(false); }
    // Works from the current flag, so two calls in a row bring the lamp back to where it was.
    void Switch(qx::GameObject*) override { SetActive(!isActive); }

    void Check() override {}
    void Refresh() override;
};
