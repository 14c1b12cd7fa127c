/*
 * Hands the hero's colours to the revival and death effects and readies the grave's shatter, which
 * takes no colours; an effect that is not set is skipped.
 */
#include "gameplay/HeroEffects.h"

#include "gameplay/DeathAnimScr.h"
#include "gameplay/GraveDisapear.h"
#include "gameplay/ReviveAnim.h"
#include "platform/Registry.h"

QX_COMPONENT(HeroEffects) {
    r.field("graveDisapear", &HeroEffects::graveDisapear)
        .field("deathAnim", &HeroEffects::deathAnim)
        .field("reviveAnim", &HeroEffects::reviveAnim);
}

void HeroEffects::Init(qx::Color bodyColor, qx::Color pantsColor) {
    if (reviveAnim) reviveAnim->Init(bodyColor, pantsColor);
    if (graveDisapear) graveDisapear->Init();
    if (deathAnim) deathAnim->Init(bodyColor, pantsColor);
}
