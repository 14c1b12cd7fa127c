#include "platform/ui/UIDraw.h"

#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace qx {

namespace {

Color Faded(Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

void Walk(GameObject* go, UIDrawList& list) {
    if (!go->activeInHierarchy()) return;
    UIDrawList::Clip saved{list.clip, list.clipped, list.alpha};
    for (auto& c : go->Components()) {
        if (auto* g = dynamic_cast<CanvasGroup*>(c.get()); g && g->enabled()) list.alpha *= Mathf::Clamp01(g->alpha);
        if (auto* m = dynamic_cast<RectMask*>(c.get()); m && m->enabled())
            if (auto* rt = go->GetComponent<RectTransform>()) {
                Rect r = rt->ScreenRect();
                list.clip = list.clipped ? Intersect(list.clip, r) : r;
                list.clipped = true;
            }
    }
    if (list.alpha > 0.f) {
        for (auto& c : go->Components())
            if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled()) g->Populate(list);
        for (Transform* child : go->transform()->Children()) Walk(child->gameObject(), list);
        for (auto& c : go->Components())
            if (auto* o = dynamic_cast<IDrawOverlay*>(c.get()); o && c->enabled()) o->PopulateOverlay(list);
    }
    list.clip = saved.clip;
    list.clipped = saved.clipped;
    list.alpha = saved.alpha;
}

} // namespace

void UIDrawList::AddRect(Rect r, Color c) {
    UIDrawItem it;
    it.kind = UIDrawItem::Kind::Rect;
    it.rect = r;
    it.color = Faded(c, alpha);
    it.clipped = clipped;
    it.clip = clip;
    items.push_back(std::move(it));
}

void UIDrawList::AddSprite(Rect r, const std::string& sprite, Color c, Rect uv) {
    UIDrawItem it;
    it.kind = UIDrawItem::Kind::Sprite;
    it.rect = r;
    it.sprite = sprite;
    it.uv = uv;
    it.color = Faded(c, alpha);
    it.clipped = clipped;
    it.clip = clip;
    items.push_back(std::move(it));
}

void UIDrawList::AddText(Rect r, std::string text, float fontSize, bool bold, Color c) {
    UIDrawItem it;
    it.kind = UIDrawItem::Kind::Text;
    it.rect = r;
    it.text = std::move(text);
    it.fontSize = fontSize;
    it.bold = bold;
    it.color = Faded(c, alpha);
    it.clipped = clipped;
    it.clip = clip;
    items.push_back(std::move(it));
}

UIDrawList BuildUIDrawList() {
    UIDrawList list;
    for (Canvas* c : Canvas::RootsInDrawOrder()) Walk(c->gameObject(), list);
    return list;
}

} // namespace qx
