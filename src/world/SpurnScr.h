#pragma once
#include <string>
#include <vector>

#include "mapdata/IParameters.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace qx {
class AudioSource;
class Transform;
} // namespace qx

// A bumper: throws the local hero or a movable body away from its centre, gives the hero its dash
// back, and its pictures recoil the other way.
class SpurnScr : public qx::Component, public ParameterHolder {
public:
    static constexpr float HERO_SIDEWAYS = 1.33f; // the hero's own braking eats into a sideways push
    static constexpr float HERO_BRAKE = 0.45f;
    static constexpr float BODY_BRAKE = 0.2f;

    float power = 20;
    float ds = 3; // the pictures recoil by 1/ds of a unit
    qx::Ref<qx::AudioSource> aus;
    qx::Ref<qx::Transform> pic, pic2;

    void Awake() override;
    void OnCollisionEnter2D(const qx::Collision2D& collision) override { Bump(collision); }
    void OnCollisionStay2D(const qx::Collision2D& collision) override { Bump(collision); }

    // The unit direction from the bumper to a point; none at its centre.
    qx::Vector2 Direction(qx::Vector3 other) const;
    void Anim(qx::Vector2 d);

    std::vector<std::string> GetParameters() override;
    void SetParameters(std::vector<std::string> par, int objType) override;
    void ReplaceConstantsWithExpressions() override;

private:
    void Bump(const qx::Collision2D& collision);
};
