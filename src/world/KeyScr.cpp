/*
 * Moves a key between the ground, a carrier and the grave. Touching it only sends a call through
 * GameScr; the holder changes in Act, which Sync also uses to apply a received state. FixedUpdate
 * then pulls the key after whatever target holds. Refresh returns it to startPos without a
 * carrier.
 */
#include "world/KeyScr.h"

#include "foundation/MyConst.h"
#include "foundation/MyFunc.h"
#include "gameplay/GameScr.h"
#include "gameplay/GraveScr.h"
#include "gameplay/HeroScr.h"
#include "gameplay/PlayerGOscr.h"
#include "logic/ParameterSlots.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Registry.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"

QX_COMPONENT(KeyScr) {
    r.field("lock_id", &KeyScr::lock_id)
        .field("ignorePlayer", &KeyScr::ignorePlayer)
        .field("iRefresh", &KeyScr::iRefresh)
        .method("Refresh", &KeyScr::Refresh);
}

qx::Color KeyScr::ColorOf(int n) {
    // The remainder of a negative number is negative in C++, so size is added before the second
    // remainder: with 8 entries, -1 would give 7. The palette must not be empty.
    const int size = static_cast<int>(MyConst::SIMPLE_COLOR.size());
    // A negative number from a map still names a palette entry.
    return MyConst::SIMPLE_COLOR[static_cast<size_t>(((n % size) + size) % size)];
}

void KeyScr::Awake() {
    sprite = GetComponent<qx::SpriteRenderer>();
    aus = GetComponent<qx::AudioSource>();
    // The random offset keeps keys of one carrier from hanging on exactly the same spot as a rule.
    dv = {qx::Random::Range(-0.5f, 0.5f), qx::Random::Range(0.f, 1.f), 0};
    startPos = transform()->position();
}

void KeyScr::SetLockId(int n) {
    lock_id = n;
    if (sprite) sprite->color = ColorOf(n);
}

void KeyScr::SetColor(qx::Color c) {
    clr = c;
    if (sprite) sprite->color = c;
}

void KeyScr::SendCall(int act) {
    if (GameScr* gs = GameScr::instance.get()) gs->CallAct(id, act, {0, 0, 0}, true);
}

bool KeyScr::CanAct(int act_id_f, PlayerGOscr*, qx::Vector3) {
    // A key held by an active hero can be neither taken nor put; once that hero's object is
    // inactive, it is free again. Other acts are not restricted here.
    if (act_id_f == ACT_TAKE || act_id_f == ACT_PUT) return !target || !target->gameObject()->activeInHierarchy();
    return true;
}

void KeyScr::Act(int act_id_f, PlayerGOscr* player_f, qx::Vector3 vec_f) {
    switch (act_id_f) {
    // Returning here also leaves act_id as it was.
    case ACT_TAKE:
        // A take for a player who has left changes nothing.
        if (!player_f || !player_f->hs) return;
        target = player_f->hs;
        // A negative player number does not overwrite the stored one.
        if (player_f->player >= 0) player = player_f->player;
        break;
    case ACT_PUT:
        target = nullptr;
        player = -1;
        transform()->SetPosition(vec_f);
        break;
    case ACT_USE:
        target = nullptr;
        player = -1;
        gameObject()->SetActive(false);
        break;
    default: break;
    }
    act_id = act_id_f;
}

void KeyScr::Sync(qx::Vector3 pos_f, int act_id_f, int, int player_f) {
    transform()->SetPosition(pos_f);
    // A negative act means that only the position is updated.
    if (act_id_f < 0) return;
    GameScr* gs = GameScr::instance.get();
    Act(act_id_f, gs ? gs->GetPlayerGo(player_f) : nullptr, pos_f);
}

void KeyScr::FixedUpdate() {
    HeroScr* carrier = target.get();
    if (!carrier) return;
    const qx::Vector3 pos = transform()->position();
    if (carrier->gameObject()->activeInHierarchy()) {
        const qx::Vector3 goal = carrier->transform()->position() + dv;
        // The distance is measured to the carrier itself, not to the offset goal.
        if (MyFunc::dist(pos, carrier->transform()->position()) > JUMP_DISTANCE) transform()->SetPosition(goal);
        else transform()->SetPosition(pos + (goal - pos) * FOLLOW);
        return;
    }
    // An inactive carrier stays the target, which is how the key finds the grave. With no active
    // grave it stays where it is.
    PlayerGOscr* owner = carrier->pgs.get();
    GraveScr* grave = owner ? owner->graveScr.get() : nullptr;
    if (grave && grave->gameObject()->activeInHierarchy())
        transform()->SetPosition(pos + (grave->transform()->position() - pos) * FOLLOW);
}

void KeyScr::OnTriggerEnter2D(qx::Collider2D* other) {
    // CanAct keeps a touch from taking a key out of an active carrier's hands.
    if (ignorePlayer || !CanAct(ACT_TAKE, nullptr, {}) || !GameScr::forMe(other)) return;
    SendCall(ACT_TAKE);
    if (MyConst::isSound && aus) aus->Play();
}

void KeyScr::Refresh() {
    // Without iRefresh, a used key stays hidden after a restart.
    if (iRefresh) gameObject()->SetActive(true);
    transform()->SetPosition(startPos);
    target = nullptr;
}

std::vector<std::string> KeyScr::GetParameters() {
    return {std::to_string(lock_id)};
}

void KeyScr::SetParameters(std::vector<std::string> par, int) {
    // The constant is set first, so an expression that yields a value replaces it.
    if (!par.empty()) SetLockId(MyFunc::ToInt(par[0]));
    ReplaceConstantsWithExpressions();
}

void KeyScr::ReplaceConstantsWithExpressions() {
    if (auto v = ParameterSlots::Evaluate(exprs, 0, *this)) SetLockId(MyFunc::DoubleToInt(*v));
}

void KeyScr::Init() {
    // Taken again after Awake, so that Refresh returns the key to where it stands now.
    startPos = transform()->position();
}
