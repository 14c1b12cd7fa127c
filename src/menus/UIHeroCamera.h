#pragma once
#include <memory>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class Camera;
class Texture2D;
} // namespace qx

// Draws a preview figure into a small picture for the interface. A camera that is not rendering
// draws only when asked, once, at the end of the frame it was asked in. The camera component itself
// stays switched off: it only gives the view, the screen never shows it.
class UIHeroCamera : public qx::Component {
public:
    static constexpr int textureWidth = 128;
    static constexpr int textureHeight = 128;

    qx::Ref<qx::Camera> cam;
    std::shared_ptr<qx::Texture2D> rt;

    bool IsRendering() const;
    void SetRendering(bool on);

    void Awake() override;
    void LateUpdate() override;
    void UpdateTexture();
    // Draws the sprites of the figure the camera sees into `rt` now.
    void Render();

private:
    bool pending = false;
    bool continuous = false;
};
