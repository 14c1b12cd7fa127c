/*
 * Keeps a vertical list of button rows and stacks them under the content transform. CreateList
 * empties the old list, makes and fills the new rows, then runs Layout, which needs `_content` to
 * be set.
 */
#include "menus/ListOfButtons.h"

#include "platform/Registry.h"
#include "platform/ui/RectTransform.h"

QX_COMPONENT(ListOfButtons) {
    r.field("_content", &ListOfButtons::_content)
        .field("rowTemplate", &ListOfButtons::rowTemplate)
        .field("spacing", &ListOfButtons::spacing)
        .method("ClearList", &ListOfButtons::ClearList)
        .method("Show", &ListOfButtons::Show)
        .method("Hide", &ListOfButtons::Hide);
}

void ListOfButtons::ClearList() {
    // The row references go first, even when there is no content to empty.
    btnGoList.clear();
    if (!_content) return;
    for (qx::Transform* child : _content->Children()) qx::Destroy(child->gameObject());
}

void ListOfButtons::Show() {
    gameObject()->SetActive(true);
}

void ListOfButtons::Hide() {
    gameObject()->SetActive(false);
}

void ListOfButtons::Layout() {
    float y = 0;
    for (const auto& row : btnGoList) {
        if (!row) continue;
        auto* rt = qx::RectTransform::Of(row.get());
        // Down is negative here: rows 30 high with a spacing of 4 stand at 0, -34 and -68.
        rt->anchoredPosition.y = -y;
        y += rt->size().y + spacing;
    }
    auto* content = qx::RectTransform::Of(_content->gameObject());
    content->SetSizeWithCurrentAnchors(1, y);
}
