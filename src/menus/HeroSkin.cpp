/*
 * Paints a skin text onto a set of objects. Set is the way in: it has Init sort the objects'
 * sprite renderers or images into one list, checks the text, then hides the objects or shows and
 * paints them. Init does its work once, so objects added to skin later are not picked up.
 */
#include "menus/HeroSkin.h"

#include "gameplay/SkinText.h"
#include "menus/HeroSkinAndBodyColor.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Graphic.h"

QX_COMPONENT(HeroSkin) {
    r.field("skin", &HeroSkin::skin);
}

bool HeroSkin::Paintable(std::string_view text) {
    return text.size() <= kNoSkin || HeroSkinAndBodyColor::IsSkinText(text);
}

void HeroSkin::Init() {
    if (isInit) return;
    isInit = true;
    srs.clear();
    imgs.clear();
    const qx::GameObject* first = skin.empty() ? nullptr : skin.front().get();
    // The first object decides the kind for the whole set; objects lacking that component are left
    // out of the list.
    isSR = !first || first->GetComponent<qx::SpriteRenderer>();
    for (const auto& go : skin) {
        if (!go) continue;
        if (isSR) {
            if (auto* sr = go->GetComponent<qx::SpriteRenderer>()) srs.emplace_back(sr);
        } else if (auto* img = go->GetComponent<qx::Image>()) {
            imgs.emplace_back(img);
        }
    }
}

bool HeroSkin::Set(std::string_view text) {
    Init();
    // Checked before anything is touched, so a refused text leaves the old look whole.
    if (!Paintable(text)) {
        qx::Log::Warning(std::string("Skin refused, the look stays as it was: ").append(SkinText::ForLog(text)));
        return false;
    }
    if (text.size() <= kNoSkin) {
        Disable();
        return true;
    }
    for (const auto& go : skin)
        if (go) go->SetActive(true);
    if (isSR) {
        for (const auto& sr : srs)
            if (sr) Paint(text, *sr);
    } else {
        for (const auto& img : imgs)
            if (img) Paint(text, *img);
    }
    return true;
}

void HeroSkin::Disable() {
    for (const auto& go : skin)
        if (go) go->SetActive(false);
}

bool HeroSkin::Paint(std::string_view text, qx::SpriteRenderer& sr) {
    return SkinText::Paint(sr, text);
}

bool HeroSkin::Paint(std::string_view text, qx::Image& img) {
    // Built from the image's current sprite; a null result leaves that sprite in place.
    std::shared_ptr<qx::Sprite> painted = SkinText::Painted(img.sprite, text);
    if (!painted) return false;
    img.sprite = std::move(painted);
    return true;
}

// Adds to the present order, so repeated calls add up.
void HeroSkin::AddToLayer(int add) {
    Init();
    for (const auto& sr : srs)
        if (sr) sr->sortingOrder += add;
}
