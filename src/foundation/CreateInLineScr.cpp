/*
 * Rebuilds a row of copies from the first child. Create reads the model's layer, clears the other
 * children, then places and layers the new copies, so it can be run again after count or delta
 * changes.
 */
#include "foundation/CreateInLineScr.h"

#include <vector>

#include "platform/Engine.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/render/SpriteRenderer.h"

QX_COMPONENT(CreateInLineScr) {
    r.field("count", &CreateInLineScr::count)
        .field("delta", &CreateInLineScr::delta)
        .field("autoLayer", &CreateInLineScr::autoLayer)
        .field("firstLayer", &CreateInLineScr::firstLayer)
        .method("Create", &CreateInLineScr::Create);
}

void CreateInLineScr::Create() {
    if (transform()->childCount() == 0) return;
    qx::GameObject* model = transform()->GetChild(0)->gameObject();
    auto* modelSprite = model->GetComponent<qx::SpriteRenderer>();
    firstLayer = modelSprite ? modelSprite->sortingOrder : 0;
    // Copied into a separate list because destroying children would change the one being walked.
    std::vector<qx::Transform*> others(transform()->Children().begin() + 1, transform()->Children().end());
    for (qx::Transform* t : others)
        qx::DestroyImmediate(t->gameObject());
    for (int i = 1; i < count; ++i) {
        qx::GameObject* copy = qx::Instantiate(model, transform());
        // Offsets are measured from the parent, not from the model. With count 4, delta (2, 0, 0)
        // and model layer 10, copies land at x = 2, 4, 6 on layers 9, 8, 7, and firstLayer ends at
        // 7.
        copy->transform()->SetLocalPosition(delta * static_cast<float>(i));
        if (auto* sprite = copy->GetComponent<qx::SpriteRenderer>(); sprite && autoLayer) {
            --firstLayer;
            sprite->sortingOrder = firstLayer;
        }
    }
}
