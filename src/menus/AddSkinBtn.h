#pragma once
#include "menus/SkinPicture.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class GameObject;
} // namespace qx
class HeroSkin;
class SkinCreate;

// One skin slot of the customisation window: a tap on a filled slot wears its skin, holding it opens
// the editor on it, and a tap on an empty slot opens the editor at once.
class AddSkinBtn : public qx::Component {
public:
    int id = 0;
    qx::Ref<qx::GameObject> plus;
    qx::Ref<HeroSkin> heroSkin;
    qx::Ref<SkinCreate> skinCreate;

    void OnEnable() override;
    void Update() override;
    void mDown();
    void mUp();
    void CreateSkin();
    void ChooseSkin();
    // Shows the slot's picture, or the plus mark on an empty slot.
    void Refresh();
    bool Filled() const;

private:
    SkinSlotHold hold;
};
