#pragma once
#include "foundation/IRefresh.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "world/TileScr.h"

class MyShakerScr;
namespace qx {
class AudioSource;
class ParticleSystem;
} // namespace qx

// The crumbling block: the local hero stepping on it or the hook touching it makes it shake for a
// second; then it is half transparent and lets everything through until it comes back.
class DisapearBlock : public TileScr, public IRefresh {
public:
    static constexpr float SHAKE_TIME = 1.f;

    qx::Color start_color = qx::Color::white();
    qx::Ref<MyShakerScr> mss; // the shaker of the picture "sr"
    qx::Ref<qx::AudioSource> aus;
    qx::Ref<qx::ParticleSystem> ps;
    float appearTime = 7;

    void Awake() override;
    void Init() override;
    void OnCollisionEnter2D(const qx::Collision2D& collision) override;
    void OnTriggerEnter2D(qx::Collider2D* other) override;

    void StartCrumble();
    void Disapear();
    void Check() override {}
    void Refresh() override;

private:
    void Shake(bool on);
};
