#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace qx {
class TextMesh;
class Text;
} // namespace qx

// The world-text behaviours.

// A world text visible only while its world height is strictly inside `minMaxY`.
class MyDisaperRangeScr : public qx::Component {
public:
    qx::Vector2 minMaxY{1.13f, 2.6f};
    bool flag = true;
    qx::Color clr{0, 0, 14.f / 255.f, 1};

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Check();
    qx::Ref<qx::TextMesh> tm;
};

// Mirrors an interface text into its own world text, at creation and every 5 seconds.
class CopyTextScr : public qx::Component {
public:
    static constexpr float PERIOD = 5;
    qx::Ref<qx::Text> text;

    void Awake() override;
    void CopyText();

private:
    qx::Ref<qx::TextMesh> tm;
};
