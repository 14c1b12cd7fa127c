#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Transform.h"

namespace qx {
class ParticleSystem;
class Image;
class Rigidbody2D;
} // namespace qx

// The menu's drifting background particles: every 20 seconds a new drift, eased into.
class BgInMenu : public qx::Component {
public:
    static constexpr float CHANGE_EVERY = 20;
    static constexpr float EASE_STEP = 0.01f;

    qx::Vector2 dir, newDir;

    void Awake() override;
    void Update() override;
    void ChangeDir();

private:
    qx::Ref<qx::ParticleSystem> ps;
};

// Pixel images lit by a moving light: the nearer a child is to it, the more opaque.
class PixelLightUIScr : public qx::Component {
public:
    qx::Ref<qx::Transform> light;
    qx::Color clr = qx::Color::white();
    float intens = 1;

    void Awake() override;
    void Update() override;

private:
    std::vector<qx::Ref<qx::Image>> images;
};

// A ball of the win screen: spun or thrown when shown; a winning one then rolls with the tilt.
class WinBallScr : public qx::Component {
public:
    float spd = 50;
    bool isWin = false;
    int mode = 0;

    void OnEnable() override;
    void Update() override;

private:
    qx::Rigidbody2D* Body() const;
};
