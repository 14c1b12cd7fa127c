/*
 * Colours a menu hero figure and switches its parts on and off. Each colour setter keeps its
 * colour, tints its own sprites and hands both kept colours to the accessories, so those receive a
 * full pair whichever one changed. A full look code goes through the same setters as single
 * changes.
 */
#include "menus/SimpleVisualHero.h"

#include "menus/CosmeticsManager.h"
#include "menus/HeroSkin.h"
#include "menus/HeroSkinAndBodyColor.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/render/SpriteRenderer.h"

QX_COMPONENT(SimpleVisualHero) {
    r.field("bodySprites", &SimpleVisualHero::bodySprites)
        .field("pantsSprites", &SimpleVisualHero::pantsSprites)
        .field("skin", &SimpleVisualHero::skin)
        .field("cosmetics", &SimpleVisualHero::cosmetics)
        .field("grave", &SimpleVisualHero::grave)
        .field("hook", &SimpleVisualHero::hook)
        .field("visualsObj", &SimpleVisualHero::visualsObj);
}

namespace {
void Tint(const std::vector<qx::Ref<qx::SpriteRenderer>>& list, qx::Color c) {
    for (const auto& sr : list)
        if (sr) sr->color = c;
}
} // namespace

void SimpleVisualHero::SetBodyColor(qx::Color c) {
    bodyColor = c;
    Tint(bodySprites, c);
    if (cosmetics) cosmetics->UpdatePlayerColors(bodyColor, pantsColor);
}

void SimpleVisualHero::SetPantsColor(qx::Color c) {
    pantsColor = c;
    Tint(pantsSprites, c);
    if (cosmetics) cosmetics->UpdatePlayerColors(bodyColor, pantsColor);
}

void SimpleVisualHero::SetSkin(std::string_view text) {
    if (skin) skin->Set(text);
}

void SimpleVisualHero::SetFull(std::string_view code) {
    // The whole code is decoded before a setter runs, so a bad one cannot leave the figure half
    // changed.
    const auto look = HeroSkinAndBodyColor::Read(code);
    if (!look) return;
    // The accessories are updated twice here, first with the new body and old trousers colour,
    // then with both new ones.
    SetBodyColor(look->body);
    SetPantsColor(look->pants);
    SetSkin(look->skin);
}

void SimpleVisualHero::SetVisuals(bool on) {
    if (visualsObj) visualsObj->SetActive(on);
}

void SimpleVisualHero::SetGrave(bool on) {
    if (grave) grave->SetActive(on);
}

void SimpleVisualHero::SetHook(bool on) {
    if (hook) hook->SetActive(on);
}
