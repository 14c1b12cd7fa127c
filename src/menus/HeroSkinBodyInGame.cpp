#include "menus/HeroSkinBodyInGame.h"

#include "foundation/MyConst.h"
#include "foundation/MyFunc.h"
#include "gameplay/GameScr.h"
#include "gameplay/SkinText.h"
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
void Paint(const std::vector<qx::Ref<qx::SpriteRenderer>>& list, qx::Color c) {
    for (const auto& sr : list)
        if (sr) sr->color = c;
}

// A colour from three decimal properties, each channel kept when its key is missing.
qx::Color FromProps(const qx::NetProps& props, const char* prefix, qx::Color c) {
    auto read = [&](const char* ch, float& v) {
        auto it = props.find(std::string(prefix).append(ch));
        if (it != props.end()) v = std::clamp(it->second.asFloat(v), 0.f, 1.f);
    };
    read("_r", c.r);
    read("_g", c.g);
    read("_b", c.b);
    c.a = 1;
    return c;
}
} // namespace

void HeroSkinBodyInGame::InitAndPaint(int owner) {
    if (GameScr::gameType == MyConst::MAP_TYPE_STORY) return;
    qx::NetService& net = qx::NetModule::Of(*gameObject()->engine());
    if (!net.InRoom() || owner == qx::kNoActor) {
        SetBodyColor(MyFunc::getColor("body", qx::Color::white()));
        SetPantsColor(MyFunc::getColor("pants", qx::Color::black()));
        return;
    }
    const qx::NetPlayer* p = net.FindPlayer(owner);
    if (!p) return;
    SetBodyColor(FromProps(p->props, "body", bodyColor));
    SetPantsColor(FromProps(p->props, "pants", pantsColor));
}

void HeroSkinBodyInGame::SetBodyColor(qx::Color c) {
    bodyColor = c;
    Paint(bodySprites, c);
}

void HeroSkinBodyInGame::SetPantsColor(qx::Color c) {
    pantsColor = c;
    Paint(pantsSprites, c);
    Paint(eyeSprites, c);
}

void HeroSkinBodyInGame::SetEyeColor(qx::Color c) {
    Paint(eyeSprites, c);
}

void HeroSkinBodyInGame::SetSkin(const std::string& skin) {
    // Ten characters hold one pixel at most: that is no skin.
    constexpr std::size_t kNoSkin = 10;
    bool on = skin.size() > kNoSkin;
    // A longer text with no colour in it (one that never decoded) is no skin either.
    if (on) {
        bool painted = false;
        for (const auto& sr : skinSprites)
            if (sr && SkinText::Paint(*sr, skin)) painted = true;
        on = painted;
    }
    for (const auto& go : skinObjects)
        if (go) go->SetActive(on);
}

void HeroSkinBodyInGame::AddToLayers(int offset) {
    for (auto* list : {&bodySprites, &pantsSprites, &eyeSprites, &skinSprites})
        for (const auto& sr : *list)
            if (sr) sr->sortingOrder += offset;
}
