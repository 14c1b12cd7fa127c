/*
 * Reads and writes an accessory's colourable parts and leg pieces as JSON, and paints the parts to
 * suit the wearer. Init ties the accessory to its manager, takes the custom colours and shifts the
 * drawing order; UpdateColors then works out a colour for each part. Later changes store the new
 * colour first and repaint through UpdateColors again.
 */
#include "menus/Cosmetic.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "menus/CosmeticsManager.h"
#include "platform/Engine.h"
#include "platform/FieldCodecs.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"

namespace {
// Reading and writing share these names, so renaming one makes stored data that uses the old name
// unreadable.
inline constexpr std::pair<CosmeticColorable::ColorAffector, const char*> kAffectorNames[] = {
    {CosmeticColorable::ColorAffector::bodyColor, "bodyColor"},
    {CosmeticColorable::ColorAffector::pantsColor, "pantsColor"},
    {CosmeticColorable::ColorAffector::custom, "custom"}};
} // namespace

const char* SlotName(CosmeticsSlot slot) {
    for (const auto& [v, name] : kCosmeticsSlotNames)
        if (v == slot) return name;
    // A value that is not in the table still gives printable text for the log lines.
    return "?";
}

void qx::FieldCodec<CosmeticColorable>::Read(CosmeticColorable& v, const nlohmann::json& j, RefContext& ctx) {
    // A field absent from the JSON keeps the value it already has, while an unknown key throws, so
    // a misspelt field stops the load instead of passing unnoticed.
    for (auto& [key, value] : j.items()) {
        if (key == "colorAffector") EnumFromJson(value, v.colorAffector, kAffectorNames);
        else if (key == "defaultColor") v.defaultColor = Color32::From(value.get<Color>());
        else if (key == "renderers") FieldCodec<std::vector<Ref<SpriteRenderer>>>::Read(v.renderers, value, ctx);
        else if (key == "textMeshes") FieldCodec<std::vector<Ref<TextMesh>>>::Read(v.textMeshes, value, ctx);
        else throw std::runtime_error("unknown colourable part field \"" + key + "\"");
    }
}

void qx::FieldCodec<CosmeticColorable>::Write(const CosmeticColorable& v, RefContext& ctx, nlohmann::json& out) {
    // Each key written here must also be known to Read, which throws on others.
    out = nlohmann::json::object();
    EnumToJson(out["colorAffector"], v.colorAffector, kAffectorNames);
    out["defaultColor"] = v.defaultColor.ToColor();
    FieldCodec<std::vector<Ref<SpriteRenderer>>>::Write(v.renderers, ctx, out["renderers"]);
    FieldCodec<std::vector<Ref<TextMesh>>>::Write(v.textMeshes, ctx, out["textMeshes"]);
}

void qx::FieldCodec<CosmeticLeg>::Read(CosmeticLeg& v, const nlohmann::json& j, RefContext& ctx) {
    for (auto& [key, value] : j.items()) {
        if (key == "transform") FieldCodec<Ref<Transform>>::Read(v.transform, value, ctx);
        else if (key == "offset") v.offset = value.get<Vector2>();
        else throw std::runtime_error("unknown leg piece field \"" + key + "\"");
    }
}

void qx::FieldCodec<CosmeticLeg>::Write(const CosmeticLeg& v, RefContext& ctx, nlohmann::json& out) {
    out = nlohmann::json::object();
    FieldCodec<Ref<Transform>>::Write(v.transform, ctx, out["transform"]);
    out["offset"] = v.offset;
}

QX_COMPONENT(Cosmetic) {
    r.field("portraitOverride", &Cosmetic::portraitOverride)
        .field("slots", &Cosmetic::slots)
        .field("colorableParts", &Cosmetic::colorableParts)
        .field("disableEyes", &Cosmetic::disableEyes)
        .field("disableLegs", &Cosmetic::disableLegs)
        .field("disablePants", &Cosmetic::disablePants)
        .field("position", &Cosmetic::position)
        .field("nicknameYOffset", &Cosmetic::nicknameYOffset)
        .field("followPlayerDirection", &Cosmetic::followPlayerDirection)
        .field("isDashEffect", &Cosmetic::isDashEffect)
        .field("isHook", &Cosmetic::isHook)
        .field("graveSR", &Cosmetic::graveSR)
        .field("leftLeg", &Cosmetic::leftLeg)
        .field("rightLeg", &Cosmetic::rightLeg);
}

int Cosmetic::CustomCount() const {
    // This count sizes CustomColors, so a custom colour's index runs over the custom parts alone,
    // not over colorableParts.
    return static_cast<int>(std::count_if(colorableParts.begin(), colorableParts.end(), [](const auto& p) {
        return p.colorAffector == CosmeticColorable::ColorAffector::custom;
    }));
}

void Cosmetic::Init(CosmeticsManager* cm, const std::vector<qx::Color32>* customColors) {
    // Without a manager nothing changes, neither the colours nor the drawing order.
    if (!cm) return;
    cosmeticsManager = cm;
    // The zeroed entries mean "no colour chosen". With three custom parts and one colour given,
    // the first part is painted and the other two keep their defaults.
    CustomColors.assign(static_cast<std::size_t>(CustomCount()), qx::Color32{0, 0, 0, 0});
    if (customColors) {
        if (customColors->size() > CustomColors.size())
            qx::Log::Warning(std::string("Accessory given more colours than it has parts; the rest are dropped: ")
                                 .append(gameObject()->name));
        std::copy_n(customColors->begin(), std::min(customColors->size(), CustomColors.size()), CustomColors.begin());
    }
    for (qx::Renderer* r : gameObject()->GetComponentsInChildren<qx::Renderer>())
        if (r->kind() == qx::Renderer::Kind::Sprite || r->kind() == qx::Renderer::Kind::Text)
            r->sortingOrder += cm->BaseLayer;
    UpdateColors();
}

void Cosmetic::UpdateColors() {
    const CosmeticsManager* cm = cosmeticsManager.get();
    // Counts custom parts only: for parts body, custom, pants, custom, the second part takes
    // colour 0 and the fourth takes colour 1.
    std::size_t custom = 0;
    for (const CosmeticColorable& part : colorableParts) {
        qx::Color c = part.defaultColor.ToColor();
        switch (part.colorAffector) {
        case CosmeticColorable::ColorAffector::bodyColor:
            // Without a manager the part keeps its default colour; the same goes for the pants.
            if (cm) c = cm->BodyColor;
            break;
        case CosmeticColorable::ColorAffector::pantsColor:
            if (cm) c = cm->PantsColor;
            break;
        case CosmeticColorable::ColorAffector::custom:
            // Only all four channels at zero mean "default": {1, 0, 0, 0} is just as transparent
            // but is painted as given.
            if (custom < CustomColors.size() && CustomColors[custom] != qx::Color32{0, 0, 0, 0})
                c = CustomColors[custom].ToColor();
            // Advances even when the default is shown, or the later custom parts would take the
            // wrong colours.
            ++custom;
            break;
        }
        for (const auto& sr : part.renderers)
            if (sr) sr->color = c;
        for (const auto& tm : part.textMeshes)
            if (tm) tm->color = c;
    }
}

void Cosmetic::SetCustomColor(int id, qx::Color32 color) {
    if (id < 0 || static_cast<std::size_t>(id) >= CustomColors.size()) return;
    CustomColors[static_cast<std::size_t>(id)] = color;
    UpdateColors();
}

void Cosmetic::OnDestroy() {
    qx::Engine* engine = gameObject()->engine();
    // CosmeticsManager::AddCosmetic may hang the pieces under the wearer's legs, where destroying
    // this object does not reach them. A piece still below this transform goes with its parent and
    // is skipped.
    for (CosmeticLeg* leg : {&leftLeg, &rightLeg})
        if (leg->transform && !leg->transform->IsChildOf(transform())) engine->Destroy(leg->transform->gameObject());
}

QX_FIELD_TYPE(CosmeticsSlot);
