/*
 * Applies layerName and sortId to the object's renderer once, in Awake, and does nothing when
 * skipAwake is set or no renderer is found.
 */
#include "presentation/QuadCtrl.h"

#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/render/Renderer.h"

QX_COMPONENT(QuadCtrl) {
    r.field("sortId", &QuadCtrl::sortId).field("layerName", &QuadCtrl::layerName).field("skipAwake", &QuadCtrl::skipAwake);
}

void QuadCtrl::Awake() {
    if (skipAwake) return;
    rend = GetComponent<qx::Renderer>();
    if (!rend) return;
    rend->SetSortingLayerName(layerName);
    rend->sortingOrder = sortId;
}
