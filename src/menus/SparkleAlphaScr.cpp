/*
 * Flickers an image's alpha and, separately, tiles a rectangle with copies of one child. The
 * flicker keeps itself going, since each change schedules the next. For the tiles, DoIt measures
 * the cell, CreateImg replaces the old copies and Layout places them; CreateImg relies on the
 * measured size, so a resized rectangle needs DoIt again.
 */
#include "menus/SparkleAlphaScr.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

QX_COMPONENT(SparkleAlphaScr) {
    r.field("AlphaRange", &SparkleAlphaScr::AlphaRange)
        .field("TimeRange", &SparkleAlphaScr::TimeRange)
        .field("mode", &SparkleAlphaScr::mode)
        .method("ChangeAlhpa", &SparkleAlphaScr::ChangeAlhpa);
}

QX_COMPONENT(SparkleImageScr) {
    r.field("size", &SparkleImageScr::size)
        .field("color", &SparkleImageScr::color)
        .method("DoIt", &SparkleImageScr::DoIt)
        .method("CreateImg", &SparkleImageScr::CreateImg)
        .method("ChangeColor", &SparkleImageScr::ChangeColor);
}

void SparkleAlphaScr::Awake() {
    img = GetComponent<qx::Image>();
    if (img) clr = img->color;
    ChangeAlhpa();
}

void SparkleAlphaScr::ChangeAlhpa() {
    // Mode 1 can compare exactly because it assigns the bounds themselves. An image starting
    // between them goes to the lower bound first: with 0 to 1, alpha 0.5 becomes 0, then 1, then
    // 0.
    if (mode == 0) clr.a = qx::Random::Range(AlphaRange.x, AlphaRange.y);
    else if (mode == 1) clr.a = clr.a == AlphaRange.x ? AlphaRange.y : AlphaRange.x;
    if (img) img->color = clr;
    // The method is named by a string here, so renaming it means changing this text as well.
    Invoke("ChangeAlhpa", qx::Random::Range(TimeRange.x, TimeRange.y));
}

void SparkleImageScr::Awake() {
    if (qx::Transform* first = transform()->GetChild(0)) fill = first->gameObject();
}

void SparkleImageScr::DoIt() {
    qx::Transform* first = transform()->GetChild(0);
    fill = first ? first->gameObject() : nullptr;
    const float w = qx::RectTransform::Of(gameObject())->size().x;
    // A size of zero or less gives a zero cell, which makes CreateImg add no copies and Layout do
    // nothing.
    cellSize = size > 0 ? w / static_cast<float>(size) : 0;
    CreateImg();
}

void SparkleImageScr::CreateImg() {
    qx::Engine* engine = gameObject()->engine();
    // Walks a copy of the child list, since destroying children changes the list itself. The
    // template is spared.
    for (qx::Transform* child : std::vector<qx::Transform*>(transform()->Children()))
        if (child->gameObject() != fill.get()) engine->DestroyImmediate(child->gameObject());
    if (!fill) return;
    if (cellSize > 0) {
        const float h = qx::RectTransform::Of(gameObject())->size().y;
        // A width of 300, size 10 and height 90 give cells of 30 and a count of 30; the loop makes
        // 29 copies, as the template fills one place.
        const float cells = static_cast<float>(size) * (h / cellSize);
        for (int i = 0; cells - 1 > static_cast<float>(i) && i < MAX_CELLS; ++i) engine->Instantiate(fill.get(), transform());
    }
    // The template must stay first, because DoIt takes child 0 as the one to copy.
    fill->transform()->SetSiblingIndex(0);
    Layout();
}

// Row by row from the top-left corner, as a grid layout would place them.
void SparkleImageScr::Layout() {
    if (cellSize <= 0 || size <= 0) return;
    int i = 0;
    for (qx::Transform* child : transform()->Children()) {
        auto* rt = qx::RectTransform::Of(child->gameObject());
        rt->anchorMin = rt->anchorMax = {0, 1};
        rt->pivot = {0, 1};
        rt->sizeDelta = {cellSize, cellSize};
        // With 10 cells of 30 a row, child 12 goes to column 2, row 1, at (60, -30); y is negative
        // because it is measured down from the top.
        rt->anchoredPosition = {cellSize * static_cast<float>(i % size), -cellSize * static_cast<float>(i / size)};
        ++i;
    }
}

void SparkleImageScr::ChangeColor() {
    for (qx::Transform* child : transform()->Children())
        if (auto* image = child->gameObject()->GetComponent<qx::Image>()) image->color = color;
}
