/*
 * Connects the mouse, the colour picker and the panel's buttons to a brush that edits the picture
 * in memory. The texture on screen is a separate copy, so a change to the picture shows only once
 * Apply has run. Open picks the slot that ClkSave later writes to; until then edits live only in
 * the picture.
 */
#include "menus/SkinCreate.h"

#include "foundation/MyConst.h"
#include "menus/ColorPickerScr.h"
#include "menus/CustomiseScr.h"
#include "menus/MenuScr.h"
#include "platform/Clipboard.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Localization.h"
#include "platform/Registry.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

QX_COMPONENT(SkinCreate) {
    r.field("skinTr", &SkinCreate::skinTr)
        .field("skinImage", &SkinCreate::skinImage)
        .field("colorPicker", &SkinCreate::colorPicker)
        .field("toolImages", &SkinCreate::toolImages)
        .method("Open", &SkinCreate::Open)
        .method("ClearSkin", &SkinCreate::ClearSkin)
        .method("SetTool", &SkinCreate::SetTool)
        .method("SetColor", &SkinCreate::SetColor)
        .method("ChangeAlpha", &SkinCreate::ChangeAlpha)
        .method("ClkSave", &SkinCreate::ClkSave)
        .method("clkExport", &SkinCreate::clkExport)
        .method("clkImport", &SkinCreate::clkImport)
        .method("Close", &SkinCreate::Close);
}

namespace {
constexpr qx::Color kDisabledTool{101 / 255.f, 170 / 255.f, 207 / 255.f, 127 / 255.f};
} // namespace

void SkinCreate::Awake() {
    // One texel per cell; point filtering keeps the edges between the enlarged cells sharp.
    skinTex = qx::Texture2D::Create(SkinWidth, SkinHeight);
    skinTex->filterMode = qx::FilterMode::Point;
    if (skinImage) {
        skinImage->sprite = qx::Sprite::Create(skinTex, {0, 0, SkinWidth, SkinHeight}, {0.5f, 0.5f}, 1.f);
        skinImage->color = qx::Color::white();
    }
    // The brush takes the cell's own bytes after the picker is set, so it paints exactly the
    // picked colour even if the picker is missing or rounds it.
    brush.onPick = [this](qx::Color32 c) {
        if (colorPicker) colorPicker->SetColor(c.ToColor());
        brush.selectedColor = c;
    };
    ClearSkin();
}

void SkinCreate::OnEnable() {
    // Each time the panel is enabled it starts with the pencil and the colour the picker shows.
    SetTool(0);
    if (colorPicker) SetColor(colorPicker->CurrentColor());
}

void SkinCreate::Apply() {
    if (skinTex) skinTex->SetPixels32(picture.pixels);
}

void SkinCreate::Open(int id) {
    // Activation comes before loading because Awake clears the picture; run after the load, it
    // would wipe the slot's skin.
    gameObject()->SetActive(true);
    skinId = id;
    picture.Open(id);
    Apply();
}

void SkinCreate::ClearSkin() {
    picture.ClearSkin();
    Apply();
}

void SkinCreate::SetTool(int tool) {
    brush.SetTool(tool);
    CheckSelection();
}

void SkinCreate::CheckSelection() {
    for (std::size_t i = 0; i < toolImages.size(); ++i)
        if (toolImages[i])
            toolImages[i]->color = static_cast<int>(i) == brush.tool() ? MyConst::MAIN_UI_COLOR : kDisabledTool;
}

void SkinCreate::SetColor(qx::Color clr) {
    brush.selectedColor = qx::Color32::From(clr);
}

void SkinCreate::ChangeAlpha(float alp) {
    if (!colorPicker) return;
    qx::Color c = colorPicker->CurrentColor();
    c.a = alp;
    colorPicker->SetColor(c);
    SetColor(c);
}

bool SkinCreate::IsMouseInSkin() const {
    return skinTr && skinTr->ContainsScreenPoint(qx::Input::mousePosition());
}

void SkinCreate::Update() {
    if (!skinTr) return;
    const qx::Rect r = skinTr->ScreenRect();
    const qx::Vector2 mouse = qx::Input::mousePosition();
    // Measured from the centre of the area: with a left edge at 100 and a width of 200, a mouse at
    // 150 gives -50, which is column 5.
    const qx::Vector2 local{mouse.x - (r.x + r.width / 2), mouse.y - (r.y + r.height / 2)};
    const SkinCell cell = SkinBrush::ScreenPosToPixel(local, {r.width, r.height});
    // Frame does not report whether it painted, so the pixels are compared with a copy. Holding
    // the pencil over a cell that already has the colour uploads nothing.
    const std::vector<qx::Color32> before = picture.pixels;
    // The cell may lie off the grid when the mouse is outside; the brush uses it only when the
    // inside flag is set.
    brush.Frame(qx::Input::GetMouseButtonDown(0), qx::Input::GetMouseButton(0), qx::Input::GetMouseButtonUp(0),
                IsMouseInSkin(), cell);
    if (picture.pixels != before) Apply();
}

void SkinCreate::ClkSave() {
    // The slot is written before the customise window is refreshed, so a refresh that reads the
    // slot finds the new picture.
    picture.Save(skinId);
    if (CustomiseScr::instance) CustomiseScr::instance->UpdateSkin();
    if (MenuScr::instance) MenuScr::instance->OpenWindow(5);
    gameObject()->SetActive(false);
}

void SkinCreate::Close() {
    if (MenuScr::instance) MenuScr::instance->OpenWindow(5);
    gameObject()->SetActive(false);
}

void SkinCreate::clkExport() {
    qx::Clipboard::SetText(picture.ExportText());
    MenuScr::SimpleMsg(qx::Localization::GetText("skin_copied"));
}

void SkinCreate::clkImport() {
    // A failed import leaves the picture as it was, so the texture needs no update. A good one
    // still has to be saved to reach the slot.
    if (!picture.ImportText(qx::Clipboard::GetText())) {
        MenuScr::errorMsg(qx::Localization::GetText("skin_wrong_text"));
        return;
    }
    Apply();
}
