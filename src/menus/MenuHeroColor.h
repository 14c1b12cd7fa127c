#pragma once
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class GameObject;
class Image;
} // namespace qx

// A small menu icon of the hero in the player's stored colours.
class MenuHeroColor : public qx::Component {
public:
    std::vector<qx::Ref<qx::GameObject>> body, pants;
    bool autoMe = true;

    void OnEnable() override;
    // "body" (white) and "pants" (black) from the preferences.
    void Paint();
};

// A skin shown as a grid of interface cells, one image per child in child order, the first child
// the top-left cell.
class PixelSkinControll : public qx::Component {
public:
    std::vector<qx::Ref<qx::Image>> imgs;
    bool autoMe = false;

    void Awake() override;
    void OnEnable() override;
    void Init();
    // "" clears every cell; otherwise cell k takes item k while both last, later cells keep their
    // colour. A text that is no pixel list changes nothing (logged).
    void SetSkin(std::string_view text);
};
