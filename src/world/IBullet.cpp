/*
 * Spawns the explosion effect at a bullet's position if a PoolManager exists, and deactivates the
 * bullet either way.
 */
#include "world/IBullet.h"

#include "foundation/PoolManager.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"

void IBullet::Explode(qx::Component* bullet) {
    if (PoolManager* pools = PoolManager::instance.get())
        pools->SpawnFromPool("boom_1", bullet->transform()->position(), 0);
    bullet->gameObject()->SetActive(false);
}
