#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Events.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/net/NetCallbacks.h"
#include "platform/net/NetTypes.h"
#include "platform/net/NetValue.h"

namespace qx {
class Image;
class NetService;
} // namespace qx
class ColorPickerScr;
class SimpleVisualHero;
class UIHeroCamera;

// The customisation window: the player's figure, the body and trousers colours, the skin slots and
// the accessories it wears. Choices go to the preferences at once, to the room as player properties
// with setCusProp and to the account with save.
class CustomiseScr : public qx::Component, public qx::NetCallbacks {
public:
    static inline qx::Ref<CustomiseScr> instance;

    qx::Ref<SimpleVisualHero> hero;
    qx::Ref<UIHeroCamera> heroCamera;
    // Shows the figure's picture.
    qx::Ref<qx::Image> heroImage;
    qx::Ref<qx::Image> clrBody, clrPants;
    qx::Ref<ColorPickerScr> cpBody, cpPants;
    qx::NetProps playerHT;
    qx::Event<qx::Color, qx::Color> onColorsChange;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void setCusProp();
    void save();
    void changeBodyColor(qx::Color clr);
    void changePantsColor(qx::Color clr);
    void UpdateBodySaves();
    void PickSkin(std::string skinName_f);
    void ClearSkin();
    void UpdateSkin();
    void SaveCosmetics();
    void AddSkinDown() {}
    void AddSkinUp() {}
    // A fresh picture of the figure.
    void Redraw();

    void OnJoinedLobby() override { setCusProp(); }

private:
    void Dress();
    // Stored, told to the shop's figures and drawn.
    void ColoursChanged();
    qx::NetService& Net() const;
    qx::NetSubscription sub;
};
