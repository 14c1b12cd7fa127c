#pragma once
#include <cstdint>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/render/RenderTypes.h"

namespace qx {

class Camera;
class RenderWorld;

// A picture effect on a camera's view, switched on and off as a whole by its enabled flag. It acts
// on `camera`, or on the main camera when that is not set, so a scene's own object may carry the
// effects of the play camera. An effect that is off is not listed anywhere and costs nothing.
class CameraEffect : public Component {
public:
    Ref<Camera> camera;  // null: the main camera

    // Seconds of unscaled time the effect has run, for its flicker and roll.
    double clock = 0;

    bool ActsOn(const Camera& c) const;
    // From code and scene events: the effect as a whole on or off.
    void SetOn(bool on) { SetEnabled(on); }
    bool IsOn() const { return isActiveAndEnabled(); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    ~CameraEffect() override;

private:
    friend class RenderWorld;
    RenderWorld* world = nullptr;
};

// A failing analogue picture: rows pulled sideways, the picture rolling, the whole of it shaking
// and its colours drifting apart. Each intensity runs 0 to 1; what is set outside that is clamped.
class AnalogGlitch final : public CameraEffect {
public:
    float scanLineJitter = 0;
    float verticalJump = 0;
    float horizontalShake = 0;
    float colorDrift = 0;
    // How far the roll of the vertical jump has got, in pictures (its fraction is drawn).
    double jumpPhase = 0;

    void SetScanLineJitter(float v) { scanLineJitter = Clamp01(v); }
    void SetVerticalJump(float v) { verticalJump = Clamp01(v); }
    void SetHorizontalShake(float v) { horizontalShake = Clamp01(v); }
    void SetColorDrift(float v) { colorDrift = Clamp01(v); }
    // The four at once.
    void SetIntensity(float v);

    void Update() override;

    static float Clamp01(float v);
};

// Colour fringes: red spread outward from the centre of the view, blue drawn inward.
class ChromaticAberration final : public CameraEffect {
public:
    float intensity = 0.5f;  // 0 to 1
};

// A worn tape: wavy rows, a tracking band rolling down, colour bleed, scan lines and static.
class VhsDistortion final : public CameraEffect {
public:
    float intensity = 1.f;  // 0 to 1
};

// What the effects on one camera add up to this frame, intensities clamped to 0..1 (0 when off).
struct ScreenEffects {
    float scanLineJitter = 0, verticalJump = 0, horizontalShake = 0, colorDrift = 0;
    double jumpPhase = 0;
    float chromatic = 0;
    float vhs = 0;
    double clock = 0;

    bool Any() const {
        return scanLineJitter > 0 || verticalJump > 0 || horizontalShake > 0 || colorDrift > 0 || chromatic > 0 ||
               vhs > 0;
    }
    // The enabled effects of a render world acting on `camera`.
    static ScreenEffects For(const RenderWorld& world, const Camera& camera);
};

// The view drawn offscreen goes to the screen as `picture`: textured triangles, uv into that
// offscreen picture, one pass per colour channel (their vertex colours pure red, green and blue, to
// be added up on black); `overlay` is untextured and blended over it. Both are in screen pixels from
// the top left. Nothing is made when no effect is on.
struct ScreenEffectMesh {
    Mesh picture;
    Mesh overlay;
    bool separated = false;  // picture holds the three channel passes (added), else one plain pass
    int bandHeight = 1;      // rows of pixels that move together
};
void BuildScreenEffect(const ScreenEffects& fx, int width, int height, ScreenEffectMesh& out);

} // namespace qx
