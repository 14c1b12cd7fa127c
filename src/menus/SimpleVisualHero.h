#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace qx {
class GameObject;
class SpriteRenderer;
} // namespace qx
class CosmeticsManager;
class HeroSkin;

// A preview figure of a hero in the menus: body and trousers colours, a pixel skin and accessories,
// and the grave or hook picture shown instead of the body for those accessories.
class SimpleVisualHero : public qx::Component {
public:
    std::vector<qx::Ref<qx::SpriteRenderer>> bodySprites;
    std::vector<qx::Ref<qx::SpriteRenderer>> pantsSprites;
    qx::Ref<HeroSkin> skin;
    qx::Ref<CosmeticsManager> cosmetics;
    qx::Ref<qx::GameObject> grave, hook, visualsObj;

    CosmeticsManager* Cosmetics() const { return cosmetics.get(); }
    qx::Color BodyColor() const { return bodyColor; }
    qx::Color PantsColor() const { return pantsColor; }

    void SetBodyColor(qx::Color c);
    void SetPantsColor(qx::Color c);
    void SetSkin(std::string_view text);
    // A full look code; one that does not decode leaves the figure as it was (logged).
    void SetFull(std::string_view code);
    void SetVisuals(bool on);
    void SetGrave(bool on);
    void SetHook(bool on);

private:
    qx::Color bodyColor = qx::Color::white();
    qx::Color pantsColor = qx::Color::black();
};
