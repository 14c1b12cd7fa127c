#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class GraveDisapear;
class DeathAnimScr;
class ReviveAnim;

// The player's death, revival and grave-shatter effects.
class HeroEffects : public qx::Component {
public:
    qx::Ref<GraveDisapear> graveDisapear;
    qx::Ref<DeathAnimScr> deathAnim;
    qx::Ref<ReviveAnim> reviveAnim;

    // Paints the effects in the hero's colours.
    void Init(qx::Color bodyColor, qx::Color pantsColor);
};
