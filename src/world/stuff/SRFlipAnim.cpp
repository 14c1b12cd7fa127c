/*
 * Awake queues the first Flip; each Flip shows the state for `count`, advances it and queues the
 * next.
 */
#include "world/stuff/SRFlipAnim.h"

#include "platform/Registry.h"
#include "platform/render/SpriteRenderer.h"

QX_COMPONENT(SRFlipAnim) {
    r.field("timer", &SRFlipAnim::timer).field("count", &SRFlipAnim::count).method("Flip", &SRFlipAnim::Flip);
}

void SRFlipAnim::Awake() {
    sr = GetComponent<qx::SpriteRenderer>();
    Invoke("Flip", timer);
}

void SRFlipAnim::Flip() {
    if (sr) {
        // none, x, x and y, y
        sr->flipX = count == 1 || count == 2;
        sr->flipY = count == 2 || count == 3;
    }
    // 3 goes to -1 and then 0; a negative start also lands on 0.
    if (count >= 3 || count < 0) count = -1;
    ++count;
    Invoke("Flip", timer);
}
