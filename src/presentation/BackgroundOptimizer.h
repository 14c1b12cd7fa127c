#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Registry.h"

namespace qx {
class Material;
class Shader;
class SpriteRenderer;
} // namespace qx

// Per-object tiling settings, matched by object name.
struct LayerSettings {
    std::string layerName;
    float customTilingX = 1.f;
    float customTilingY = 1.f;
    qx::Color tintColor = qx::Color::white();
};

template <>
struct qx::FieldCodec<LayerSettings> {
    static void Read(LayerSettings& v, const nlohmann::json& j, RefContext& ctx);
    static void Write(const LayerSettings& v, RefContext& ctx, nlohmann::json& out);
};

// What the optimizer did to one renderer, to undo it.
struct OptimizedLayer {
    qx::Ref<qx::SpriteRenderer> renderer;
    std::shared_ptr<qx::Material> material;
    qx::Vector2 spriteSize; // world units
    bool wasDrawModeTiled = false;
    qx::Vector2 originalSize;
    qx::Vector3 originalScale;
};

// Gives every sprite below it its own tiled-background material, so a sprite repeats its texture
// through the shader instead of through many sprite tiles.
class BackgroundOptimizer : public qx::Component {
public:
    static inline std::shared_ptr<const qx::Shader> cachedShader;

    bool autoOptimizeOnStart = true;
    bool usePixelPerfectTiling = true;
    bool preserveTiledMode = true;
    std::vector<LayerSettings> customLayerSettings;
    bool showDebugInfo = false;
    std::vector<OptimizedLayer> optimizedLayers;

    void Start() override;
    void OnDestroy() override;

    void OptimizeAllChildren();
    void ClearOptimization();
    bool OptimizeSpriteRenderer(qx::SpriteRenderer* renderer);
    void UpdateTiling(OptimizedLayer& layer, const LayerSettings* settings);
    const LayerSettings* GetCustomSettings(std::string_view name) const;
};
