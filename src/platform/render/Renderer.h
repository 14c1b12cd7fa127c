#pragma once
#include <memory>
#include <string_view>

#include "platform/Engine.h"
#include "platform/Registry.h"
#include "platform/render/RenderTypes.h"

namespace qx {

enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };
inline constexpr std::pair<SpriteMaskInteraction, const char*> kMaskInteractionNames[] = {{SpriteMaskInteraction::None, "None"}, {SpriteMaskInteraction::VisibleInsideMask, "VisibleInsideMask"}, {SpriteMaskInteraction::VisibleOutsideMask, "VisibleOutsideMask"}};
inline void to_json(nlohmann::json& j, SpriteMaskInteraction e) { EnumToJson(j, e, kMaskInteractionNames); }
inline void from_json(const nlohmann::json& j, SpriteMaskInteraction& e) { EnumFromJson(j, e, kMaskInteractionNames); }

class RenderWorld;

// A renderer's material as content gives it ({"shader", "floats", "colors", ...}); null for none.
template <>
struct FieldCodec<std::shared_ptr<Material>> {
    static void Read(std::shared_ptr<Material>& value, const nlohmann::json& j, RefContext& ctx);
    static void Write(const std::shared_ptr<Material>& value, RefContext& ctx, nlohmann::json& out);
};

// Base of everything the world draws. An enabled renderer on an active object is in its engine's
// draw list, ordered by sorting layer, then sorting order, then creation.
class Renderer : public Component {
    // First of its fields, with the rest of what leaving the world reads: teardown reads them from
    // every renderer, and they share the lines fetched with the object's start (the flag fills the
    // component's tail padding).
    friend class RenderWorld;
    bool listedAsMask = false;  // kept, since kind() cannot be asked from the destructor
    RenderWorld* world = nullptr;
    size_t slot = 0;

public:
    enum class Kind { Sprite, Text, Line, Particles, Mask, Mesh };
    virtual Kind kind() const = 0;

    SortingLayer sortingLayer;
    int sortingOrder = 0;
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
    // Null draws with the default material; material() makes this renderer's own copy.
    std::shared_ptr<Material> sharedMaterial;

    std::string_view sortingLayerName() const { return sortingLayer.name(); }
    // An unknown name logs a warning and puts the renderer on "Default".
    void SetSortingLayerName(std::string_view name);
    int sortingLayerID() const { return sortingLayer.id; }
    void SetSortingLayerID(int id);

    Material& material();
    // Tint from the material ("_Color"), white without one.
    Color MaterialTint() const { return sharedMaterial ? sharedMaterial->color() : Color::white(); }

    void OnEnable() override;
    void OnDisable() override;
    ~Renderer() override;

private:
    bool ownMaterial = false;
};

} // namespace qx
