/*
 * Runs one skin slot, whose picture is stored in PlayerPrefs under SkinPicture::SlotKey(id).
 * Press, release and the passing time go to hold, which answers with an action: Edit opens the
 * skin editor for this slot, Choose passes the slot's key to CustomiseScr. A slot counts as filled
 * once its key exists, and Refresh shows the plus sign or the picture accordingly.
 */
#include "menus/AddSkinBtn.h"

#include "menus/CustomiseScr.h"
#include "menus/HeroSkin.h"
#include "menus/MenuScr.h"
#include "menus/SkinCreate.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/Registry.h"
#include "platform/Time.h"

QX_COMPONENT(AddSkinBtn) {
    r.field("id", &AddSkinBtn::id)
        .field("plus", &AddSkinBtn::plus)
        .field("heroSkin", &AddSkinBtn::heroSkin)
        .field("skinCreate", &AddSkinBtn::skinCreate)
        .method("mDown", &AddSkinBtn::mDown)
        .method("mUp", &AddSkinBtn::mUp)
        .method("CreateSkin", &AddSkinBtn::CreateSkin)
        .method("ChooseSkin", &AddSkinBtn::ChooseSkin);
}

bool AddSkinBtn::Filled() const {
    return qx::PlayerPrefs::HasKey(SkinPicture::SlotKey(id));
}

void AddSkinBtn::OnEnable() {
    Refresh();
}

void AddSkinBtn::Refresh() {
    const bool filled = Filled();
    if (plus) plus->SetActive(!filled);
    if (!heroSkin) return;
    if (filled) heroSkin->Set(qx::PlayerPrefs::GetString(SkinPicture::SlotKey(id), ""));
    else heroSkin->Disable();
}

void AddSkinBtn::Update() {
    // Edit can also come from time passing, so hold is asked each frame. Unscaled time keeps
    // running while the game's time scale is zero.
    if (hold.Update(static_cast<float>(qx::Time::unscaledTime)) == SkinSlotHold::Action::Edit) CreateSkin();
}

void AddSkinBtn::mDown() {
    if (hold.Down(Filled(), static_cast<float>(qx::Time::unscaledTime)) == SkinSlotHold::Action::Edit) CreateSkin();
}

void AddSkinBtn::mUp() {
    if (hold.Up(Filled()) == SkinSlotHold::Action::Choose) ChooseSkin();
}

void AddSkinBtn::CreateSkin() {
    if (MenuScr::instance) MenuScr::instance->OpenWindow(-1);
    if (skinCreate) skinCreate->Open(id);
}

void AddSkinBtn::ChooseSkin() {
    if (CustomiseScr::instance) CustomiseScr::instance->PickSkin(SkinPicture::SlotKey(id));
}
