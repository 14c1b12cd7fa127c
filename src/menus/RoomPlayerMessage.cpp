/*
 * Fills one chat entry and rebuilds its figure from the sender's colours and skin text.
 * AssignMessage drives the rest; parts that are not set are skipped. DecodeSkin checks the text,
 * puts its colours in drawing order and paints them on a new texture, which replaces the picture
 * only at the very end.
 */
#include "menus/RoomPlayerMessage.h"

#include <algorithm>

#include "foundation/MyFunc.h"
#include "menus/MenuScr.h"
#include "menus/SkinPicture.h"
#include "platform/Clipboard.h"
#include "platform/Registry.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

QX_COMPONENT(RoomPlayerMessage) {
    r.field("nick", &RoomPlayerMessage::nick)
        .field("content", &RoomPlayerMessage::content)
        .field("bodyS", &RoomPlayerMessage::bodyS)
        .field("legsS", &RoomPlayerMessage::legsS)
        .field("skinS", &RoomPlayerMessage::skinS)
        .method("CopyContent", &RoomPlayerMessage::CopyContent);
}

void RoomPlayerMessage::AssignMessage(const std::string& skin, qx::Color primary, qx::Color secondary,
                                      const std::string& nickname, const std::string& message) {
    if (nick) nick->text = nickname;
    if (content) content->text = message;
    SetPrimaryColor(primary);
    SetSecondaryColor(secondary);
    // The result is ignored on purpose: a skin that fails to decode leaves the entry with the
    // picture it already has.
    DecodeSkin(skin);
}

void RoomPlayerMessage::SetPrimaryColor(qx::Color c) {
    if (bodyS) bodyS->color = c;
}

void RoomPlayerMessage::SetSecondaryColor(qx::Color c) {
    if (legsS) legsS->color = c;
}

bool RoomPlayerMessage::DecodeSkin(const std::string& skin) {
    if (skin.empty() || !skinS) return false;
    // Only a whole pixel skin is drawn: a text that is no skin leaves the picture as it was.
    SkinPicture check;
    // The length is tested first, so a text over the limit is never parsed. The parsed picture
    // serves only as a check.
    if (skin.size() > MAX_SKIN_TEXT || !check.LoadSkin(skin)) return false;
    std::vector<qx::Color> colours = MyFunc::ToImgMas(skin);
    // Reversing everything and then each row flips the picture top to bottom but keeps the
    // columns. With 360 colours in 18 rows, pixel 0 first gets colour 359, and after its row is
    // reversed it holds colour 340, the start of the last row.
    std::reverse(colours.begin(), colours.end());
    // Since the order is already reversed, the cut drops colours from the beginning of the skin
    // text.
    if (colours.size() > MAX_SKIN_COLOURS) colours.resize(MAX_SKIN_COLOURS);
    // Rows of 20 reversed in place: the picture comes out upright.
    for (size_t row = 0; row * ROW < colours.size(); ++row) {
        auto first = colours.begin() + static_cast<std::ptrdiff_t>(row * ROW);
        auto last = colours.begin() + static_cast<std::ptrdiff_t>(std::min(colours.size(), (row + 1) * ROW));
        std::reverse(first, last);
    }
    if (colours.empty()) return false;
    const std::shared_ptr<qx::Sprite>& old = skinS->sprite;
    const int w = old && old->texture ? old->texture->width() : ROW;
    const int h = old && old->texture ? old->texture->height() : 18;
    // Painting on the old texture would change every sprite that draws from it. Keeping its size
    // means the old sprite's rect still fits.
    auto texture = qx::Texture2D::Create(w, h);
    texture->filterMode = qx::FilterMode::Point;
    for (size_t i = 0; i < colours.size() && i < static_cast<size_t>(w * h); ++i)
        texture->SetPixel(static_cast<int>(i % w), static_cast<int>(i / w), colours[i]);
    // These values are read before the assignment below because old is a reference to the sprite
    // field, not a copy.
    const qx::Rect rect = old ? old->rect : qx::Rect{0, 0, static_cast<float>(w), static_cast<float>(h)};
    skinS->sprite = qx::Sprite::Create(texture, rect, {0.5f, 0.5f}, old ? old->pixelsPerUnit : 100.f);
    return true;
}

void RoomPlayerMessage::CopyContent() {
    qx::Clipboard::SetText(GetText());
    MenuScr::SimpleMsg("Copied!");
}

std::string RoomPlayerMessage::GetNick() const {
    return nick ? nick->text : std::string();
}

std::string RoomPlayerMessage::GetText() const {
    return content ? content->text : std::string();
}
