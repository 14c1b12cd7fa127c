#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class Collider2D;
class SpriteRenderer;
class AudioSource;
} // namespace qx

// The level's star: the local hero takes it, the level controller tells the room and, outside story
// chapters, adds team lives. Taken, it rings, its pictures float up and fade; in a story chapter it
// is stored, and the twentieth story star unlocks its achievement.
class StarScr : public qx::Component {
public:
    bool flag = false; // taken
    std::vector<qx::Ref<qx::SpriteRenderer>> sprites;
    qx::Ref<qx::AudioSource> aus;

    void Awake() override;
    void OnTriggerEnter2D(qx::Collider2D* other) override;
    void Disable();
    void StartDis();

private:
    void TakeAnimation();
};
