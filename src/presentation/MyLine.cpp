/*
 * Builds the line through SpriteLine and then sorts its sprites.
 */
#include "presentation/MyLine.h"

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/render/SpriteRenderer.h"

QX_COMPONENT(MyLine) {
    r.base<SpriteLine>()
        .field("layerName", &MyLine::layerName)
        .field("layer", &MyLine::layer)
        .method("CreateLine", static_cast<void (MyLine::*)()>(&MyLine::CreateLine))
        .method("addDot", &MyLine::addDot);
}

void MyLine::CreateLine() {
    Rebuild();
    // Runs after Rebuild so that it reaches the new pieces. An empty layerName leaves the sorting
    // layer alone, but the order is still set.
    for (qx::Transform* parent : {dotsTr.get(), lineTr.get()}) {
        if (!parent) continue;
        for (auto* sr : parent->gameObject()->GetComponentsInChildren<qx::SpriteRenderer>(true)) {
            if (!layerName.empty()) sr->SetSortingLayerName(layerName);
            sr->sortingOrder = layer;
        }
    }
}

// Chooses world or local points before building; sorting is not applied here.
void MyLine::CreateLine(bool world) {
    worldCord = world;
    Rebuild();
}

void MyLine::addDot() { AppendCopyOfLast(); }
