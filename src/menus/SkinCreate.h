#pragma once
#include <memory>
#include <vector>

#include "menus/SkinPicture.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace qx {
class Image;
class RectTransform;
class Texture2D;
} // namespace qx
class ColorPickerScr;

// The pixel skin editor panel: a 20 × 18 drawing area with four tools, a colour picker with alpha,
// saving into a skin slot and the clipboard's text form.
class SkinCreate : public qx::Component {
public:
    static constexpr int SkinWidth = SkinPicture::SkinWidth;
    static constexpr int SkinHeight = SkinPicture::SkinHeight;

    qx::Ref<qx::RectTransform> skinTr;
    qx::Ref<qx::Image> skinImage;
    qx::Ref<ColorPickerScr> colorPicker;
    // The tool buttons' images, in tool order.
    std::vector<qx::Ref<qx::Image>> toolImages;
    int skinId = 0;

    SkinPicture picture;
    SkinBrush brush{picture};
    std::shared_ptr<qx::Texture2D> skinTex;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void Open(int id);
    void ClearSkin();
    void SetTool(int tool);
    void SetColor(qx::Color clr);
    void ChangeAlpha(float alp);
    void ClkSave();
    void clkExport();
    void clkImport();
    // Leaves without saving: the slot keeps what it had.
    void Close();
    bool IsMouseInSkin() const;
    // The picture into the texture.
    void Apply();

private:
    void CheckSelection();
};
