#include "world/bosses/Boss3Scr.h"

#include "foundation/PoolManager.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Registry.h"
#include "platform/Transform.h"

QX_COMPONENT(Boss3Scr) {
    r.base<BossScr>().method("Win", &Boss3Scr::Win).method("Booms", &Boss3Scr::Booms);
}

void Boss3Scr::setState(int state_id) {
    qx::Log::Debug(std::string("Boss3Scr: state ").append(std::to_string(state_id)));
    if (state != LAST_STATE) return;
    Invoke("Win", WIN_AFTER);
    Invoke("Booms", BOOMS_AFTER);
}

void Boss3Scr::Win() {
    // The explosions are the boss's end; they do not go on over the win.
    CancelInvoke("Booms");
    WinLevel();
}

void Boss3Scr::Booms() {
    if (PoolManager* pools = PoolManager::instance.get()) {
        const qx::Vector3 at = transform()->position() +
                               qx::Vector3{static_cast<float>(qx::Random::Range(-8, 8)),
                                           static_cast<float>(qx::Random::Range(-5, 3)), 0};
        pools->SpawnFromPool("boom_1", at, 0);
    }
    Invoke("Booms", BOOM_EVERY);
}

void Boss3Scr::Refresh() {
    // A restart before the win takes back the pending end as well.
    CancelInvoke("Win");
    CancelInvoke("Booms");
    for (auto& part : parts)
        if (part) part->RefreshPart();
    state = 0;
}
