/*
 * Paints the interface by walking each root canvas depth first with one shared UIPaint. On the way
 * down Walk narrows the alpha and the clip for a subtree, and on the way up it puts both back, so
 * siblings do not affect each other. Within an object the order is its own graphics, its children,
 * then its overlays.
 */
#include "platform/ui/UIDraw.h"

#include "platform/GameObject.h"
#include "platform/render/ScreenDrawList.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace qx {

namespace {

void Walk(GameObject* go, UIPaint& paint) {
    if (!go->activeInHierarchy()) return;
    // Group alphas multiply down the tree: 0.5 inside 0.5 gives 0.25. The value on entry is kept
    // so that it can be restored for the next sibling.
    float alpha = paint.alpha;
    bool masked = false;
    // Groups and masks are gathered before anything is drawn, so their place among the components
    // does not matter. At most one clip is pushed per object, which the single PopClip relies on.
    for (auto& c : go->Components()) {
        if (auto* g = dynamic_cast<CanvasGroup*>(c.get()); g && g->enabled()) paint.alpha *= Mathf::Clamp01(g->alpha);
        if (auto* m = dynamic_cast<RectMask*>(c.get()); m && m->enabled() && !masked)
            if (auto* rt = go->GetComponent<RectTransform>()) {
                paint.list.PushClip(rt->ScreenRect());
                masked = true;
            }
    }
    // Zero alpha skips the whole subtree, overlays included, but must still reach the pop and the
    // restore below.
    if (paint.alpha > 0.f) {
        for (auto& c : go->Components())
            if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled()) g->Populate(paint);
        for (Transform* child : go->transform()->Children()) Walk(child->gameObject(), paint);
        for (auto& c : go->Components())
            if (auto* o = dynamic_cast<IDrawOverlay*>(c.get()); o && c->enabled()) o->PopulateOverlay(paint);
    }
    if (masked) paint.list.PopClip();
    paint.alpha = alpha;
}

// The initializer registers DrawUI as a side effect during static initialization; the id itself is
// not needed.
[[maybe_unused]] const int kOverlayId = ScreenOverlays::Add(DrawUI, kUIOverlayOrder);

} // namespace

void DrawUI(ScreenDrawList& list) {
    UIPaint paint{list};
    for (Canvas* c : Canvas::RootsInDrawOrder()) Walk(c->gameObject(), paint);
}

} // namespace qx
