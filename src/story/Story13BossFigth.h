#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

class ShiftTileScr;
namespace qx {
class Transform;
}

namespace StoryOnly {

class Story13Boss;
class Story13GlitchDisapear;

// The arena of the chapter 13 boss: keeps the kill box inside it during the fight, keeps it ahead of
// the chasing wall in the chase, and moves the second phase on as the hero gets further right.
class Story13BossFigth : public qx::Component {
public:
    qx::Ref<Story13GlitchDisapear> s13gd;
    qx::Ref<qx::Transform> killBox;
    qx::Ref<qx::Transform> killWall;
    qx::Ref<Story13Boss> boss;
    float ey = 10.5f;
    float ex = 103.5f;
    float ex2 = 70;
    float ex3 = 3.5f;
    // The hero's x past which the chase goes into states 4, 5, 6 and 7, and where it ends.
    float state4X = 153, state5X = 184, state6X = 210, state7X = 211, chaseEndX = 249;

    void Update() override;
    void Atack1() {}
    void Atack2() {}
    void Atack3() {}
    void Atack4() {}
    void Do1() {}

private:
    ShiftTileScr* Box() const;
};

} // namespace StoryOnly
