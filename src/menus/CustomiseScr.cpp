/*
 * Dresses the menu figure from the stored colours and skin, then carries each later choice
 * onwards. The figure itself holds the current colours: the change methods write to it, and the
 * preferences, the player properties and the colour event are then filled by reading it back. For
 * that reason Start dresses the figure before it publishes anything. Pictures are made on request,
 * so a change to the look ends with Redraw.
 */
#include "menus/CustomiseScr.h"

#include "foundation/MyFunc.h"
#include "menus/AccessorySaveManager.h"
#include "menus/ColorPickerScr.h"
#include "menus/CosmeticsManager.h"
#include "menus/HeroSkinAndBodyColor.h"
#include "menus/SimpleVisualHero.h"
#include "menus/UIHeroCamera.h"
#include "online/DBManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/Registry.h"
#include "platform/net/NetModule.h"
#include "platform/net/NetService.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Graphic.h"

QX_COMPONENT(CustomiseScr) {
    r.field("hero", &CustomiseScr::hero)
        .field("heroCamera", &CustomiseScr::heroCamera)
        .field("heroImage", &CustomiseScr::heroImage)
        .field("clrBody", &CustomiseScr::clrBody)
        .field("clrPants", &CustomiseScr::clrPants)
        .field("cpBody", &CustomiseScr::cpBody)
        .field("cpPants", &CustomiseScr::cpPants)
        .method("setCusProp", &CustomiseScr::setCusProp)
        .method("save", &CustomiseScr::save)
        .method("changeBodyColor", &CustomiseScr::changeBodyColor)
        .method("changePantsColor", &CustomiseScr::changePantsColor)
        .method("PickSkin", &CustomiseScr::PickSkin)
        .method("ClearSkin", &CustomiseScr::ClearSkin)
        .method("UpdateSkin", &CustomiseScr::UpdateSkin)
        .method("AddSkinDown", &CustomiseScr::AddSkinDown)
        .method("AddSkinUp", &CustomiseScr::AddSkinUp);
}

qx::NetService& CustomiseScr::Net() const {
    return qx::NetModule::Of(*gameObject()->engine());
}

void CustomiseScr::Awake() {
    instance = this;
    // Network callbacks such as OnJoinedLobby reach this object through the subscription, which
    // sub holds until OnDestroy resets it.
    sub = Net().Subscribe(*this);
}

// The figure is another object of the scene: it is dressed once every object is made.
void CustomiseScr::Dress() {
    if (!hero) return;
    if (CosmeticsManager* cm = hero->Cosmetics()) cm->PlayerInit();
    qx::Color body = MyFunc::getColor("body", qx::Color::white());
    qx::Color pants = MyFunc::getColor("pants", qx::Color::black());
    // The stored alpha is overridden, so a colour saved as half transparent still gives a solid
    // figure.
    body.a = pants.a = 1;
    hero->SetBodyColor(body);
    hero->SetPantsColor(pants);
    if (cpBody) cpBody->SetColor(body);
    if (cpPants) cpPants->SetColor(pants);
    if (clrBody) clrBody->color = body;
    if (clrPants) clrPants->color = pants;
    if (CosmeticsManager* cm = hero->Cosmetics()) cm->UpdatePlayerColors(body, pants);
    // The sprite covers the whole camera texture: one of 256 x 512 gives the rectangle 0, 0, 256,
    // 512.
    if (heroCamera && heroImage && heroCamera->rt)
        heroImage->sprite = qx::Sprite::Create(heroCamera->rt, {0, 0, static_cast<float>(heroCamera->rt->width()),
                                                                static_cast<float>(heroCamera->rt->height())},
                                               {0.5f, 0.5f}, 100.f);
    UpdateSkin();
}

void CustomiseScr::Start() {
    Dress();
    setCusProp();
    Redraw();
}

void CustomiseScr::OnDestroy() {
    sub.Reset();
}

void CustomiseScr::Redraw() {
    if (heroCamera) heroCamera->UpdateTexture();
}

void CustomiseScr::setCusProp() {
    qx::NetService& net = Net();
    // While leaving, or without a figure, playerHT keeps its last value. Offline it is rebuilt but
    // not sent; OnJoinedLobby calls this again, so a look chosen before connecting still goes out.
    if (net.State() == qx::NetState::Leaving || !hero) return;
    playerHT = HeroSkinAndBodyColor::LookProps(hero->BodyColor(), hero->PantsColor());
    if (net.IsConnected()) net.SetPlayerProperties(playerHT);
}

void CustomiseScr::save() {
    setCusProp();
    if (DBManager::instance) DBManager::instance->Post_UpdateSkin(HeroSkinAndBodyColor::GetCodePP());
}

void CustomiseScr::changeBodyColor(qx::Color clr) {
    if (!hero) return;
    hero->SetBodyColor(clr);
    if (clrBody) clrBody->color = clr;
    ColoursChanged();
}

void CustomiseScr::changePantsColor(qx::Color clr) {
    if (!hero) return;
    hero->SetPantsColor(clr);
    if (clrPants) clrPants->color = clr;
    ColoursChanged();
}

// Runs after the figure has its new colour. hero is used here without a test, so a caller has to
// check it first, as both colour methods do. Both colours are stored and announced even if one
// changed.
void CustomiseScr::ColoursChanged() {
    UpdateBodySaves();
    onColorsChange.Invoke(hero->BodyColor(), hero->PantsColor());
    Redraw();
}

void CustomiseScr::UpdateBodySaves() {
    if (!hero) return;
    MyFunc::saveColor("body", hero->BodyColor());
    MyFunc::saveColor("pants", hero->PantsColor());
}

void CustomiseScr::PickSkin(std::string skinName_f) {
    // nowSkin holds a slot's name, and that name is itself the key of the skin: picking "skin3"
    // stores "skin3" and dresses the figure with the text kept under "skin3", or with an empty
    // text if that slot has none.
    qx::PlayerPrefs::SetString("nowSkin", skinName_f);
    if (hero) hero->SetSkin(qx::PlayerPrefs::GetString(skinName_f, ""));
    Redraw();
}

void CustomiseScr::ClearSkin() {
    qx::PlayerPrefs::SetString("nowSkin", "");
    if (hero) hero->SetSkin("");
    Redraw();
}

void CustomiseScr::UpdateSkin() {
    // With no slot picked the figure keeps what it wears; taking a skin off is done by ClearSkin.
    if (qx::PlayerPrefs::GetString("nowSkin", "").empty() || !hero) return;
    hero->SetSkin(HeroSkinAndBodyColor::GetNowSkin());
    Redraw();
}

void CustomiseScr::SaveCosmetics() {
    if (!hero || !hero->Cosmetics()) return;
    AccessorySaveManager::SetEquipped(hero->Cosmetics()->EquippedCosmetics(), true);
    Redraw();
}
