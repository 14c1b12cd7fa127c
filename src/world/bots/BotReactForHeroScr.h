#pragma once
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class AudioSource;
class Sprite;
class SpriteRenderer;
} // namespace qx

// A bot's face that reacts when the local hero touches the bot or its hook comes near.
class BotReactForHeroScr : public qx::Component {
public:
    std::vector<qx::Ref<qx::AudioSource>> ausList;
    qx::Ref<qx::SpriteRenderer> sr;
    std::vector<std::shared_ptr<qx::Sprite>> reactFace;
    int nowReactid = 0;
    float reactTime = 0.2f;
    int nowReact = 0;
    int heroTouch = 0;
    bool reactForHook = true;

    void OnCollisionEnter2D(const qx::Collision2D& collision) override;
    void OnCollisionExit2D(const qx::Collision2D& collision) override;
    void OnTriggerEnter2D(qx::Collider2D* other) override;
    void OnTriggerExit2D(qx::Collider2D* other) override;

    void DoReact() { React(nowReact); }
    void React(int reactId);

private:
    void Schedule(int react, float delay);
};
