/*
 * Opens a lock when a key with the same number touches it. Start tints the lock, hands that tint
 * to the matching keys and lists the sprites. A contact runs through Touch, which passes the
 * opening to GameScr as an act; Act then does the visible part, and Sync can run it directly.
 * Refresh takes the opening back for locks flagged with iRefresh.
 */
#include "world/LockScr.h"

#include "foundation/MyConst.h"
#include "foundation/MyFunc.h"
#include "gameplay/GameScr.h"
#include "gameplay/HeroScr.h"
#include "gameplay/PlayerGOscr.h"
#include "logic/ParameterSlots.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/audio/AudioClip.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/sound/MyPlaySoundAndDestroyScr.h"
#include "world/KeyScr.h"
#include "world/ShaderFloatScr.h"

QX_COMPONENT(LockScr) {
    r.field("auc", &LockScr::auc)
        .field("soundPAD", &LockScr::soundPAD)
        .field("mainImage", &LockScr::mainImage)
        .field("lock_id", &LockScr::lock_id)
        .field("canOpenOnlyHero", &LockScr::canOpenOnlyHero)
        .field("iRefresh", &LockScr::iRefresh)
        .method("Refresh", &LockScr::Refresh);
}

// Falls back to the lock's own object, so colouring works before Awake has filled mainImage.
qx::SpriteRenderer* LockScr::MainSprite() const {
    qx::GameObject* go = mainImage ? mainImage.get() : gameObject();
    return go->GetComponent<qx::SpriteRenderer>();
}

void LockScr::Awake() {
    if (!mainImage) mainImage = gameObject();
}

void LockScr::SetLockId(int n) {
    lock_id = n;
    if (qx::SpriteRenderer* sr = MainSprite()) sr->color = KeyScr::ColorOf(n);
}

void LockScr::Start() {
    // Has to come before the loop, which copies the lock's tint to its keys.
    SetLockId(lock_id);
    keys.clear();
    const qx::SpriteRenderer* sr = MainSprite();
    if (GameScr* gs = GameScr::instance.get())
        for (const auto& c : gs->GetComMas()) {
            auto* key = dynamic_cast<KeyScr*>(c.get());
            if (!key || key->lock_id != lock_id) continue;
            keys.emplace_back(key);
            if (sr) key->SetColor(sr->color);
        }
    sprites.clear();
    for (qx::SpriteRenderer* s : gameObject()->GetComponentsInChildren<qx::SpriteRenderer>(true))
        sprites.emplace_back(s);
}

void LockScr::OnTriggerEnter2D(qx::Collider2D* other) {
    Touch(other->gameObject());
}

void LockScr::Touch(qx::GameObject* other) {
    KeyScr* key = other->GetComponent<KeyScr>();
    if (!key) return;
    if (canOpenOnlyHero) {
        const PlayerGOscr* me = PlayerGOscr::instance.get();
        // The key must be held by the local player's hero; a key without a target is refused. With
        // canOpenOnlyHero off, such a loose key opens the lock too.
        if (!me || !key->target || key->target.get() != me->hs.get()) return;
    }
    if (key->lock_id != lock_id || isActive) return;
    // Set before the request goes out, so further contacts do not ask again or use up a second
    // key.
    isActive = true;
    if (GameScr* gs = GameScr::instance.get()) gs->CallAct(id, ACT_OPEN, {0, 0, 0}, true);
    key->SendCall(KeyScr::ACT_USE);
}

bool LockScr::CanAct(int act_id_f, PlayerGOscr*, qx::Vector3) {
    // Blocks just a second opening; Act records other numbers and otherwise ignores them.
    return act_id_f != ACT_OPEN || !isOpen;
}

void LockScr::Act(int act_id_f, PlayerGOscr*, qx::Vector3) {
    act_id = act_id_f;
    if (act_id_f != ACT_OPEN) return;
    for (const auto& s : sprites) {
        qx::SpriteRenderer* sr = s.get();
        if (!sr) continue;
        auto* fade = sr->gameObject()->AddComponent<ShaderFloatScr>();
        fade->iRefresh = iRefresh;
        // Pieces of a lock that does not come back fade out on their own once it is gone.
        if (!iRefresh && sr->gameObject() != gameObject()) sr->transform()->SetParent(nullptr);
    }
    // The sound plays on an object of its own, because the lock is switched off right after.
    if (MyConst::isSound && MyFunc::inCamera(transform()->position()) && !soundPAD.empty())
        if (qx::GameObject* one = qx::Engine::Current()->Instantiate(soundPAD, transform()->position()))
            if (auto* player = one->GetComponent<MyPlaySoundAndDestroyScr>()) player->Play(auc);
    gameObject()->SetActive(false);
    isOpen = true;
}

void LockScr::Sync(qx::Vector3 pos_f, int act_id_f, int, int) {
    transform()->SetPosition(pos_f);
    // A negative act number means position only; 0 opens the lock here without asking CanAct.
    if (act_id_f >= 0) Act(act_id_f, nullptr, {0, 0, 0});
}

void LockScr::Refresh() {
    if (!iRefresh) return;
    for (const auto& s : sprites)
        if (qx::SpriteRenderer* sr = s.get())
            if (auto* fade = sr->gameObject()->GetComponent<ShaderFloatScr>()) fade->Refresh();
    isOpen = false;
    // Touch refuses a lock whose isActive is set and CanAct one whose isOpen is set, so both have
    // to be cleared before it can open again.
    isActive = false;
    gameObject()->SetActive(true);
}

std::vector<std::string> LockScr::GetParameters() {
    return {std::to_string(lock_id)};
}

void LockScr::SetParameters(std::vector<std::string> par, int) {
    if (!par.empty()) SetLockId(MyFunc::ToInt(par[0]));
    ReplaceConstantsWithExpressions();
}

void LockScr::ReplaceConstantsWithExpressions() {
    // Runs after the plain parameter, so an expression in slot 0 that yields a value wins over it.
    if (auto v = ParameterSlots::Evaluate(exprs, 0, *this)) SetLockId(MyFunc::DoubleToInt(*v));
}
