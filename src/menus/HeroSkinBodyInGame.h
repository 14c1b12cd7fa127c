#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace qx {
class GameObject;
class NetService;
class SpriteRenderer;
} // namespace qx

// The hero's look in play: its body, trousers and eye sprites and the two colours. The local hero
// takes the colours from the preferences, another player's hero from that player's properties.
class HeroSkinBodyInGame : public qx::Component {
public:
    std::vector<qx::Ref<qx::SpriteRenderer>> bodySprites;
    std::vector<qx::Ref<qx::SpriteRenderer>> pantsSprites;
    std::vector<qx::Ref<qx::SpriteRenderer>> eyeSprites;
    // The pixel skin: the objects shown while one is worn and the sprites it is painted on.
    std::vector<qx::Ref<qx::GameObject>> skinObjects;
    std::vector<qx::Ref<qx::SpriteRenderer>> skinSprites;
    qx::Color bodyColor = qx::Color::white();
    qx::Color pantsColor = qx::Color::black();

    // owner: the room player whose look this is; kNoActor paints the local preferences. The hero's
    // accessories are put on after its colours.
    void InitAndPaint(int owner);
    void SetBodyColor(qx::Color c);
    // The eyes share the trousers' colour.
    void SetPantsColor(qx::Color c);
    void SetEyeColor(qx::Color c);
    // A plain pixel list; a text of 10 characters or fewer takes the skin off.
    void SetSkin(const std::string& skin);
    void AddToLayers(int offset);

private:
    void Paint(qx::NetService& net, int owner);
};
