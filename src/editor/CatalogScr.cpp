/*
 * Builds and clears a row of entry buttons and passes clicks on them, and on the add and remove
 * buttons, to the ICatalog found among the parents. Entries are numbered by their place in the
 * shared button list, which also sets their position. Selection repaints the button images from
 * colours remembered before the first painting.
 */
#include "editor/CatalogScr.h"

#include "editor/CatalogButton.h"
#include "editor/ICatalog.h"
#include "platform/Engine.h"
#include "platform/Registry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

QX_COMPONENT(CatalogButton) {
    r.field("contain", &CatalogButton::contain).field("id", &CatalogButton::id);
}

QX_COMPONENT(CatalogScr) {
    r.field("buttonPrefab", &CatalogScr::buttonPrefab)
        .field("buttonsParent", &CatalogScr::buttonsParent)
        .field("buttonImages", &CatalogScr::buttonImages)
        .field("selectColor", &CatalogScr::selectColor)
        .method("ClickAdd", &CatalogScr::ClickAdd)
        .method("ClickRemove", &CatalogScr::ClickRemove);
}

void CatalogScr::Awake() {
    // Skipped when SelectButton has already taken the colours; taking them again would record the
    // selection colour as an image's own.
    if (firstColors.size() < buttonImages.size()) TakeColors();
}

void CatalogScr::TakeColors() {
    firstColors.clear();
    // An empty slot still adds a colour, so both lists keep the same indices.
    for (const auto& g : buttonImages)
        firstColors.push_back(g ? g->color : qx::Color::white());
}

ICatalog* CatalogScr::Owner() const {
    return GetComponentInParent<ICatalog>();
}

void CatalogScr::Clear() {
    for (const auto& b : buttons)
        if (b) gameObject()->engine()->DestroyImmediate(b->gameObject());
    // Emptying the list restarts numbering and layout at 0 for the next AddButton.
    buttons.clear();
}

CatalogButton* CatalogScr::AddButton(const std::string& info, qx::GameObject* stuff) {
    qx::Transform* parent = buttonsParent ? buttonsParent.get() : transform();
    qx::GameObject* go = gameObject()->engine()->Instantiate(buttonPrefab, parent);
    auto* entry = go->GetComponent<CatalogButton>();
    if (!entry) entry = go->AddComponent<CatalogButton>();
    // The count before this entry is appended is its zero-based number.
    const int n = static_cast<int>(buttons.size());
    entry->contain = stuff;
    entry->id = n;
    if (auto* label = go->GetComponentInChildren<qx::Text>(true)) label->text = info.empty() ? std::to_string(n) : info;
    if (auto* rt = qx::RectTransform::Of(go)) {
        rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0.5f};
        // Entries run left to right with gaps of 4: at width 40, entries 0, 1 and 2 sit at x 4, 48
        // and 92.
        rt->anchoredPosition = {4.f + static_cast<float>(n) * (rt->sizeDelta.x + 4.f), 0};
    }
    if (auto* button = go->GetComponent<qx::Button>()) {
        qx::Ref<CatalogButton> ref(entry);
        button->onClick.AddListener([this, ref] {
            // The owner is looked up at click time, and a click with no owner or no entry is
            // dropped.
            if (ICatalog* owner = Owner(); owner && ref) owner->ClickButton(ref.get());
        });
    }
    buttons.emplace_back(entry);
    return entry;
}

void CatalogScr::SelectButton(int selected) {
    selectedImage = selected;
    // A panel shown for the first time paints its catalogue before the catalogue has woken: the
    // buttons' own colours are taken before any is painted over.
    if (firstColors.size() < buttonImages.size()) TakeColors();
    for (size_t i = 0; i < buttonImages.size(); ++i) {
        if (!buttonImages[i]) continue;
        const qx::Color own = i < firstColors.size() ? firstColors[i] : qx::Color::white();
        // An index matching no image, such as -1, gives them all their own colours back.
        buttonImages[i]->color = static_cast<int>(i) == selected ? selectColor : own;
    }
}

void CatalogScr::ClickAdd() {
    if (ICatalog* owner = Owner()) owner->ClickAddButton();
}

void CatalogScr::ClickRemove() {
    if (ICatalog* owner = Owner()) owner->ClickRemoveButton();
}
