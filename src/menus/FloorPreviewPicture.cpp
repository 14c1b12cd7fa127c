/*
 * Makes a flat image of a floor by having a FloorPreviewShower build it and the camera on the same
 * object render it into a texture. Find looks the pair up on first need and must succeed before
 * anything is drawn.
 */
#include "menus/FloorPreviewPicture.h"

#include "menus/FloorPreview.h"
#include "menus/SimpleVisualHero.h"
#include "menus/UIHeroCamera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Graphic.h"

QX_COMPONENT(FloorPreviewPicture) {
    r.field("image", &FloorPreviewPicture::image).field("placeholder", &FloorPreviewPicture::placeholder);
}

bool FloorPreviewPicture::Find() {
    if (shower && camera) return true;
    qx::Engine* engine = gameObject()->engine();
    for (FloorPreviewShower* s : engine->FindObjectsOfType<FloorPreviewShower>(true)) {
        if (auto* cam = s->GetComponent<UIHeroCamera>()) {
            shower = s;
            camera = cam;
            break;
        }
    }
    if (!shower || !camera) return false;
    picture = qx::Texture2D::Create(FloorPreviewShower::COLUMNS * PIXELS_PER_CELL,
                                    FloorPreviewShower::ROWS * PIXELS_PER_CELL);
    picture->filterMode = qx::FilterMode::Point;
    picture->name = "FloorPreview";
    // The camera draws into the same texture that Draw shows as a sprite.
    camera->rt = picture;
    return true;
}

void FloorPreviewPicture::Show(const std::string& preview) {
    // An empty preview skips the search; that or a failed search leads to the placeholder.
    const bool drawn = !preview.empty() && Find();
    if (drawn) {
        shower->Show(preview);
        // The cells must exist before the camera renders, or the picture would show the previous
        // floor.
        Draw();
    }
    if (image) image->gameObject()->SetActive(drawn);
    if (placeholder) placeholder->SetActive(!drawn);
}

void FloorPreviewPicture::Draw() {
    camera->Render();
    if (image)
        image->sprite = qx::Sprite::Create(
            picture, {0, 0, static_cast<float>(picture->width()), static_cast<float>(picture->height())});
}

void FloorPreviewPicture::SetOwnerLook(const std::string& lookCode) {
    ownerLook = lookCode;
    if (!Find()) return;
    qx::GameObject* figure = shower->GetHero();
    SimpleVisualHero* hero = figure ? figure->GetComponent<SimpleVisualHero>() : nullptr;
    if (!hero) return;
    hero->SetFull(lookCode);
    // A hidden image is not redrawn; the next Show renders the figure in its new look.
    if (image && image->gameObject()->activeSelf()) Draw();
}

void FloorPreviewPicture::Hide() {
    if (shower) shower->Hide();
}
