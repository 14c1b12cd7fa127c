/*
 * Sends a control signal to bots and the hero inside a trigger area and flashes an arrow as it
 * does so. SetType derives the area's radius and the arrow's angle, sprite and resting colour from
 * the type. OnTriggerStay2D sends the signal and calls Flashing, which shows clr_1 and schedules
 * FlashOff to bring back clr_0. SetParameters loads the type and audience from text and ends in
 * SetType, so the look follows the loaded values.
 */
#include "world/bots/BotControllet.h"

#include <algorithm>

#include "foundation/MyFunc.h"
#include "gameplay/GameScr.h"
#include "gameplay/HeroMoveScr.h"
#include "gameplay/PlayerGOscr.h"
#include "logic/ParameterSlots.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/SRsprite.h"
#include "world/bots/BotMove.h"

QX_COMPONENT(BotControllet) {
    r.field("type", &BotControllet::type)
        .field("spriteCtrl", &BotControllet::spriteCtrl)
        .field("forHero", &BotControllet::forHero)
        .field("forBot", &BotControllet::forBot)
        .field("startInvisible", &BotControllet::startInvisible)
        .field("ifHeroHave", &BotControllet::ifHeroHave)
        .field("clr_hb", &BotControllet::clr_hb)
        .field("clr_b", &BotControllet::clr_b)
        .field("clr_h", &BotControllet::clr_h)
        .field("noValidate", &BotControllet::noValidate)
        .method("SetType", &BotControllet::SetType)
        .method("Flashing", &BotControllet::Flashing)
        .method("FlashOff", &BotControllet::FlashOff);
}

namespace {
// How one type of arrow is drawn: its rotation in degrees and the index given to SetSprite.
struct ArrowLook {
    float angle;
    int sprite;
};
// By signal: the arrow points left at angle 0.
constexpr ArrowLook kLooks[11] = {{0, 0},   {180, 0}, {-90, 0}, {0, 1}, {-45, 0}, {225, 0},
                                  {0, 2},   {0, 3},   {0, 4},   {0, 5}, {180, 5}};

// Squared distance over the four channels; no root is needed, as the result is only compared with
// a tiny threshold.
float ColourDistance(qx::Color a, qx::Color b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da;
}
} // namespace

void BotControllet::Awake() {
    if (!spriteCtrl && transform()->childCount() > 0)
        spriteCtrl = transform()->GetChild(0)->gameObject()->GetComponent<SRsprite>();
    ColourByAudience();
    clr_1 = MyFunc::ToColor(type == 3 ? "FF0000" : "00FFF7", 1);
    clr_0 = ArrowColour();
    // Alpha 0 hides the arrow, and Flashing returns early for startInvisible, so signals do not
    // reveal it.
    SetArrowColour({clr_0.r, clr_0.g, clr_0.b, startInvisible ? 0.f : 1.f});
}

void BotControllet::Start() {
    if (auto* circle = GetComponent<qx::CircleCollider2D>(); circle && transform()->localScale().x >= 3)
        circle->SetRadius(0.27f);
}

// Falls back to main_clr when there is no sprite to read.
qx::Color BotControllet::ArrowColour() {
    qx::SpriteRenderer* sr = spriteCtrl ? spriteCtrl->GetSR() : nullptr;
    return sr ? sr->color : main_clr;
}

void BotControllet::SetArrowColour(qx::Color c) {
    if (spriteCtrl) spriteCtrl->SetColor(c);
}

void BotControllet::SetRadius(float r) {
    if (auto* circle = GetComponent<qx::CircleCollider2D>()) circle->SetRadius(r);
}

// With neither audience set, main_clr keeps its earlier value.
void BotControllet::ColourByAudience() {
    if (forHero && forBot)
        main_clr = clr_hb;
    else if (forHero)
        main_clr = clr_h;
    else if (forBot)
        main_clr = clr_b;
}

void BotControllet::SetType(int type_f) {
    ColourByAudience();
    type = type_f;
    SetRadius(0.2f);
    // kLooks has rows 0 to 10. Another type is stored but leaves the look alone, since indexing
    // with it would read outside the table.
    if (type < 0 || type > 10) return;
    const ArrowLook look = kLooks[type];
    // Replaces the 0.2 set above, and comes before the sprite test so that it applies without a
    // sprite too.
    if (type == 3) SetRadius(0.125f);
    if (!spriteCtrl) return;
    spriteCtrl->SetAngle(look.angle);
    spriteCtrl->SetSprite(look.sprite);
    // The flash returns to this colour; a hidden arrow stays hidden.
    clr_0 = {main_clr.r, main_clr.g, main_clr.b, startInvisible ? 0.f : main_clr.a};
    spriteCtrl->SetColor(clr_0);
}

void BotControllet::OnTriggerStay2D(qx::Collider2D* other) {
    if (!other) return;
    if (forBot)
        if (auto* bot = other->gameObject()->GetComponent<BotMove>()) {
            bm = bot;
            bot->TakeSignal(this);
            Flashing();
        }
    if (!forHero || !GameScr::forMe(other)) return;
    if (ifHeroHave)
        if (GameScr* gs = GameScr::instance.get()) {
            // With ifHeroHave, types 0, 1 and 2 reach the hero only while the matching GameScr
            // flag is set; the other types pass unchecked.
            if ((type == 2 && !gs->isUp) || (type == 1 && !gs->isRight) || (type == 0 && !gs->isLeft)) return;
        }
    PlayerGOscr* player = PlayerGOscr::instance.get();
    if (!player || !player->hms) return;
    player->hms->SetSignal(type);
    Flashing();
}

void BotControllet::Flashing() {
    if (startInvisible) return;
    // Already lit: the pending FlashOff is dropped so that the one scheduled below restarts the
    // 0.45 seconds. Repeated signals thus keep the arrow lit, and it goes out 0.45 seconds after
    // the last one.
    if (ColourDistance(ArrowColour(), clr_1) < 1e-10f)
        CancelInvoke();
    else
        SetArrowColour(clr_1);
    Invoke("FlashOff", 0.45f);
}

void BotControllet::FlashOff() {
    if (!(ArrowColour() == clr_0)) SetArrowColour(clr_0);
}

std::vector<std::string> BotControllet::GetParameters() {
    return {MyFunc::ToString(type)};
}

void BotControllet::SetParameters(std::vector<std::string> par, int) {
    // Missing entries keep their current values. The clamp keeps the type within kLooks: 12
    // becomes 10.
    if (!par.empty()) type = std::clamp(MyFunc::ToInt(par[0]), 0, 10);
    if (par.size() > 1) forHero = MyFunc::ToBool(par[1]);
    if (par.size() > 2) forBot = MyFunc::ToBool(par[2]);
    ReplaceConstantsWithExpressions();
    // Comes last, so that the colour and look are built after the expression slots have been
    // handled.
    SetType(type);
}

void BotControllet::ReplaceConstantsWithExpressions() {
    // Slots 0, 1 and 2 follow the order of the entries in SetParameters.
    ParameterSlots::SlotIntInRange(exprs, 0, *this, reported, type, 0, 10);
    ParameterSlots::SlotBool(exprs, 1, *this, reported, forHero);
    ParameterSlots::SlotBool(exprs, 2, *this, reported, forBot);
}
