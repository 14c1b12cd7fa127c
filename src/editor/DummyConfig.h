#pragma once
#include "foundation/IRefresh.h"
#include "gameplay/SkinText.h"
#include "platform/Component.h"
#include "platform/Ref.h"

#include <optional>
#include <string>
#include <string_view>

class ConParam;
namespace qx {
class SpriteRenderer;
}

// The editor look of the display figure: its colours, facing and pixel skin, drawn from the values
// its block will show in play (0 primary colour, 1 secondary, 2 facing, 3 skin). An expression
// "PRIMARY" or "SECONDARY" shows the player's own colours instead.
class DummyConfig : public qx::Component, public IRefresh {
public:
    static inline const std::string qxSkin1{SkinText::kPrefix};
    static inline const std::string selfString{SkinText::kSelf};

    qx::Ref<qx::SpriteRenderer> head, legs, skin;
    qx::Ref<ConParam> cpar;
    std::optional<std::string> lastSkin;

    void Awake() override;
    void Check() override {}
    void Refresh() override;

    // Draws a skin text onto `skin`; a text that cannot be drawn leaves the skin as it was.
    static void DecodeSkin(std::string_view str, qx::SpriteRenderer* skin, bool isSelf);
};
