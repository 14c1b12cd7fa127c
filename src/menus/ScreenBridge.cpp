/*
 * Covers or uncovers the screen with a grid of cells that fade in random order. StartAnim puts the
 * cells in their starting state and launches Run, which draws indices from lint in batches and
 * starts a Fade for each. While block is set a run is under way and Click is ignored; isEnable
 * holds the direction of the latest run, which Click reverses. The grid itself is built from the
 * cell template and tinted cell by cell.
 */
#include "menus/ScreenBridge.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Registry.h"
#include "platform/Routine.h"
#include "platform/Transform.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

QX_COMPONENT(ScreenBridge) {
    r.field("grid", &ScreenBridge::grid)
        .field("cell", &ScreenBridge::cell)
        .field("cells", &ScreenBridge::cells)
        .field("columns", &ScreenBridge::columns)
        .field("siz", &ScreenBridge::siz)
        .field("dis_spd", &ScreenBridge::dis_spd)
        .field("color", &ScreenBridge::color)
        .method("StartAnim", &ScreenBridge::StartAnim)
        .method("Click", &ScreenBridge::Click)
        .method("MakeCells", &ScreenBridge::MakeCells)
        .method("PaintCells", &ScreenBridge::PaintCells);
}

void ScreenBridge::Awake() {
    instance = this;
    EnsureCells();
    lint.clear();
    for (int i = 0; i < cells; ++i)
        lint.push_back(i);
}

void ScreenBridge::Start() {
    // Shown only while a run covers or uncovers the screen.
    if (!block && !isEnable) gameObject()->SetActive(false);
}

void ScreenBridge::EnsureCells() {
    // The grid is made from the cell template when it is short of cells.
    if (grid && grid->transform()->childCount() < cells) {
        MakeCells();
        PaintCells();
    }
}

void ScreenBridge::OnDestroy() {
    // Another bridge may have taken the place in its own Awake; that one must stay.
    if (instance.get() == this) instance = nullptr;
}

qx::Image* ScreenBridge::CellImage(int index) const {
    if (!grid) return nullptr;
    qx::Transform* t = grid->transform()->GetChild(index);
    return t ? t->gameObject()->GetComponent<qx::Image>() : nullptr;
}

void ScreenBridge::StartAnim(bool appear) {
    gameObject()->SetActive(true);
    EnsureCells();
    const int count = grid ? grid->transform()->childCount() : 0;
    // Alpha is written for the whole grid first, so cells whose fades were cut short by the last
    // run start level with the others.
    for (int i = 0; i < count; ++i)
        if (qx::Image* img = CellImage(i)) img->color.a = appear ? 0.f : 1.f;
    isEnable = appear;
    // Run empties this list as it draws, so it is filled again for each run.
    lint.clear();
    for (int i = 0; i < cells; ++i)
        lint.push_back(i);
    block = true;
    StartCoroutine(Run(appear));
}

qx::Routine ScreenBridge::Run(bool appear) {
    // A batch of at least one is needed for t to grow; with siz at 0 the loop would never end.
    const int batch = std::max(1, siz);
    int t = 0;
    // With 10 cells and batches of 3, four passes start 3, 3, 3 and 1 fades. With 9 cells the
    // fourth pass starts none and only waits one more step.
    while (t <= cells) {
        t += batch;
        for (int k = 0; k < batch && !lint.empty(); ++k) {
            const int at = qx::Random::Range(0, static_cast<int>(lint.size()));
            const int index = lint[static_cast<size_t>(at)];
            // Taking the index out of the list ensures that a cell is picked once per run.
            lint.erase(lint.begin() + at);
            if (qx::Image* img = CellImage(index)) StartCoroutine(Fade(img, appear ? 1.f : 0.f));
        }
        co_await qx::NextStep{};
    }
    block = false;
    // Hiding the grid also ends the fades still running on it.
    if (!appear) gameObject()->SetActive(false);
}

qx::Routine ScreenBridge::Fade(qx::Ref<qx::Image> image, float target) {
    const float step = std::fabs(dis_spd) > 0 ? std::fabs(dis_spd) : 1.f;
    while (image && image->color.a != target) {
        float& a = image->color.a;
        // Clamping makes alpha land exactly on the target, which the loop's test for inequality
        // relies on. With a step of 0.4 a cell goes 0.4, 0.8, 1. A dis_spd of 0 gives a step of 1,
        // a change in one go.
        a = a < target ? std::min(target, a + step) : std::max(target, a - step);
        co_await qx::NextStep{};
    }
}

void ScreenBridge::Click() {
    // A second run would draw from the same lint as the first.
    if (block) return;
    StartAnim(!isEnable);
}

void ScreenBridge::MakeCells() {
    if (!grid || cell.empty() || cells <= 0) return;
    qx::Transform* g = grid->transform();
    qx::Engine* engine = gameObject()->engine();
    // The first child is kept as one of the cells. The removal has to be immediate, as the loop
    // ends only when childCount falls.
    while (g->childCount() > 1)
        engine->DestroyImmediate(g->GetChild(g->childCount() - 1)->gameObject());
    if (g->childCount() == 0) engine->Instantiate(cell, g);
    for (int i = 1; i < cells; ++i)
        engine->Instantiate(cell, g);
    // Square enough cells in rows and columns that always cover the whole grid.
    const int cols = columns > 0
                         ? columns
                         : std::max(1, static_cast<int>(std::lround(std::sqrt(static_cast<double>(cells)))));
    // Rounds up so that a partly filled last row still counts. 12 cells without a set column count
    // give 3 columns (the root is about 3.46) and 4 rows; cell 7 is then column 1, row 2, with
    // anchors from (1/3, 2/4) to (2/3, 3/4).
    const int rows = (cells + cols - 1) / cols;
    for (int i = 0; i < cells; ++i) {
        qx::Transform* t = g->GetChild(i);
        auto* rt = t ? t->gameObject()->GetComponent<qx::RectTransform>() : nullptr;
        if (!rt) continue;
        const float c = static_cast<float>(i % cols), r = static_cast<float>(i / cols);
        rt->anchorMin = {c / static_cast<float>(cols), r / static_cast<float>(rows)};
        rt->anchorMax = {(c + 1) / static_cast<float>(cols), (r + 1) / static_cast<float>(rows)};
        rt->pivot = {0.5f, 0.5f};
        rt->anchoredPosition = {0, 0};
        rt->sizeDelta = {1, 1}; // a hair of overlap leaves no seams
    }
}

void ScreenBridge::PaintCells() {
    if (!grid) return;
    const int count = grid->transform()->childCount();
    for (int i = 0; i < count; ++i)
        if (qx::Image* img = CellImage(i)) {
            // The cell's own alpha is put back after tinting, so painting neither shows nor hides
            // a cell.
            const float a = img->color.a;
            img->color = GetColor();
            img->color.a = a;
        }
}

qx::Color ScreenBridge::GetColor() const {
    // The largest channel is the brightness. Scaling all three by the same factor keeps the hue:
    // (0.5, 0.25, 0) darkened by 0.1 has k = 0.8 and becomes (0.4, 0.2, 0).
    const float v = std::max({color.r, color.g, color.b});
    const float r = qx::Random::Value();
    float nv = v;
    if (r < 0.3f)
        nv = v - 0.1f;
    else if (r > 0.7f)
        nv = v + 0.1f;
    nv = std::max(0.f, nv);
    // Black has no hue to scale and would divide by zero, so it becomes a grey of the new
    // brightness.
    if (v <= 0) return {nv, nv, nv, color.a};
    const float k = nv / v;
    return {color.r * k, color.g * k, color.b * k, color.a};
}
