#pragma once
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Registry.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/Texture2D.h"

namespace qx {
class Sprite;
class SpriteRenderer;
class TextMesh;
class Transform;
} // namespace qx
class CosmeticsManager;

// Where an accessory sits on its wearer; an accessory may take several.
enum class CosmeticsSlot { Body, Legs, Eyes, Pants, Hat, Dash, Hook, Grave };
inline constexpr int kCosmeticsSlots = 8;
inline constexpr std::pair<CosmeticsSlot, const char*> kCosmeticsSlotNames[] = {
    {CosmeticsSlot::Body, "Body"}, {CosmeticsSlot::Legs, "Legs"}, {CosmeticsSlot::Eyes, "Eyes"},
    {CosmeticsSlot::Pants, "Pants"}, {CosmeticsSlot::Hat, "Hat"},   {CosmeticsSlot::Dash, "Dash"},
    {CosmeticsSlot::Hook, "Hook"}, {CosmeticsSlot::Grave, "Grave"}};
inline void to_json(nlohmann::json& j, CosmeticsSlot e) { qx::EnumToJson(j, e, kCosmeticsSlotNames); }
inline void from_json(const nlohmann::json& j, CosmeticsSlot& e) { qx::EnumFromJson(j, e, kCosmeticsSlotNames); }
const char* SlotName(CosmeticsSlot slot);

// One colourable part of an accessory: which colour it takes and what it paints.
struct CosmeticColorable {
    enum class ColorAffector { bodyColor = 0, pantsColor = 1, custom = 2 };
    ColorAffector colorAffector = ColorAffector::bodyColor;
    qx::Color32 defaultColor{255, 255, 255, 255};
    std::vector<qx::Ref<qx::SpriteRenderer>> renderers;
    std::vector<qx::Ref<qx::TextMesh>> textMeshes;
};

// A leg piece, moved onto the wearer's leg while the accessory is worn.
struct CosmeticLeg {
    qx::Ref<qx::Transform> transform;
    qx::Vector2 offset;
};

template <>
struct qx::FieldCodec<CosmeticColorable> {
    static void Read(CosmeticColorable& v, const nlohmann::json& j, RefContext& ctx);
    static void Write(const CosmeticColorable& v, RefContext& ctx, nlohmann::json& out);
};
template <>
struct qx::FieldCodec<CosmeticLeg> {
    static void Read(CosmeticLeg& v, const nlohmann::json& j, RefContext& ctx);
    static void Write(const CosmeticLeg& v, RefContext& ctx, nlohmann::json& out);
};

// An accessory template's root: its slots, its parts and how it attaches.
class Cosmetic : public qx::Component {
public:
    std::shared_ptr<qx::Sprite> portraitOverride;
    std::vector<CosmeticsSlot> slots;
    std::vector<CosmeticColorable> colorableParts;
    bool disableEyes = false, disableLegs = false, disablePants = false;
    qx::Vector2 position;
    float nicknameYOffset = 0;
    bool followPlayerDirection = true;
    bool isDashEffect = false;
    bool isHook = false;
    qx::Ref<qx::SpriteRenderer> graveSR;
    CosmeticLeg leftLeg, rightLeg;
    qx::Ref<CosmeticsManager> cosmeticsManager;
    // One per custom part, in part order; fully transparent black shows the part's default colour.
    std::vector<qx::Color32> CustomColors;

    const std::vector<CosmeticsSlot>& Slots() const { return slots; }
    const std::vector<CosmeticColorable>& Colorables() const { return colorableParts; }
    int CustomCount() const;
    bool HasLegs() const { return leftLeg.transform || rightLeg.transform; }

    // Takes the wearer's drawing base and colours; colours past the custom parts are dropped.
    void Init(CosmeticsManager* cm, const std::vector<qx::Color32>* customColors);
    void UpdateColors();
    // An index outside the custom colours is ignored.
    void SetCustomColor(int id, qx::Color32 color);

    // The leg pieces were moved under the wearer's legs: they go with the accessory.
    void OnDestroy() override;
};
