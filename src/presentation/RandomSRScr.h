#pragma once
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class Sprite;
class SpriteRenderer;
} // namespace qx

// The random sprite pickers.

// A random sprite at creation, a random bright colour when enabled, both again on ChangeSprite.
class RandomSRScr : public qx::Component {
public:
    std::vector<std::shared_ptr<qx::Sprite>> sprites;
    bool randomColor = true;

    void Awake() override;
    void OnEnable() override;
    void ChangeSprite();

private:
    void PickSprite();
    void PickColor();
    qx::Ref<qx::SpriteRenderer> sr;
};

// At creation a random sprite (and colour) for the sprite, or for the interface image without one.
class MyRandomSrpiteScr : public qx::Component {
public:
    std::vector<std::shared_ptr<qx::Sprite>> sprites;
    bool randomColor = true;

    void Awake() override;
};
