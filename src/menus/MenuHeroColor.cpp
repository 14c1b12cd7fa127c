/*
 * Colours menu pictures of the hero, either as body and pants tints from the preferences or as a
 * grid of skin cells. Both components paint themselves on being enabled when autoMe is set;
 * otherwise the caller paints them. The skin grid collects its images once and then reuses them in
 * that order.
 */
#include "menus/MenuHeroColor.h"

#include "foundation/MyFunc.h"
#include "gameplay/SkinText.h"
#include "menus/HeroSkin.h"
#include "menus/HeroSkinAndBodyColor.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/ui/Graphic.h"

QX_COMPONENT(MenuHeroColor) {
    r.field("body", &MenuHeroColor::body).field("pants", &MenuHeroColor::pants).field("autoMe", &MenuHeroColor::autoMe);
}

QX_COMPONENT(PixelSkinControll) {
    r.field("autoMe", &PixelSkinControll::autoMe);
}

namespace {
void Tint(const std::vector<qx::Ref<qx::GameObject>>& list, qx::Color c) {
    for (const auto& go : list)
        if (go)
            if (auto* img = go->GetComponent<qx::Image>()) img->color = c;
}
} // namespace

void MenuHeroColor::OnEnable() {
    if (autoMe) Paint();
}

void MenuHeroColor::Paint() {
    Tint(body, MyFunc::getColor("body", qx::Color::white()));
    Tint(pants, MyFunc::getColor("pants", qx::Color::black()));
}

void PixelSkinControll::Awake() {
    Init();
}

void PixelSkinControll::OnEnable() {
    if (autoMe) SetSkin(HeroSkinAndBodyColor::GetNowSkin());
}

void PixelSkinControll::Init() {
    // Runs once an image has been found, so Awake and SetSkin can both call it without adding
    // cells twice.
    if (!imgs.empty()) return;
    qx::Transform* t = transform();
    // Children without an image are passed over, so cell numbers count images, not children.
    for (int i = 0; i < t->childCount(); ++i)
        if (auto* img = t->GetChild(i)->gameObject()->GetComponent<qx::Image>()) imgs.emplace_back(img);
}

void PixelSkinControll::SetSkin(std::string_view text) {
    Init();
    if (text.empty()) {
        for (const auto& img : imgs)
            if (img) img->color = qx::Color::clear();
        return;
    }
    // The whole text is checked before the first cell changes, so a bad one cannot leave a
    // half-painted grid. The unchecked dereference of ReadColor below rests on this test.
    if (!HeroSkinAndBodyColor::IsSkinText(text)) {
        qx::Log::Warning(std::string("Skin refused, the cells stay as they were: ").append(SkinText::ForLog(text)));
        return;
    }
    std::size_t k = 0;
    // With two items and three cells, the first two are painted and the third keeps its colour;
    // items beyond the last cell are ignored.
    while (!text.empty() && k < imgs.size()) {
        const std::size_t end = text.find(';');
        if (imgs[k]) imgs[k]->color = *HeroSkinAndBodyColor::ReadColor(text.substr(0, end));
        text.remove_prefix(end + 1);
        ++k;
    }
}
