/*
 * Packs a hero's look, two colours and a pixel skin, into one text, unpacks it again and paints it
 * on a menu figure. GetCode joins the parts; Read splits such a text and checks the colours with
 * ReadColor and the skin with IsSkinText before it builds a Look, so a bad part yields an empty
 * optional and no partial result. Set and SetMyFullSkin both end in TrySetBodyColor and
 * TrySetSkin, one fed by the caller's texts, the other by the stored preferences. LookProps
 * spreads the same look over room properties.
 */
#include "menus/HeroSkinAndBodyColor.h"

#include <cctype>

#include "foundation/MyConst.h"
#include "foundation/MyFunc.h"
#include "gameplay/SkinText.h"
#include "menus/AccessorySaveManager.h"
#include "menus/HeroSkin.h"
#include "menus/MenuHeroColor.h"
#include "multiplayer/RoomProps.h"
#include "platform/Log.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/Registry.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Graphic.h"

QX_COMPONENT(HeroSkinAndBodyColor) {
    r.field("body", &HeroSkinAndBodyColor::body)
        .field("pants", &HeroSkinAndBodyColor::pants)
        .field("autoMe", &HeroSkinAndBodyColor::autoMe)
        .field("heroSkinScr", &HeroSkinAndBodyColor::heroSkinScr);
}

namespace {
std::optional<HeroSkinAndBodyColor::Look> Refuse(std::string_view why, std::string_view code) {
    qx::Log::Warning(
        std::string("Look code refused (").append(why).append("): ").append(SkinText::ForLog(code)));
    return std::nullopt;
}

// The code after a leading decimal version and its "¥"; the code itself when it has none.
std::string_view WithoutVersion(std::string_view code) {
    std::size_t digits = 0;
    while (digits < code.size() && code[digits] >= '0' && code[digits] <= '9')
        ++digits;
    // Digits alone are no version: "0¥fff;000;" loses its "0¥", while "000000;ffffff;" has six
    // digits followed by ";" and comes back whole, so a colour made of digits is not eaten.
    if (digits > 0 && code.substr(digits).starts_with(MyConst::VER_SYMBOL))
        return code.substr(digits + MyConst::VER_SYMBOL.size());
    return code;
}
} // namespace

std::string HeroSkinAndBodyColor::GetCode(qx::Color body, qx::Color pants, std::string_view skin) {
    std::string code = "0";
    code += MyConst::VER_SYMBOL;
    code += MyFunc::ToString(body);
    code += MyConst::DEVIDE_SYMBOL;
    code += MyFunc::ToString(pants);
    code += MyConst::DEVIDE_SYMBOL;
    code += skin;
    // A skin that is not empty already ends in ";", so this one doubles it: "f00;" leaves the code
    // ending in "f00;;". Read takes exactly one off again, so the two must change together.
    code += MyConst::DEVIDE_SYMBOL;
    return code;
}

std::string HeroSkinAndBodyColor::GetCodePP() {
    return GetCode(MyFunc::getColor("body", qx::Color::white()),
                   MyFunc::getColor("pants", qx::Color::black()), GetNowSkin());
}

std::string HeroSkinAndBodyColor::GetNowSkin() {
    return SkinText::OwnSkin();
}

std::optional<qx::Color> HeroSkinAndBodyColor::ReadColor(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    const std::size_t n = text.size();
    // Length and digits are checked before ToColor sees the text. "#fff" is down to three
    // characters here and passes; "" and "#" have none and are refused.
    if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
    // The cast matters because isxdigit is undefined for negative values, which bytes of non-ASCII
    // text can be where char is signed.
    for (char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
    return MyFunc::ToColor(text);
}

bool HeroSkinAndBodyColor::IsSkinText(std::string_view skin) {
    int cells = 0;
    while (!skin.empty()) {
        const std::size_t end = skin.find(';');
        // A cell needs its closing ";", so "fff;" passes and "fff" does not. The count is tested
        // before the colour is read: with 20 * 18 = 360 cells allowed, the 361st ends the check.
        if (end == std::string_view::npos || ++cells > kSkinCells || !ReadColor(skin.substr(0, end)))
            return false;
        skin.remove_prefix(end + 1);
    }
    return true;
}

std::optional<HeroSkinAndBodyColor::Look> HeroSkinAndBodyColor::Read(std::string_view code) {
    if (code.empty()) return Look{};
    if (code.size() > kMaxCode) return Refuse("too long", code);
    // A code that starts with one character and ";" is written by nothing we know: no look.
    if (code.size() >= 2 && code[1] == ';') return Refuse("unknown form", code);
    const std::string_view rest = WithoutVersion(code);
    const std::size_t first = rest.find(';');
    // A missing first ";" is carried on as npos; searching from npos + 1 would wrap to 0 and start
    // over. One test below then covers both separators.
    const std::size_t second = first == std::string_view::npos ? first : rest.find(';', first + 1);
    if (second == std::string_view::npos) return Refuse("missing colours", code);
    const auto body = ReadColor(rest.substr(0, first));
    // In "fff;000;" first is 3 and second is 7, so the pants text starts at 4 and is 7 - 3 - 1 = 3
    // characters long.
    const auto pants = ReadColor(rest.substr(first + 1, second - first - 1));
    if (!body || !pants) return Refuse("colours do not decode", code);
    // The skin ends with its own ";" and the code adds one more.
    std::string_view skin = rest.substr(second + 1);
    // "f00;;" becomes "f00;" and a lone ";" becomes "", the empty skin. A skin that ends in a
    // single ";" is left alone, since cutting it would open its last cell.
    if (skin.ends_with(";;") || skin == ";") skin.remove_suffix(1);
    if (!IsSkinText(skin)) return Refuse("skin does not decode", code);
    return Look{*body, *pants, std::string(skin)};
}

// Only the colours come from the caller; skin and accessories are read from storage. Alpha is not
// sent, and the reader in HeroSkinBodyInGame.cpp sets it to 1.
qx::NetProps HeroSkinAndBodyColor::LookProps(qx::Color body, qx::Color pants) {
    return {
        {RoomProps::BODY_R, body.r},
        {RoomProps::BODY_G, body.g},
        {RoomProps::BODY_B, body.b},
        {RoomProps::PANTS_R, pants.r},
        {RoomProps::PANTS_G, pants.g},
        {RoomProps::PANTS_B, pants.b},
        {RoomProps::SKIN, GetNowSkin()},
        {RoomProps::EQUIPPED_COSMETICS, qx::PlayerPrefs::GetString(AccessorySaveManager::equippedKey, "")},
    };
}

void HeroSkinAndBodyColor::OnEnable() {
    if (autoMe) SetMyFullSkin();
}

void HeroSkinAndBodyColor::Set(std::string_view code) {
    // The object is switched on before the code is read, so a refused code still shows the figure,
    // in the look it had.
    gameObject()->SetActive(true);
    const auto look = Read(code);
    if (!look) return;
    TrySetBodyColor(look->body, look->pants);
    TrySetSkin(look->skin);
}

void HeroSkinAndBodyColor::Set(std::string_view bodyText, std::string_view pantsText, std::string_view skin) {
    const auto b = ReadColor(bodyText);
    const auto p = ReadColor(pantsText);
    if (!b || !p) {
        qx::Log::Warning(std::string("Look colours refused: ").append(SkinText::ForLog(bodyText)).append(", ").append(SkinText::ForLog(pantsText)));
        return;
    }
    TrySetBodyColor(*b, *p);
    TrySetSkin(skin);
}

void HeroSkinAndBodyColor::SetMyFullSkin() {
    TrySetBodyColor(MyFunc::getColor("body", qx::Color::white()), MyFunc::getColor("pants", qx::Color::black()));
    TrySetSkin(GetNowSkin());
}

void HeroSkinAndBodyColor::TrySetBodyColor(qx::Color bodyColor, qx::Color pantsColor) {
    // The first body entry decides for both lists whether images or sprites are tinted; an empty
    // body list or a null first entry means sprites. An object without the chosen component is
    // skipped, so one figure should not mix the two kinds.
    const qx::GameObject* first = body.empty() ? nullptr : body.front().get();
    const bool images = first && first->GetComponent<qx::Image>();
    auto tint = [images](const std::vector<qx::Ref<qx::GameObject>>& list, qx::Color c) {
        for (const auto& go : list) {
            if (!go) continue;
            if (images) {
                if (auto* img = go->GetComponent<qx::Image>()) img->color = c;
            } else if (auto* sr = go->GetComponent<qx::SpriteRenderer>()) {
                sr->color = c;
            }
        }
    };
    tint(body, bodyColor);
    tint(pants, pantsColor);
}

void HeroSkinAndBodyColor::TrySetSkin(std::string_view text) {
    if (!heroSkinScr) return;
    if (auto* skin = heroSkinScr->GetComponent<HeroSkin>()) skin->Set(text);
    if (auto* cells = heroSkinScr->GetComponent<PixelSkinControll>()) cells->SetSkin(text);
}
