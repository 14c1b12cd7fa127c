/*
 * Places the active interface children in a grid, counting only those shown, so a hidden child
 * leaves no gap.
 */
#include "story/StoryGridLayout.h"

#include <algorithm>

#include "platform/FieldCodecs.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/ui/RectTransform.h"

using namespace qx;

QX_COMPONENT(StoryGridLayout) {
    r.field("columns", &StoryGridLayout::columns)
        .field("cellSize", &StoryGridLayout::cellSize)
        .field("spacing", &StoryGridLayout::spacing);
}

void StoryGridLayout::Arrange() {
    // At least one column, since the count is used as a divisor below.
    const int cols = std::max(columns, 1);
    int shown = 0;
    for (Transform* c : transform()->Children()) {
        auto* rt = c->gameObject()->GetComponent<RectTransform>();
        if (!rt || !c->gameObject()->activeSelf()) continue;
        // With the default three columns, the fifth shown child has shown = 4, so column 1, row 1,
        // and lands at (110, -110); y is negative because rows run downward.
        const int col = shown % cols, row = shown / cols;
        // Rows from the top left corner of the parent.
        rt->anchorMin = rt->anchorMax = {0, 1};
        rt->pivot = {0, 1};
        rt->sizeDelta = cellSize;
        rt->anchoredPosition = {static_cast<float>(col) * (cellSize.x + spacing.x),
                                -static_cast<float>(row) * (cellSize.y + spacing.y)};
        ++shown;
    }
}
