#pragma once
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class Sprite;
}

namespace StoryOnly {

// The hacker's turn: a flicker of objects, then the old sign gives way to the new one and the
// dialogue on screen is cut off.
class Story18HakerChangeText : public qx::Component {
public:
    qx::Ref<qx::GameObject> l0, l2;
    std::vector<qx::Ref<qx::GameObject>> go1mas;
    std::shared_ptr<qx::Sprite> faceS, defFace;  // kept for the scene; not shown
    float delay = 1;  // seconds before each of the two changes

    void ChangeText();
    void DoThat();
    void DoThat2();
};

} // namespace StoryOnly
