/*
 * Counts tt down by frame time and uses it as the sprite's alpha, then destroys the object unless
 * iRefresh keeps it for Refresh.
 */
#include "world/ShaderFloatScr.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Time.h"
#include "platform/render/SpriteRenderer.h"

QX_COMPONENT(ShaderFloatScr) {
    r.field("iRefresh", &ShaderFloatScr::iRefresh).method("Refresh", &ShaderFloatScr::Refresh);
}

void ShaderFloatScr::Awake() {
    sr = GetComponent<qx::SpriteRenderer>();
    if (sr) clr = startColor = sr->color;
}

void ShaderFloatScr::Update() {
    tt -= qx::Time::deltaTime;
    // The alpha is tt alone, so a half-transparent sprite also starts its fade near 1.
    if (sr) sr->color = {clr.r, clr.g, clr.b, tt > 0 ? tt : 0.f};
    if (!iRefresh && tt < 0) qx::Destroy(gameObject());
}

void ShaderFloatScr::Refresh() {
    if (sr) sr->color = startColor;
    qx::Destroy(this);
}
