/*
 * Throws a bot's pieces from the place of its sprites. Show resets the pieces through Refresh,
 * moves the group onto the sprites and gives each piece that has a body a random push. Refresh
 * relies on Init, which records the pieces' start positions and tints them on its first run, so
 * the same group can be shown again and again.
 */
#include "world/bots/BotDeathScr.h"

#include "foundation/MyConst.h"
#include "foundation/MyFunc.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/MyCameraScr.h"
#include "world/bots/BotMove.h"
#include "world/bots/BotType.h"

QX_COMPONENT(BotDeathScr) {
    r.field("botType", &BotDeathScr::botType)
        .method("Show", &BotDeathScr::Show)
        .method("Refresh", &BotDeathScr::Refresh)
        .method("Hide", &BotDeathScr::Hide);
}

void BotDeathScr::Show() {
    if (MyConst::QUALITY_LEVEL > 0 || !botType || !botType->bm || !botType->bm->botGOwithSprites) return;
    qx::Transform* sprites = botType->bm->botGOwithSprites.get();
    const qx::Vector3 p = sprites->position();
    // Far from the view nobody sees the pieces.
    if (MyCameraScr* cam = MyCameraScr::instance.get();
        cam && !MyFunc::inRectangle(p, cam->transform()->position(), {24, 40}))
        return;
    Refresh();
    gameObject()->SetActive(true);
    transform()->SetPosition(p);
    transform()->SetLocalScale(sprites->localScale());
    // Both ranges are positive, so the pieces start upward and to the right, each at its own
    // speed.
    for (qx::Transform* piece : transform()->Children())
        if (auto* body = piece->gameObject()->GetComponent<qx::Rigidbody2D>())
            body->SetVelocity({qx::Random::Range(0.5f, 4.f), qx::Random::Range(0.7f, 4.f)});
}

void BotDeathScr::Refresh() {
    Init();
    const auto& pieces = transform()->Children();
    // Bounded by poss as well: a child added after Init has no recorded position and is left as it
    // is.
    for (size_t i = 0; i < pieces.size() && i < poss.size(); ++i) {
        pieces[i]->gameObject()->SetActive(true);
        pieces[i]->SetLocalPosition(poss[i]);
    }
}

void BotDeathScr::Init() {
    // A second pass would append the positions of scattered pieces and apply the tint twice: with
    // a tint of 0.5, a channel of 1 would fall to 0.25 instead of 0.5.
    if (isInit) return;
    isInit = true;
    if (botType && botType->bm && botType->bm->bodySprite)
        if (auto* sr = botType->bm->bodySprite->gameObject()->GetComponent<qx::SpriteRenderer>()) addColor = sr->color;
    for (qx::Transform* piece : transform()->Children()) {
        poss.push_back(piece->localPosition());
        if (auto* sr = piece->gameObject()->GetComponent<qx::SpriteRenderer>())
            sr->color = {sr->color.r * addColor.r, sr->color.g * addColor.g, sr->color.b * addColor.b,
                         sr->color.a * addColor.a};
    }
}

void BotDeathScr::Hide() {
    gameObject()->SetActive(false);
}
