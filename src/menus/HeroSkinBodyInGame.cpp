/*
 * Dresses a hero in play from the stored preferences or from a player's room properties.
 * InitAndPaint starts it, Paint chooses the source by the owner number, and the setters push
 * colours and skin into the sprite lists. bodyColor and pantsColor remember the last colours set,
 * so properties that lack a colour can fall back on them. LookFault examines the properties before
 * the first setter runs, which keeps a damaged look from being painted in part.
 */
#include "menus/HeroSkinBodyInGame.h"

#include "foundation/MyConst.h"
#include "foundation/MyFunc.h"
#include "gameplay/GameScr.h"
#include "gameplay/SkinText.h"
#include "menus/CosmeticsManager.h"
#include "menus/HeroSkin.h"
#include "menus/HeroSkinAndBodyColor.h"
#include "multiplayer/RoomProps.h"
#include "platform/Log.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/net/NetModule.h"
#include "platform/net/NetService.h"
#include "platform/render/SpriteRenderer.h"

QX_COMPONENT(HeroSkinBodyInGame) {
    r.field("bodySprites", &HeroSkinBodyInGame::bodySprites)
        .field("pantsSprites", &HeroSkinBodyInGame::pantsSprites)
        .field("eyeSprites", &HeroSkinBodyInGame::eyeSprites)
        .field("skinObjects", &HeroSkinBodyInGame::skinObjects)
        .field("skinSprites", &HeroSkinBodyInGame::skinSprites);
}

namespace {
void Tint(const std::vector<qx::Ref<qx::SpriteRenderer>>& list, qx::Color c) {
    for (const auto& sr : list)
        if (sr) sr->color = c;
}

bool IsChannel(const qx::NetValue& v) {
    if (!v.is(qx::NetValue::Kind::Float) && !v.is(qx::NetValue::Kind::Int)) return false;
    const float f = v.asFloat(-1.f);
    // Both ends pass, 1.5 and -0.1 do not, and NaN fails the comparison as well.
    return f >= 0.f && f <= 1.f;
}

// A peer's look is taken whole or not at all: colour channels are numbers 0..1 and the skin a
// pixel list. The fault named, or empty for a sound look.
std::string LookFault(const qx::NetProps& props) {
    for (const std::string& key : {RoomProps::BODY_R, RoomProps::BODY_G, RoomProps::BODY_B, RoomProps::PANTS_R,
                                   RoomProps::PANTS_G, RoomProps::PANTS_B}) {
        auto it = props.find(key);
        // An absent channel is no fault, because FromProps has a fallback for it; only a value
        // that is present can condemn the look.
        if (it != props.end() && !IsChannel(it->second)) return key;
    }
    auto skin = props.find(RoomProps::SKIN);
    if (skin != props.end() &&
        (!skin->second.is(qx::NetValue::Kind::String) || !HeroSkin::Paintable(skin->second.asString())))
        return RoomProps::SKIN;
    return {};
}

// A colour from three channel properties; a missing red channel keeps the colour as it is.
qx::Color FromProps(const qx::NetProps& props, const std::string& r, const std::string& g, const std::string& b,
                    qx::Color c) {
    // Red decides whether a colour was sent at all. With red present but green or blue absent,
    // those keep the value from c: red 1 over (0.2, 0.3, 0.4) gives (1, 0.3, 0.4), with alpha set
    // to 1.
    if (!props.contains(r)) return c;
    auto read = [&](const std::string& key, float& v) {
        auto it = props.find(key);
        if (it != props.end()) v = it->second.asFloat(v);
    };
    read(r, c.r);
    read(g, c.g);
    read(b, c.b);
    c.a = 1;
    return c;
}
} // namespace

void HeroSkinBodyInGame::InitAndPaint(int owner) {
    qx::NetService& net = qx::NetModule::Of(*gameObject()->engine());
    // The player's own hero in a room is not remote, so its accessories are requested with
    // kNoActor, yet Paint still takes its colours and skin from the room properties.
    const bool remote = net.InRoom() && owner != qx::kNoActor && owner != net.LocalPlayer().actor;
    Paint(net, owner);
    if (auto* cosmetics = GetComponent<CosmeticsManager>()) cosmetics->PlayerInit(remote ? owner : qx::kNoActor);
}

void HeroSkinBodyInGame::Paint(qx::NetService& net, int owner) {
    // Story maps leave colours and skin untouched; InitAndPaint still goes on to the accessories.
    if (GameScr::gameType == MyConst::MAP_TYPE_STORY) return;
    if (!net.InRoom() || owner == qx::kNoActor) {
        SetBodyColor(MyFunc::getColor("body", qx::Color::white()));
        SetPantsColor(MyFunc::getColor("pants", qx::Color::black()));
        SetSkin(HeroSkinAndBodyColor::GetNowSkin());
        return;
    }
    const qx::NetPlayer* p = net.FindPlayer(owner);
    if (!p) return;
    if (const std::string fault = LookFault(p->props); !fault.empty()) {
        qx::Log::Warning(std::string("A player's look is damaged (").append(fault).append("): the hero keeps its look"));
        return;
    }
    SetBodyColor(FromProps(p->props, RoomProps::BODY_R, RoomProps::BODY_G, RoomProps::BODY_B, bodyColor));
    SetPantsColor(FromProps(p->props, RoomProps::PANTS_R, RoomProps::PANTS_G, RoomProps::PANTS_B, pantsColor));
    // A missing skin property keeps the skin now worn, while an empty text takes it off.
    if (auto skin = p->props.find(RoomProps::SKIN); skin != p->props.end()) SetSkin(skin->second.asString());
}

void HeroSkinBodyInGame::SetBodyColor(qx::Color c) {
    bodyColor = c;
    Tint(bodySprites, c);
}

void HeroSkinBodyInGame::SetPantsColor(qx::Color c) {
    pantsColor = c;
    Tint(pantsSprites, c);
    // This overwrites an eye colour set earlier, so a separate one has to be set after the pants.
    Tint(eyeSprites, c);
}

void HeroSkinBodyInGame::SetEyeColor(qx::Color c) {
    Tint(eyeSprites, c);
}

void HeroSkinBodyInGame::SetSkin(const std::string& skin) {
    bool on = skin.size() > HeroSkin::kNoSkin;
    // A longer text with no colour in it (one that never decoded) is no skin either.
    if (on) {
        bool painted = false;
        // Each sprite is painted, with no early exit, and one success is enough to show the skin
        // objects. With no sprite in the list they are hidden.
        for (const auto& sr : skinSprites)
            if (sr && SkinText::Paint(*sr, skin)) painted = true;
        on = painted;
    }
    for (const auto& go : skinObjects)
        if (go) go->SetActive(on);
}

void HeroSkinBodyInGame::AddToLayers(int offset) {
    // The offset is added to the present order, so calls add up: 10 given twice moves the sprites
    // by 20, and -20 brings them back.
    for (auto* list : {&bodySprites, &pantsSprites, &eyeSprites, &skinSprites})
        for (const auto& sr : *list)
            if (sr) sr->sortingOrder += offset;
}
