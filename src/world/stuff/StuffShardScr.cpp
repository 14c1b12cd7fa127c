/*
 * Colours a burst of shards and decides when it ends. Awake plays the sound, SetColorFromSprite
 * picks one pixel and passes it to ChangeColor for the renderers below this object, and the last
 * CheckParts or a Refresh destroys the whole.
 */
#include "world/stuff/StuffShardScr.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture2D.h"
#include "presentation/sound/MyAUS.h"

QX_COMPONENT(StuffShardScr) {
    r.field("refreshType", &StuffShardScr::refreshType)
        .field("parts", &StuffShardScr::parts)
        .method("CheckParts", &StuffShardScr::CheckParts)
        .method("Refresh", &StuffShardScr::Refresh);
}

void StuffShardScr::Awake() {
    maus = GetComponent<MyAUS>();
    if (maus) maus->Play();
}

void StuffShardScr::SetColorFromSprite(const qx::Sprite* sprite) {
    if (!sprite || !sprite->texture) return;
    const qx::Texture2D& tex = *sprite->texture;
    // Reads outside the texture clamp to its corner.
    const qx::Color corner = tex.GetPixel(-4, -4);
    ChangeColor(corner.a != 0 ? corner : tex.GetPixel(tex.width() / 2, tex.height() / 2));
}

void StuffShardScr::ChangeColor(qx::Color c) {
    for (qx::SpriteRenderer* sr : gameObject()->GetComponentsInChildren<qx::SpriteRenderer>(true)) sr->color = c;
}

void StuffShardScr::CheckParts() {
    // With `parts` at 4 the fourth call sees 1 and destroys the object; the test for exactly 1
    // keeps further calls from destroying it again.
    if (parts-- == 1) gameObject()->engine()->Destroy(gameObject());
}

void StuffShardScr::Refresh() {
    gameObject()->engine()->Destroy(gameObject());
}
