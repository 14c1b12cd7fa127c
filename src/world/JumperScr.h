#pragma once
#include <string>
#include <vector>

#include "logic/ParameterSlots.h"
#include "mapdata/IParameters.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace qx {
class AudioSource;
class Collider2D;
class Routine;
class SpriteRenderer;
} // namespace qx

// A springboard area: the hero or a movable body inside it is launched along the jumper's own up
// with its power, every step it stays. The colour tells the power.
class JumperScr : public qx::Component, public ParameterHolder {
public:
    float jumpPower = 10;   // launch speed, units per second
    float incomeTime = 0.2f; // the brake handed over with the launch
    float animactionCooldown = 0.4f;
    qx::Ref<qx::AudioSource> aus;
    qx::Vector2 spd;        // the last launch velocity
    qx::Ref<qx::SpriteRenderer> sr;
    float minPowerColor = 5;
    float maxPowerColor = 50;
    bool turnOnAnim = false;
    bool isAnim = false;

    void Awake() override;
    void OnTriggerEnter2D(qx::Collider2D* other) override;
    void OnTriggerStay2D(qx::Collider2D* other) override;

    void Act(qx::Collider2D* other, bool sound);
    // The launch velocity for the jumper's current rotation.
    qx::Vector2 LaunchSpeed() const;
    // The hue that shows a power: 0.12 up to the weakest, 1 from the strongest.
    float PowerHue() const;
    void GenerateColor();
    void ChangeColorAnim();
    void AnimEnd() { isAnim = false; }

    std::vector<std::string> GetParameters() override;
    void SetParameters(std::vector<std::string> par, int objType) override;
    void ReplaceConstantsWithExpressions() override;

private:
    void PlaySound();
    qx::Routine Flash(qx::Color from, qx::Color to);
};
