#include "editor/DummyConfig.h"

#include "editor/ConParam.h"
#include "foundation/MyFileManager.h"
#include "foundation/MyFunc.h"
#include "logic/ParameterSlots.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Registry.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture2D.h"

#include <exception>

QX_COMPONENT(DummyConfig) {
    r.field("head", &DummyConfig::head).field("legs", &DummyConfig::legs).field("skin", &DummyConfig::skin);
}

namespace {

// The player's own colour for an expression word, or nothing for any other text.
std::optional<qx::Color> OwnColor(const std::string& expr) {
    const std::string word = ParameterSlots::Trim(expr);
    if (word == "PRIMARY") return MyFunc::getColor("body", qx::Color::white());
    if (word == "SECONDARY") return MyFunc::getColor("pants", qx::Color::black());
    return std::nullopt;
}

} // namespace

void DummyConfig::Awake() {
    cpar = gameObject()->GetComponent<ConParam>();
}

void DummyConfig::Refresh() {
    if (!cpar) return;
    const auto& values = cpar->param;
    const auto value = [&](size_t i) { return i < values.size() ? values[i] : std::string(); };
    const bool mirrored = value(2) == "1";
    for (qx::SpriteRenderer* r : {head.get(), legs.get(), skin.get()})
        if (r) r->flipX = mirrored;
    if (head) head->color = MyFunc::ToColor(value(0));
    if (legs) legs->color = MyFunc::ToColor(value(1));
    const auto& exprs = cpar->expressions;
    if (!exprs.empty() && head)
        if (auto own = OwnColor(exprs[0])) head->color = *own;
    if (exprs.size() >= 2 && legs)
        if (auto own = OwnColor(exprs[1])) legs->color = *own;

    const std::string skinValue = ParameterSlots::Trim(value(3));
    if (lastSkin && *lastSkin == skinValue) return;
    lastSkin = skinValue;
    if (skinValue == selfString) {
        const std::string key = qx::PlayerPrefs::GetString("nowSkin", "skin0");
        DecodeSkin(qx::PlayerPrefs::GetString(key, ""), skin.get(), true);
    } else {
        DecodeSkin(skinValue, skin.get(), false);
    }
}

void DummyConfig::DecodeSkin(std::string_view str, qx::SpriteRenderer* skin, bool isSelf) {
    qx::Log::Info(std::string("Skin: ").append(str));
    std::string text(str);
    if (!isSelf) {
        if (text.rfind(qxSkin1, 0) != 0) return;
        // A skin from a shared map is outside input: one that does not inflate leaves the skin alone.
        try {
            text = MyFileManager::Decompress(std::string_view(text).substr(qxSkin1.size()));
        } catch (const std::exception& e) {
            qx::Log::Warning(std::string("a skin text that does not decode is left out: ").append(e.what()));
            return;
        }
    }
    if (text.empty() || !skin || !skin->sprite || !skin->sprite->texture) return;
    const std::vector<qx::Color> colors = MyFunc::ToImgMas(text);
    if (colors.empty()) return;
    // The text runs from the top row down; the texture wants the bottom row first.
    std::vector<qx::Color32> pixels;
    pixels.reserve(colors.size());
    for (size_t end = colors.size(); end > 0;) {
        const size_t begin = end >= ROW ? end - ROW : 0;
        for (size_t i = begin; i < end; ++i)
            pixels.push_back(qx::Color32::From(colors[i]));
        end = begin;
    }
    const qx::Sprite& current = *skin->sprite;
    auto texture = qx::Texture2D::Create(current.texture->width(), current.texture->height());
    texture->filterMode = qx::FilterMode::Point;
    if (!texture->SetPixels32(pixels)) {
        qx::Log::Warning(std::string("a skin of ").append(std::to_string(colors.size()))
                             .append(" colours does not fit its picture; the skin stays as it was"));
        return;
    }
    skin->sprite = qx::Sprite::Create(texture, current.rect, {0.5f, 0.5f}, current.pixelsPerUnit);
}
