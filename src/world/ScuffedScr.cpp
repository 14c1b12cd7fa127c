#include "world/ScuffedScr.h"

#include "mapdata/MapLoadContext.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/render/SpriteRenderer.h"

QX_COMPONENT(ScuffedScr) {
    r.field("scuff", &ScuffedScr::scuff)
        .field("ch_create", &ScuffedScr::ch_create)
        .field("tileSize", &ScuffedScr::tileSize)
        .method("Decorate", &ScuffedScr::Decorate);
}

void ScuffedScr::Awake() {
    // Map levels bring their own looks; only hand-made scenes are decorated.
    if (!MapLoadContext::Of(*this)) Decorate();
}

void ScuffedScr::Decorate() {
    auto* sr = GetComponent<qx::SpriteRenderer>();
    if (!sr || scuff.empty() || tileSize.x <= 0 || tileSize.y <= 0) return;
    size = sr->size;
    const float w = size.x, h = size.y;
    for (int c = 0; h / tileSize.y > static_cast<float>(c); ++c) {
        for (int d = 0; w / tileSize.x > static_cast<float>(d); ++d) {
            // A part cell at the end of a row stops the whole decoration, as the surfaces were drawn.
            if (w - static_cast<float>(d) < 1 || h - static_cast<float>(c) < 1) return;
            if (qx::Random::Value() >= ch_create) continue;
            qx::GameObject* made = gameObject()->engine()->Instantiate(scuff, transform());
            if (!made) return;
            go = made;
            vec = {(static_cast<float>(d) + 0.5f) * tileSize.x - w / 2, (static_cast<float>(c) + 0.5f) * tileSize.y - h / 2, 0};
            made->transform()->SetLocalPosition(vec);
            ++d; // never two side by side
        }
    }
}
