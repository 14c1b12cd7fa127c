#pragma once
#include "platform/Component.h"
#include "platform/Events.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class CheckPointScr;
namespace qx {
class Collider2D;
class SpriteRenderer;
} // namespace qx

// The story side of one of the level's checkpoints: touching it saves the chapter's stage (the finish
// moves the saved place on to the next chapter), and a continue fires `onActivate` of every checkpoint
// up to the saved stage so the chapter can put back what those checkpoints set up. The level's
// checkpoints come from the map, so this object names its checkpoint by its place in the level's
// checkpoint list, stands on it, and watches its own trigger box of `size` at `offset`.
class StoryCPScr : public qx::Component {
public:
    static constexpr float SAVED_SHOW_TIME = 2.f;

    int checkpoint = 0; // place in the level's checkpoint list
    int id = -1;        // the checkpoint's stage, taken from it
    qx::SceneEvent<> onActivate;
    qx::SceneEvent<> onFirstTime;
    bool isInvisible = false;
    bool canTrigger = true;
    qx::Ref<qx::SpriteRenderer> sr; // shows the trigger box while a chapter is being laid out
    qx::Vector2 size{1, 1};
    qx::Vector2 offset{0, 0};

    void Awake() override;
    void Start() override;
    void OnTriggerEnter2D(qx::Collider2D* other) override;

    // When this checkpoint's stage is not above the chapter's, `onActivate` fires.
    void TryActivate();
    CheckPointScr* Checkpoint();

private:
    qx::Ref<CheckPointScr> cp;
    bool placed = false;
    void Place();
};
