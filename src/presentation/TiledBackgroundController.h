#pragma once
#include <memory>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace qx {
class Camera;
class Material;
class Transform;
} // namespace qx

// Makes one sprite cover the camera's view with a repeating texture that can scroll with the camera.
class TiledBackgroundController : public qx::Component {
public:
    float pixelsPerUnit = 100.f;
    qx::Vector2 tileSize{32, 32}; // pixels
    bool autoScale = true;
    float parallaxSpeed = 0.5f;
    bool enableParallax = false;
    std::shared_ptr<qx::Material> material;
    qx::Ref<qx::Camera> mainCamera;
    qx::Ref<qx::Transform> cameraTransform;
    qx::Vector3 lastCameraPosition;

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void UpdateBackgroundSize();
    void UpdateTiling();
    void UpdateParallax();
};
