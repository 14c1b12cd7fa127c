#include "platform/ui/Graphic.h"

#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/ui/RectTransform.h"

namespace qx {

QX_COMPONENT(Graphic) {
    r.field("color", &Graphic::color).field("raycastTarget", &Graphic::raycastTarget);
}

QX_COMPONENT(Image) {
    r.base<Graphic>()
        .field("sprite", &Image::sprite)
        .field("type", &Image::type)
        .field("fillMethod", &Image::fillMethod)
        .field("fillOrigin", &Image::fillOrigin)
        .field("fillAmount", &Image::fillAmount);
}

RectTransform* Graphic::rectTransform() { return RectTransform::Of(gameObject()); }

Color Graphic::DrawColor() const {
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
}

void Image::Populate(UIDrawList& list) {
    Rect r = rectTransform()->ScreenRect();
    Rect uv{0, 0, 1, 1};
    if (type == ImageType::Filled) {
        float f = Mathf::Clamp01(fillAmount);
        if (f <= 0.f) return;
        bool fromEnd = fillOrigin != 0;
        if (fillMethod == FillMethod::Horizontal) {
            float w = r.width * f;
            if (fromEnd) r.x += r.width - w, uv.x = 1.f - f;
            r.width = w;
            uv.width = f;
        } else {
            float h = r.height * f;
            if (fromEnd) r.y += r.height - h, uv.y = 1.f - f;
            r.height = h;
            uv.height = f;
        }
    }
    const std::string& s = activeSprite();
    if (s.empty()) list.AddRect(r, DrawColor());
    else list.AddSprite(r, s, DrawColor(), uv);
}

} // namespace qx
