#pragma once
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/render/RenderTypes.h"

namespace qx {
class MeshData;
class Sprite;
class SpriteRenderer;
class Texture2D;
} // namespace qx

enum class CombineMode { ByTexture = 0, SingleMesh = 1, ByMaterial = 2 };
inline constexpr std::pair<CombineMode, const char*> kCombineModeNames[] = {
    {CombineMode::ByTexture, "ByTexture"}, {CombineMode::SingleMesh, "SingleMesh"}, {CombineMode::ByMaterial, "ByMaterial"}};
inline void to_json(nlohmann::json& j, CombineMode e) { qx::EnumToJson(j, e, kCombineModeNames); }
inline void from_json(const nlohmann::json& j, CombineMode& e) { qx::EnumFromJson(j, e, kCombineModeNames); }

// One collected sprite.
struct SpriteData {
    qx::Ref<qx::SpriteRenderer> renderer;
    std::shared_ptr<qx::Sprite> sprite;
    std::shared_ptr<qx::Texture2D> texture;
    std::shared_ptr<qx::Material> material;
    qx::Rect atlasRect; // where it sits in the atlas, 0..1
};

// Merges the static sprites below it into a few generated meshes (one per texture, one per
// material, or one over a packed atlas) and switches the sprites off: a background of thousands of
// sprites becomes a handful of draws.
class SpriteMeshCombiner : public qx::Component {
public:
    bool combineOnStart = true;
    bool disableOriginalSprites = true;
    CombineMode combineMode = CombineMode::ByTexture;
    bool createAtlas = false;
    int atlasMaxSize = 4096;
    int atlasPadding = 2;
    std::vector<qx::Ref<qx::GameObject>> combinedMeshObjects;

    void Start() override;

    void CombineSprites();
    void ClearCombinedMeshes();

    // The mesh of sprites in order, in this object's local space; with `atlas` their texture
    // coordinates point into their atlas rectangles.
    std::shared_ptr<qx::MeshData> BuildMesh(const std::vector<SpriteData>& sprites, bool atlas) const;

private:
    void CombineGroups(const std::vector<SpriteData>& sprites, bool byMaterial);
    void CombineAtlas(std::vector<SpriteData>& sprites);
    qx::GameObject* MakeMeshObject(const std::string& name, const std::string& meshName,
                                   std::shared_ptr<qx::MeshData> mesh, std::shared_ptr<qx::Texture2D> texture,
                                   const qx::SpriteRenderer* first);
};
