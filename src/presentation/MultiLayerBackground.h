#pragma once
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Registry.h"

namespace qx {
class Camera;
class Material;
class Shader;
class SpriteRenderer;
} // namespace qx

// One tiled layer of a multi-layer background.
struct BackgroundLayer {
    qx::Ref<qx::SpriteRenderer> renderer;
    float parallaxSpeed = 0.5f;
    qx::Vector2 tileSize{32, 32}; // pixels
    bool autoTile = true;
    std::shared_ptr<qx::Material> material;
    qx::Vector2 offset; // texture repeats
};

template <>
struct qx::FieldCodec<BackgroundLayer> {
    static void Read(BackgroundLayer& v, const nlohmann::json& j, RefContext& ctx);
    static void Write(const BackgroundLayer& v, RefContext& ctx, nlohmann::json& out);
};

// Drives a list of tiled layers and scrolls each by its own parallax factor as the camera moves.
class MultiLayerBackground : public qx::Component {
public:
    std::vector<BackgroundLayer> layers;
    float pixelsPerUnit = 100.f;
    qx::Ref<qx::Camera> mainCamera;
    qx::Vector3 lastCameraPosition;
    std::shared_ptr<const qx::Shader> tiledShader;

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void InitializeLayers();
    void UpdateLayerTiling(BackgroundLayer& layer);
};
