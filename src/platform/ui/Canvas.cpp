/*
 * Works out how interface canvases scale, which of them are roots and in what order they draw, and
 * how groups and masks higher up affect an object. Canvases enter a list kept by their engine when
 * they awake and leave it on destruction; RootsInDrawOrder filters and sorts that list instead of
 * searching the scene. The group and mask queries keep no state and walk from the object up
 * through its parents on each call.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/FieldCodecs.h"
#include "platform/Registry.h"
#include "platform/Screen.h"

namespace qx {

QX_COMPONENT(Canvas) {
    r.field("scaleMode", &Canvas::scaleMode)
        .field("referenceResolution", &Canvas::referenceResolution)
        .field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .field("scaleFactor", &Canvas::constantScaleFactor)
        .field("sortingOrder", &Canvas::sortingOrder);
}

QX_COMPONENT(CanvasGroup) {
    r.field("alpha", &CanvasGroup::alpha)
        .field("interactable", &CanvasGroup::interactable)
        .field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

// Falls back to 1 when the sizes are not positive, so the logarithms stay defined and size() does
// not divide by zero.
float Canvas::scaleFactor() const {
    if (scaleMode == CanvasScaleMode::ConstantPixelSize) return constantScaleFactor > 0 ? constantScaleFactor : 1.f;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || Screen::width <= 0 || Screen::height <= 0)
        return 1.f;
    float lw = std::log2(static_cast<float>(Screen::width) / referenceResolution.x);
    float lh = std::log2(static_cast<float>(Screen::height) / referenceResolution.y);
    // Blending logarithms makes opposite ratios cancel. A 2560 x 360 screen against 1280 x 720
    // gives 1 and -1, so a match of 0.5 yields 0 and a scale of 1, where averaging the ratios 2
    // and 0.5 would give 1.25.
    return std::exp2(Mathf::Lerp(lw, lh, matchWidthOrHeight));
}

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (t->gameObject()->GetComponent<Canvas>()) return false;
    return true;
}

// Keeps overwriting the result on the way up, so the outermost canvas wins and a canvas with none
// above it returns itself.
Canvas* Canvas::rootCanvas() {
    Canvas* found = this;
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>()) found = c;
    return found;
}

Vector2 Canvas::size() const {
    const Canvas* root = this;
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>()) root = c;
    // A nested canvas takes the root's scale; its own scale settings have no effect here.
    float s = root->scaleFactor();
    return {static_cast<float>(Screen::width) / s, static_cast<float>(Screen::height) / s};
}

namespace {

// Every canvas that has awoken in one engine; a canvas wakes once it is first active, so the
// list holds every canvas a search of the active hierarchy could find.
struct CanvasList : EngineModule {
    explicit CanvasList(Engine&) {}
    std::vector<Canvas*> all;
};

// Sibling positions from the scene's roots down to `t`: ordering by them is depth-first
// hierarchy order, a parent before its children. False when `t` hangs in no tree of `e` (its
// object is on its way out).
bool HierarchyPath(const Engine& e, const Transform* t, std::vector<size_t>& path) {
    path.clear();
    for (; t; t = t->parent()) {
        int i = t->GetSiblingIndex();
        const Transform* at = t->parent() ? t->parent()->GetChild(i)
                            : static_cast<size_t>(i) < e.Roots().size() ? e.Roots()[static_cast<size_t>(i)] : nullptr;
        // Checks that the parent, or the engine's root list, really holds this transform at the
        // index it claims.
        if (at != t) return false;
        path.push_back(static_cast<size_t>(i));
    }
    // The indices were gathered from the leaf upwards, and comparison needs the root first.
    std::reverse(path.begin(), path.end());
    return true;
}

} // namespace

void Canvas::Awake() {
    Engine* e = gameObject()->engine();
    // listedIn doubles as the guard against being listed twice.
    if (!e || listedIn) return;
    e->Module<CanvasList>().all.push_back(this);
    listedIn = e;
}

// Removes the raw pointer from the list, which would dangle otherwise. The engine must still exist
// at this point, though its list may already be gone.
Canvas::~Canvas() {
    if (!listedIn) return;
    if (auto* list = listedIn->FindModule<CanvasList>()) std::erase(list->all, this);
}

std::vector<Canvas*> Canvas::RootsInDrawOrder() {
    std::vector<Canvas*> out;
    Engine* e = Engine::Current();
    if (!e) return out;
    auto* list = e->FindModule<CanvasList>();
    if (!list) return out;
    std::vector<std::pair<std::vector<size_t>, Canvas*>> found;
    std::vector<size_t> path;
    for (Canvas* c : list->all)
        if (c->isActiveAndEnabled() && c->isRootCanvas() && HierarchyPath(*e, c->transform(), path))
            found.emplace_back(path, c);
    // Vectors compare element by element and a prefix sorts first, so {0, 2} comes before {0, 2,
    // 1}, and both before {1}.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& f : found) out.push_back(f.second);
    // The sort must be stable, since canvases with equal sortingOrder keep the hierarchy order
    // from the sort above.
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

// Each alpha is clamped to 0..1 before multiplying, so a group can only fade further: two nested
// groups at 0.5 give 0.25. Without enabled groups the result is 1.
float CanvasGroup::AlphaAt(const GameObject* go) {
    float a = 1.f;
    for (Transform* t = go->transform(); t; t = t->parent())
        for (auto* g : t->gameObject()->GetComponents<CanvasGroup>())
            if (g->enabled()) a *= Mathf::Clamp01(g->alpha);
    return a;
}

// A single enabled group with the flag off decides for everything below it; a group further down
// cannot switch it back on.
bool CanvasGroup::InteractableAt(const GameObject* go) {
    for (Transform* t = go->transform(); t; t = t->parent())
        for (auto* g : t->gameObject()->GetComponents<CanvasGroup>())
            if (g->enabled() && !g->interactable) return false;
    return true;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject* go) {
    for (Transform* t = go->transform(); t; t = t->parent())
        for (auto* g : t->gameObject()->GetComponents<CanvasGroup>())
            if (g->enabled() && !g->blocksRaycasts) return false;
    return true;
}

} // namespace qx

#include "platform/ui/RectTransform.h"

namespace qx {

QX_COMPONENT(RectMask) {}

// Rectangles that do not overlap give zero width or height, never a negative one. Spans 0 to 10
// and 20 to 30 would give 10 - 20 = -10, which becomes 0.
Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

bool RectMask::ClipAt(const GameObject* go, Rect& clip) {
    bool any = false;
    for (Transform* t = go->transform(); t; t = t->parent()) {
        auto* m = t->gameObject()->GetComponent<RectMask>();
        auto* rt = t->gameObject()->GetComponent<RectTransform>();
        if (!m || !m->enabled() || !rt) continue;
        Rect r = rt->ScreenRect();
        // The first mask found replaces whatever the caller had in clip, and later ones narrow it.
        // When no mask applies, clip is left untouched, so the return value must be checked first.
        clip = any ? Intersect(clip, r) : r;
        any = true;
    }
    return any;
}

} // namespace qx

QX_FIELD_TYPE(qx::CanvasScaleMode);
