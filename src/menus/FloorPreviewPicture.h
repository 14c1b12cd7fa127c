#pragma once
#include <memory>
#include <string>

#include "menus/IFloorPreview.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class GameObject;
class Image;
class Texture2D;
} // namespace qx
class FloorPreviewShower;
class UIHeroCamera;

// The floor window's preview area: the scene's preview shower builds the cells out of sight, its
// camera draws them into a picture, and the window shows the picture (or a placeholder for a floor
// without a preview).
class FloorPreviewPicture : public qx::Component, public IFloorPreview {
public:
    static constexpr int PIXELS_PER_CELL = 10;

    qx::Ref<qx::Image> image;
    qx::Ref<qx::GameObject> placeholder;
    std::string ownerLook;

    void Show(const std::string& preview) override;
    void Hide() override;
    // Paints the owner's figure beside the cells and draws the picture again.
    void SetOwnerLook(const std::string& lookCode) override;

private:
    bool Find();
    void Draw();
    qx::Ref<FloorPreviewShower> shower;
    qx::Ref<UIHeroCamera> camera;
    std::shared_ptr<qx::Texture2D> picture;
};
