/*
 * OnValidate passes one power value on to the area effector and the streak animation, skipping
 * whichever is absent.
 */
#include "world/WindZone.h"

#include <algorithm>
#include <cmath>

#include "foundation/MyAnimationScr.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/physics/AreaEffector2D.h"
#include "platform/render/SpriteRenderer.h"

QX_COMPONENT(WindZone) {
    r.field("power", &WindZone::power)
        .field("srAnim", &WindZone::srAnim)
        .field("sr", &WindZone::sr)
        .method("OnValidate", &WindZone::OnValidate);
}

float WindZone::ForceMagnitude() const {
    const float turn = std::fmod(transform()->rotationZ(), 180.f);
    // fmod keeps the sign, so 270 gives 90 and -90 stays, both vertical. Power 250 then yields
    // 62.5 instead of 250.
    const bool vertical = turn == 90.f || turn == -90.f;
    return vertical ? power / 4 : power;
}

int WindZone::AnimationRate() const {
    // Power 250 gives 128; 100 gives 51, raised to 90; 600 gives 307, cut to 256.
    return std::clamp(static_cast<int>(std::trunc(power * 128 / 250)), 90, 256);
}

void WindZone::OnValidate() {
    if (auto* area = GetComponent<qx::AreaEffector2D>()) area->forceMagnitude = ForceMagnitude();
    if (!srAnim) srAnim = GetComponent<MyAnimationScr>();
    if (srAnim) srAnim->speed = 1.f / static_cast<float>(AnimationRate());
}
