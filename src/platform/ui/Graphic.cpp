/*
 * Draws images into the frame's draw list. Populate takes the screen rectangle and the tinted,
 * group-faded colour, then picks one of three ways to draw: sliced, whole, or a filled part cut
 * from the rectangle and the sprite alike.
 */
#include "platform/ui/Graphic.h"

#include "platform/FieldCodecs.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/render/ScreenDrawList.h"
#include "platform/ui/RectTransform.h"

namespace qx {

QX_COMPONENT(Graphic) {
    r.field("color", &Graphic::color).field("raycastTarget", &Graphic::raycastTarget);
}

QX_COMPONENT(Image) {
    r.base<Graphic>()
        .field("sprite", &Image::sprite)
        .field("imageType", &Image::type)  // "type" names the component in content
        .field("fillMethod", &Image::fillMethod)
        .field("fillOrigin", &Image::fillOrigin)
        .field("fillAmount", &Image::fillAmount);
}

void Graphic::Awake() { RectTransform::Of(gameObject()); }

RectTransform* Graphic::rectTransform() { return RectTransform::Of(gameObject()); }

// Multiplies channel by channel, so a white tint leaves the colour as it is.
Color Graphic::DrawColor() const {
    return {color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b, color.a * stateTint.a};
}

void Image::Populate(UIPaint& paint) {
    RectTransform* rt = rectTransform();
    Rect r = rt->ScreenRect();
    Color c = paint.Faded(DrawColor());
    const std::shared_ptr<Sprite>& s = activeSprite();
    // A sliced image without a sprite has no borders to keep and falls through to the plain fill.
    if (type == ImageType::Sliced && s) {
        paint.list.DrawSpriteSliced(*s, r, c, rt->PixelsPerUnit().x);
        return;
    }
    if (type != ImageType::Filled) {
        if (s) paint.list.DrawSprite(*s, r, c);
        else paint.list.FillRect(r, c);
        return;
    }
    // The shown part, in 0..1 of the image.
    float f = Mathf::Clamp01(fillAmount);
    if (f <= 0.f) return;
    Rect part{0, 0, 1, 1};
    // The two references pick the axis once; the other axis keeps its full 0..1.
    float& start = fillMethod == FillMethod::Horizontal ? part.x : part.y;
    float& span = fillMethod == FillMethod::Horizontal ? part.width : part.height;
    span = f;
    // With fillAmount 0.25 and origin 1, start is 0.75 and span 0.25: the right or top quarter.
    if (fillOrigin != 0) start = 1.f - f;
    Rect shown{r.x + part.x * r.width, r.y + part.y * r.height, part.width * r.width, part.height * r.height};
    if (!s) {
        paint.list.FillRect(shown, c);
        return;
    }
    // The texture is cut by the same fractions as the rectangle, so filling uncovers the picture
    // instead of squeezing it. Corners and UVs must stay in the same order.
    float u0 = part.x, v0 = part.y, u1 = part.x + part.width, v1 = part.y + part.height;
    Vector2 corners[4] = {{shown.x, shown.y}, {shown.x + shown.width, shown.y},
                          {shown.x + shown.width, shown.y + shown.height}, {shown.x, shown.y + shown.height}};
    Vector2 uvs[4] = {s->UV(u0, v0), s->UV(u1, v0), s->UV(u1, v1), s->UV(u0, v1)};
    paint.list.DrawQuad(s->texture, corners, uvs, c);
}

} // namespace qx

QX_FIELD_TYPE(qx::ImageType);
QX_FIELD_TYPE(qx::FillMethod);
