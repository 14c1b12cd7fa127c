#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace qx {
class SpriteRenderer;
class Image;
class Text;
class AudioSource;
} // namespace qx

// The alpha effects: each drives the alpha of one sprite (or interface graphic) by its own rule.

// Swings the alpha of an interface image, else the sprite, else an interface text, between the two
// bounds of `alphaRange`, one `speed` step per frame.
class AlphaSwingScr : public qx::Component {
public:
    qx::Vector2 alphaRange{0, 1};
    float speed = 0.1f;
    qx::Color clr;
    int mode = -1;  // 0 sprite, 1 image, 2 text; -1 no target

    void Awake() override;
    void Update() override;

private:
    qx::Ref<qx::SpriteRenderer> sr;
    qx::Ref<qx::Image> image;
    qx::Ref<qx::Text> text;
};

// Fades the sprite from `fromAlpfa` to `needAlpha` at `speed` per second each time it is enabled,
// or follows the curve `anim` over time when `byCurve`.
class MyAlphaControll : public qx::Component {
public:
    float fromAlpfa = 0;
    float needAlpha = 1;
    float speed = 1;
    bool byCurve = false;
    // Keys (time, alpha), joined by straight pieces and held flat past the ends.
    std::vector<qx::Vector2> anim;
    float timer = 0;
    qx::Color clr;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    qx::Ref<qx::SpriteRenderer> sr;
};

// Fully opaque below the local height `x`, fading out over `dist` above it.
class MyAlphaFromPosScr : public qx::Component {
public:
    float x = 0;
    float dist = 1;
    qx::Color clr;

    void Awake() override;
    void Update() override;

private:
    qx::Ref<qx::SpriteRenderer> sr;
};

// Once, at creation: a per-step fade of the sprite (or the interface image) toward `newAlpha`.
class MyColorControll : public qx::Component {
public:
    float newAlpha = 1;
    float speed = 0.1f;

    void Awake() override;
};

// Per physics step: swings the alpha between the starting alpha and `endAlpha`, and with
// `changeState` shows the sprite for `howOften.z` seconds after hiding it a random time in
// [`howOften.x`, `howOften.y`].
class SRControllScr : public qx::Component {
public:
    bool changeAlpha = true;
    float speed = 0.01f;
    float endAlpha = 0;
    bool changeState = false;
    qx::Vector3 howOften{1, 10, 0};
    bool randomStart = false;
    qx::Color clr, startColor;
    float timer = 0;

    void Awake() override;
    void FixedUpdate() override;

private:
    qx::Ref<qx::SpriteRenderer> sr;
};

// Hides a passage while a player stands in it: the covering sprites fade out when a "Player"
// enters the trigger and back in when it leaves (the other way round with `revert`).
class SecretWayScr : public qx::Component {
public:
    float speed = 0.05f;
    std::vector<qx::Ref<qx::SpriteRenderer>> images;
    bool revert = false;
    int state = 0;  // 0 idle, 1 fading out, 2 fading in

    void Awake() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(qx::Collider2D* other) override;
    void OnTriggerExit2D(qx::Collider2D* other) override;

private:
    qx::Ref<qx::AudioSource> audioSource;
};
