#pragma once
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace qx {
class Material;
class SpriteRenderer;
} // namespace qx

// Breaks its sprite up into square blocks that vanish (dissolve) or come back (restore) by driving
// the float values of its own copy of the sprite's material over time.
class PixelDissolveController : public qx::Component {
public:
    static constexpr const char* PIXEL_SIZE = "Pixel_Size";
    static constexpr const char* DISSOLVE_SEED = "Disolve_Seed";
    static constexpr const char* DISSOLVE_VALUE = "Disolve_Value";
    static constexpr const char* SPRITE_FADE = "_SpriteFade";

    float dissolveSpeed = 1;
    float pixelSize = 19;
    float dissolveSeed = 0.5f;
    bool randomSeed = true;
    bool destroyOnComplete = true;
    bool playOnAwake = false;
    // Keys (elapsed fraction, progress), joined by straight pieces and held flat past the ends.
    std::vector<qx::Vector2> dissolveCurve{{0, 0}, {1, 1}};
    qx::Ref<qx::SpriteRenderer> spriteRenderer;
    std::shared_ptr<qx::Material> dissolveMaterial;
    qx::RoutineHandle dissolveCoroutine;
    bool isDissolving = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void StartDissolve();
    void TriggerDissolve() { StartDissolve(); }
    void StartRestore();
    void SetDissolveValue(float value);
    void SetPixelSize(float size);
    void SetDissolveSeed(float seed);
    float DissolveValue() const;

    float EvaluateCurve(float t) const;

private:
    void Begin(float target);
    qx::Routine Run(float target);
};
