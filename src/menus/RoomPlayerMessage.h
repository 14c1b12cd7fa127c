#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace qx {
class Image;
class Text;
} // namespace qx

// One entry of the room chat: the sender's name and line beside a small figure in his body and
// trousers colours and pixel skin.
class RoomPlayerMessage : public qx::Component {
public:
    // The picture keeps at most this many colours of a skin text.
    static constexpr size_t MAX_SKIN_COLOURS = 365;
    static constexpr int ROW = 20;
    static constexpr size_t MAX_SKIN_TEXT = 8192;

    qx::Ref<qx::Text> nick, content;
    qx::Ref<qx::Image> bodyS, legsS, skinS;

    void AssignMessage(const std::string& skin, qx::Color primary, qx::Color secondary, const std::string& nickname,
                       const std::string& message);
    void SetPrimaryColor(qx::Color c);
    void SetSecondaryColor(qx::Color c);
    // False, and the picture as it was, for a skin text that gives no colours.
    bool DecodeSkin(const std::string& skin);
    // The entry's line goes to the clipboard ("Copied!").
    void CopyContent();
    std::string GetNick() const;
    std::string GetText() const;
};
