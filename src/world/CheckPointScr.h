#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace qx {
class SpriteRenderer;
class TextMesh;
class GameObject;
class Collider2D;
} // namespace qx

// A checkpoint flag: touching it makes it the local player's stage and, online, tells the room; the
// last checkpoint of the level is the finish. The level controller owns the list, the lamp and the
// labels.
class CheckPointScr : public qx::Component {
public:
    // The last checkpoint the local hero touched while in a room; -1 none.
    static inline int nowId = -1;
    // Whether the scene lit a checkpoint before: the first lamp of a scene is lit silently.
    static inline bool soundIsPlayed = false;
    // The finish flag's colour.
    static constexpr qx::Color FINISH_COLOR{181 / 255.f, 207 / 255.f, 56 / 255.f, 200 / 255.f};

    int id = 0;
    bool isInvis = false;
    bool finish = false;
    bool canTrigger = true;
    qx::Ref<qx::TextMesh> tmp;
    qx::Ref<qx::SpriteRenderer> sr;
    qx::Ref<qx::GameObject> light; // the lamp, may be absent

    void Awake() override;
    void Start() override;
    void OnTriggerEnter2D(qx::Collider2D* other) override;

    bool IsFinish() const { return finish; }
    qx::Vector3 getPos() const;
    void SetActive(bool isAct);
    void setText(const std::string& text);
    bool IsLit() const;
};
