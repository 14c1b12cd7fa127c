/*
 * Redraws the editor figure from the values and expressions of the ConParam on the same object.
 * Facing and both colours are set again on every Refresh, while the skin is repainted when its
 * trimmed text differs from the one remembered in lastSkin. Awake must have found the ConParam
 * first, as Refresh does nothing without it.
 */
#include "editor/DummyConfig.h"

#include "editor/ConParam.h"
#include "foundation/MyFunc.h"
#include "gameplay/SkinText.h"
#include "logic/ParameterSlots.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/render/SpriteRenderer.h"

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
    // Parameter lists may be shorter than four entries; a missing one reads as an empty text
    // instead of running past the end.
    const auto value = [&](size_t i) { return i < values.size() ? values[i] : std::string(); };
    const bool mirrored = value(2) == "1";
    for (qx::SpriteRenderer* r : {head.get(), legs.get(), skin.get()})
        if (r) r->flipX = mirrored;
    if (head) head->color = MyFunc::ToColor(value(0));
    if (legs) legs->color = MyFunc::ToColor(value(1));
    const auto& exprs = cpar->expressions;
    // Expressions come after the plain values so that they win: with value 0 a hex colour and
    // expression 0 "PRIMARY", the head ends in the player's body colour.
    if (!exprs.empty() && head)
        if (auto own = OwnColor(exprs[0])) head->color = *own;
    if (exprs.size() >= 2 && legs)
        if (auto own = OwnColor(exprs[1])) legs->color = *own;

    const std::string skinValue = ParameterSlots::Trim(value(3));
    // lastSkin starts without a value, so the first Refresh gets past this test even when the skin
    // text is empty.
    if (lastSkin && *lastSkin == skinValue) return;
    lastSkin = skinValue;
    if (skinValue == selfString) {
        DecodeSkin(SkinText::OwnSkin(), skin.get(), true);
    } else {
        DecodeSkin(skinValue, skin.get(), false);
    }
}

void DummyConfig::DecodeSkin(std::string_view str, qx::SpriteRenderer* skin, bool isSelf) {
    qx::Log::Debug(std::string("Skin: ").append(SkinText::ForLog(str)));
    std::string text(str);
    if (!isSelf) {
        // The player's own skin arrives ready to paint; any other text has to be inflated, and one
        // that fails leaves the renderer untouched.
        std::optional<std::string> plain = SkinText::Inflate(text);
        if (!plain) return;
        text = std::move(*plain);
    }
    if (text.empty() || !skin) return;
    SkinText::Paint(*skin, text);
}
