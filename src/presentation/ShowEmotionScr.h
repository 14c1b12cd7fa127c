#pragma once
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Events.h"
#include "platform/Ref.h"

class GameUIScr;
namespace qx {
class Sprite;
class SpriteRenderer;
} // namespace qx

// A scene character that answers the local player's emotes while the hero stands near it: after
// `answerTimer` seconds it plays its sound and shows its answer, then ignores emotes until
// `emotionTimer` seconds after the one it answered.
class ShowEmotionScr : public qx::Component {
public:
    float emotionTimer = 3.f;
    float answerTimer = 0.6f;
    int showId = 0;
    std::vector<std::shared_ptr<qx::Sprite>> emotMas;
    qx::Ref<qx::SpriteRenderer> sr;
    qx::Ref<qx::GameObject> emotion;
    qx::SceneEvent<> onEnter;
    qx::SceneEvent<> onExit;
    bool block = false;
    bool heroHere = false;

    void Awake() override;
    void OnTriggerEnter2D(qx::Collider2D* other) override;
    void OnTriggerExit2D(qx::Collider2D* other) override;
    void OnDestroy() override;

    void ShowEmotion(int emotion);
    void Answer();
    void Unblock() { block = false; }

private:
    void StopListening();

    qx::Ref<GameUIScr> heard; // the interface listened to, and the listener there
    int listener = 0;
};
