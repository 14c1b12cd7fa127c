#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace qx {
class TextMesh;
class Text;
} // namespace qx

// The text alpha effects.

// A world text that alternates between the alphas `alphas.x` (for a random time in `times`) and
// `alphas.y` (for a random time in `ugas`).
class MyTextMeshColorScr : public qx::Component {
public:
    qx::Vector2 alphas{1, 0};
    qx::Vector2 times{1, 1};
    qx::Vector2 ugas{1, 1};
    qx::Color clr;

    void Awake() override;
    void switchAlp();
    void setAlpha(float a);
    void setColor(qx::Color c);

private:
    qx::Ref<qx::TextMesh> tm;
    float alpha = 0;  // the stored alpha
};

// An interface text that fades in, stays `timeStay` seconds after being enabled, fades out over
// `timeClear` seconds and then switches its object off.
class MyTMPColorScr : public qx::Component {
public:
    float timeStay = 1;
    float timeClear = 1;
    qx::Color clr;
    int state = 0;
    float time = 0;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void startDisapear();

private:
    qx::Ref<qx::Text> text;
};
