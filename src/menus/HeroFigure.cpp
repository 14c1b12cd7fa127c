#include "menus/HeroFigure.h"

#include "menus/HeroSkinAndBodyColor.h"
#include "menus/SimpleVisualHero.h"
#include "menus/UIHeroCamera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Graphic.h"

namespace HeroFigure {

SimpleVisualHero* Make(qx::Engine& engine, qx::Vector3 at) {
    qx::GameObject* go = engine.Instantiate(TEMPLATE, at);
    if (!go) return nullptr;
    // A small picture in a list or a window: framed closer than the customisation figure, the hero
    // with whatever it wears on its head.
    if (auto* camera = go->GetComponent<UIHeroCamera>(); camera && camera->cam) {
        camera->cam->orthographicSize = FRAME_HALF_HEIGHT;
        camera->cam->transform()->SetLocalPosition({0, FRAME_CENTRE_Y, -10});
    }
    return go->GetComponent<SimpleVisualHero>();
}

void Show(SimpleVisualHero& figure, std::string_view lookCode, qx::Image* image) {
    // One figure shows account after account: a code that does not decode shows the plain hero, never
    // the one before.
    figure.SetFull(HeroSkinAndBodyColor::Read(lookCode) ? lookCode : std::string_view());
    UIHeroCamera* camera = figure.GetComponent<UIHeroCamera>();
    if (!camera || !camera->rt) return;
    // Drawn now, not at the frame's end: the window shows it in this very frame.
    camera->Render();
    if (!image) return;
    const auto& rt = camera->rt;
    image->sprite = qx::Sprite::Create(rt, {0, 0, static_cast<float>(rt->width()), static_cast<float>(rt->height())},
                                       {0.5f, 0.5f}, 100.f);
    image->color = qx::Color::white();
}

} // namespace HeroFigure
