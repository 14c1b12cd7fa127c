#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/net/NetValue.h"

namespace qx {
class GameObject;
} // namespace qx

// The hero's look as texts: the full look code sent with the account, the current skin, and the
// table of player properties a room sees. Codes come from peers, files and the web service, so a
// reader either gives a whole look or refuses with one log line; nothing is half applied.
// As a component it paints a look on a menu figure made of images or sprites.
class HeroSkinAndBodyColor : public qx::Component {
public:
    std::vector<qx::Ref<qx::GameObject>> body, pants;
    bool autoMe = false;
    // The object whose HeroSkin or cell grid shows the skin.
    qx::Ref<qx::GameObject> heroSkinScr;

    void OnEnable() override;
    // A full look code; "" paints the default look, a damaged code leaves the figure as it was.
    void Set(std::string_view code);
    void Set(std::string_view bodyText, std::string_view pantsText, std::string_view skin);
    // The local player's stored look.
    void SetMyFullSkin();
    void TrySetBodyColor(qx::Color bodyColor, qx::Color pantsColor);
    void TrySetSkin(std::string_view text);

    struct Look {
        qx::Color body = qx::Color::white();
        qx::Color pants = qx::Color::black();
        std::string skin; // the plain pixel list, "" for none
        bool operator==(const Look&) const = default;
    };

    static constexpr int kSkinCells = 20 * 18;
    // A look code holds two colours and one skin; anything longer than this is refused unread.
    static constexpr std::size_t kMaxCode = 4096;

    // "0¥" + body + ";" + trousers + ";" + skin + ";".
    static std::string GetCode(qx::Color body, qx::Color pants, std::string_view skin);
    // The code of the stored look: "body" (white), "pants" (black) and the current skin.
    static std::string GetCodePP();
    // The skin stored under the slot "nowSkin" names; "" when none is chosen or the slot is empty.
    static std::string GetNowSkin();

    // Reads a full look code, with or without its version; "" gives the default look. None (logged
    // once) for a code that is too long, lacks a colour, or whose colours or skin do not decode.
    static std::optional<Look> Read(std::string_view code);
    // A colour text ("#" optional, 3, 4, 6 or 8 hex digits) read without a log line; none otherwise.
    static std::optional<qx::Color> ReadColor(std::string_view text);
    // "" or at most kSkinCells colour texts, each ended by ";".
    static bool IsSkinText(std::string_view skin);

    // The local player's look as room properties: the six colour channels of body and pants, the
    // current skin in plain text and the stored equipped accessories unchanged.
    static qx::NetProps LookProps(qx::Color body, qx::Color pants);
};
