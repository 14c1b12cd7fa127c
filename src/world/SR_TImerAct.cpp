/*
 * Each Act shows the picture at index and then advances it, so three pictures run 0, 1, 2, 0.
 */
#include "world/SR_TImerAct.h"

#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/render/SpriteRenderer.h"

QX_COMPONENT(SR_TImerAct) {
    r.field("sprites", &SR_TImerAct::sprites).field("index", &SR_TImerAct::index).method("Act", &SR_TImerAct::Act);
}

void SR_TImerAct::Awake() {
    sr = GetComponent<qx::SpriteRenderer>();
}

void SR_TImerAct::Act() {
    if (sprites.empty()) return;
    // Content can set index, so a value outside the list restarts at the first picture.
    if (index < 0 || index >= static_cast<int>(sprites.size())) index = 0;
    if (sr) sr->sprite = sprites[static_cast<size_t>(index)];
    index = (index + 1) % static_cast<int>(sprites.size());
}
