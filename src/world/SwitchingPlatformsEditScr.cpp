/*
 * Spreads one shared cycle over the switching platforms found among the direct children. FullMas
 * gathers them into mas, and doThis then writes the cycle, the shown time and a phase of its own
 * into each.
 */
#include "world/SwitchingPlatformsEditScr.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "world/SwitchingPlatformScr.h"

QX_COMPONENT(SwitchingPlatformsEditScr) {
    r.field("mas", &SwitchingPlatformsEditScr::mas)
        .field("dx", &SwitchingPlatformsEditScr::dx)
        .field("showTime", &SwitchingPlatformsEditScr::showTime)
        .field("AllTime", &SwitchingPlatformsEditScr::AllTime)
        .method("FullMas", &SwitchingPlatformsEditScr::FullMas)
        .method("doThis", &SwitchingPlatformsEditScr::doThis);
}

void SwitchingPlatformsEditScr::FullMas() {
    // A list that already has entries is kept as it is, order included.
    if (!mas.empty()) return;
    for (int i = 0; i < transform()->childCount(); ++i)
        if (auto* p = transform()->GetChild(i)->gameObject()->GetComponent<SwitchingPlatformScr>()) mas.emplace_back(p);
}

void SwitchingPlatformsEditScr::doThis() {
    for (size_t i = 0; i < mas.size(); ++i) {
        SwitchingPlatformScr* p = mas[i].get();
        if (!p) continue;
        p->allTime = AllTime;
        p->showTime = showTime;
        // A zero cycle has no phases: every platform starts at its beginning.
        const float phase = AllTime != 0 ? std::fmod(dx * static_cast<float>(i), AllTime) : 0.f;
        // A null entry still uses up its phase step. With AllTime 4 and dx 1.5, entries 0 to 3 get
        // timers 4, 2.5, 1 and 3.5.
        p->timer = AllTime - phase;
    }
}
