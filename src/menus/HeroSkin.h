#pragma once
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class GameObject;
class Image;
class SpriteRenderer;
} // namespace qx

// The pixel skin painter every look shares: its skin objects carry either sprite renderers (heroes,
// preview figures) or interface images (slot icons). A painted picture has the skin's first row on
// top, the way the editor shows it.
class HeroSkin : public qx::Component {
public:
    std::vector<qx::Ref<qx::GameObject>> skin;
    std::vector<qx::Ref<qx::SpriteRenderer>> srs;
    std::vector<qx::Ref<qx::Image>> imgs;
    bool isSR = true;
    bool isInit = false;

    // Ten characters hold no whole colour: such a text is no skin.
    static constexpr std::size_t kNoSkin = 10;

    // Paints a plain pixel list on every skin object, or hides them for "" and short texts. A text
    // that is no pixel list (a damaged preference or a peer's) changes nothing and logs once; false
    // then.
    bool Set(std::string_view text);
    void Disable();
    // One target: a fresh point-filtered picture the size of its current one; false for no colours.
    static bool Paint(std::string_view text, qx::SpriteRenderer& sr);
    static bool Paint(std::string_view text, qx::Image& img);
    void AddToLayer(int add);
    void Init();

    // Whether a text longer than kNoSkin is a pixel list a painter takes.
    static bool Paintable(std::string_view text);
};
