/*
 * Dresses a still figure from its map settings. SetParameters only stores the values; Init applies
 * facing, colours and skin to the three sprites. Expressions are evaluated last, so their results
 * replace the stored constants. Each sprite is optional and skipped when absent.
 */
#include "logic/Dummy.h"

#include "foundation/MyFunc.h"
#include "gameplay/SkinText.h"
#include "platform/Registry.h"
#include "platform/render/SpriteRenderer.h"

QX_COMPONENT(Dummy) {
    r.field("primaryColor", &Dummy::primaryColor)
        .field("secondaryColor", &Dummy::secondaryColor)
        .field("skin", &Dummy::skin)
        .field("flipped", &Dummy::flipped)
        .field("headS", &Dummy::headS)
        .field("legsS", &Dummy::legsS)
        .field("skinS", &Dummy::skinS)
        .field("exprs", &Dummy::exprs);
}

std::vector<std::string> Dummy::GetParameters() {
    // This order must match the order in which SetParameters takes the entries off.
    return {MyFunc::ToString(primaryColor), MyFunc::ToString(secondaryColor), MyFunc::ToString(flipped), skin};
}

void Dummy::SetParameters(std::vector<std::string> par, int) {
    if (auto v = ParameterSlots::PopFront(par)) primaryColor = MyFunc::ToColor(*v);
    if (auto v = ParameterSlots::PopFront(par)) secondaryColor = MyFunc::ToColor(*v);
    if (auto v = ParameterSlots::PopFront(par)) flipped = MyFunc::ToBool(*v);
    if (auto v = ParameterSlots::PopFront(par)) skin = ParameterSlots::Trim(*v);
}

void Dummy::Mirror() {
    for (const auto& sr : {headS, legsS, skinS})
        if (sr) sr->flipX = flipped;
}

void Dummy::ReplaceConstantsWithExpressions() {
    // The sprite is recoloured only when the slot gave a colour, so an unused slot leaves the
    // present one alone.
    if (ParameterSlots::SlotColor(exprs, 0, *this, reported, primaryColor) && headS) headS->color = primaryColor;
    if (ParameterSlots::SlotColor(exprs, 1, *this, reported, secondaryColor) && legsS)
        legsS->color = secondaryColor;
    // The slot must exist and hold text before it is read; otherwise the facing stays as Init set
    // it.
    if (exprs.size() > 2 && !ParameterSlots::IsBlank(exprs[2])) {
        ParameterSlots::SlotBool(exprs, 2, *this, reported, flipped);
        Mirror();
    }
}

// Takes either the kSelf marker, which stands for the player's own skin, or a packed skin that
// Inflate can decode. An empty result leaves both the sprite and the setting untouched.
void Dummy::DrawSkin() {
    std::string text;
    if (skin == SkinText::kSelf) {
        text = SkinText::OwnSkin();
    } else if (auto plain = SkinText::Inflate(skin)) {
        text = std::move(*plain);
    } else {
        return; // neither kind: the template's skin stays
    }
    if (text.empty()) return;
    skin = text;
    if (skinS && SkinText::Paint(*skinS, text)) skinS->flipX = flipped;
}

void Dummy::Init() {
    Mirror();
    if (headS) headS->color = primaryColor;
    if (legsS) legsS->color = secondaryColor;
    DrawSkin();
    ReplaceConstantsWithExpressions();
}
