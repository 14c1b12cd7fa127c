/*
 * Decides what a hit, a teleport or a death does to the hero and keeps its copies on other clients
 * in step. takeHit filters damage, then kills at once offline, or online sends a die call whose
 * receivers check the sender against the owner before setting isDead and telling the player
 * object. Teleports take the same road. Update streams facing and hook from the owner, and
 * ReadStream applies them on a copy. The player object has to set pgs; until then the hero counts
 * as the local one and works without a network.
 */
#include "gameplay/HeroScr.h"

#include <algorithm>

#include "foundation/DeveloperCheats.h"
#include "foundation/MyConst.h"
#include "gameplay/GameScr.h"
#include "gameplay/HeroMoveScr.h"
#include "gameplay/HookScr.h"
#include "gameplay/PlayerGOscr.h"
#include "menus/HeroSkinBodyInGame.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/net/NetModule.h"
#include "platform/net/NetService.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/CameraFollowScr.h"
#include "world/KillScr.h"

QX_COMPONENT(HeroScr) {
    r.field("armor", &HeroScr::armor)
        .field("isInvulnerability", &HeroScr::isInvulnerability)
        .field("isSuper", &HeroScr::isSuper)
        .field("pc2d", &HeroScr::pc2d)
        .method("ForgetInv", &HeroScr::ForgetInv)
        .method("InvulnerabilityFalse", &HeroScr::InvulnerabilityFalse)
        .method("respawn", static_cast<void (HeroScr::*)()>(&HeroScr::respawn));
}

namespace {
// A hit that nothing survives: a hazard still touched when protection ends.
constexpr int KILL_DAMAGE = 9999;
constexpr float FORGET_TIME = 0.1f;

qx::NetService& Net(const qx::Component& c) {
    return qx::NetModule::Of(*c.gameObject()->engine());
}

int TeamLive() {
    return GameScr::instance ? GameScr::instance->GetTeamLive() : 0;
}

std::string NickOf(const qx::NetService& net, int actor) {
    const qx::NetPlayer* p = net.FindPlayer(actor);
    // An actor the service does not know still gets a name for the log, as Player_7 for actor 7.
    return p ? p->nickName : std::string("Player_").append(std::to_string(actor));
}
} // namespace

void HeroScr::Awake() {
    heroSkinBodyInGame = GetComponent<HeroSkinBodyInGame>();
    if (GameScr::instance && GameScr::instance->heroIsInvinceble && DeveloperCheats::Permit("invulnerable heroes"))
        isInvulnerability = true;
    tr = transform();
    rb = GetComponent<qx::Rigidbody2D>();
    if (qx::Transform* shine = transform()->Find("shine")) shineGo = shine->gameObject();
    hms = GetComponent<HeroMoveScr>();
    if (pc2d.empty())
        if (auto* own = GetComponent<qx::Collider2D>()) pc2d.emplace_back(own);
}

void HeroScr::OnViewKnown() {
    // Start tries the same conversion: whichever of the two first finds the network view does it.
    ConvertRemoteCopy();
    if (heroSkinBodyInGame) heroSkinBodyInGame->InitAndPaint(pgs ? pgs->player : qx::kNoActor);
    qx::Log::Debug(std::string("game type ").append(std::to_string(GameScr::gameType)));
}

void HeroScr::Start() {
    ConvertRemoteCopy();
}

void HeroScr::Update() {
    // The owner streams its facing; copies apply what they read.
    if (!pgs || !pgs->pv || !hms || !pvIsMine()) return;
    qx::NetService& net = Net(*this);
    if (net.InRoom()) net.SendStream(pgs->pv, WriteStream());
}

void HeroScr::ConvertRemoteCopy() {
    // Once only: the drawing order offset is relative, a second pass would push the copy back again.
    if (converted || !pgs || !pgs->pv || pvIsMine() || GameScr::isOffline() ||
        GameScr::gameType == MyConst::MAP_TYPE_STORY)
        return;
    converted = true;
    const int players = GameScr::instance ? static_cast<int>(GameScr::instance->playerList.size()) : 0;
    // The offset grows by 20 for each player listed so far, so copies made later lie further back:
    // with 3 players it is -61.
    SetLayerOrder(-(20 * players) - 1);
    // A static body is moved by position alone, so physics here cannot pull the copy away from its
    // owner's place.
    if (rb) rb->SetBodyType(qx::RigidbodyType2D::Static);
    if (hms) hms->SetAnotherPlayer(true);
    for (qx::Collider2D* c : gameObject()->GetComponentsInChildren<qx::Collider2D>(true))
        c->SetEnabled(false);
}

// ---------------------------------------------------------------- damage and death

void HeroScr::takeHit(int damage) {
    // Armour blocks whole hits and does not reduce them: armour 2 stops damage 2, while damage 3
    // kills.
    if (armor >= damage || isInvulnerability || forgetInv) return;
    // Comes before the isDead tests, so even a hit on a dead hero drops the hook and the comet
    // form.
    if (hms) hms->die();
    GameScr* gs = GameScr::instance.get();
    if (GameScr::isOffline() || !pgs || !pgs->pv) {
        if (isDead) return;
        if (gs) gs->haveDied = true;
        die(getPos());
    } else {
        if (isDead) return;
        if (CameraFollowScr* cam = PlayerGOscr::PlayCamera()) cam->refresh();
        if (gs) gs->haveDied = true;
        // isDead stays false here until the die call is delivered to this client too. The life
        // count travels along, so receivers use the sender's number rather than their own.
        Net(*this).Rpc(pgs->pv, "die", qx::NetTarget::All(), {getPos(), TeamLive()});
    }
    // Swallows further hits for 0.1 s, so a hazard touched on several steps does not send die
    // again before the first one arrives.
    forgetInv = true;
    Invoke("ForgetInv", FORGET_TIME);
}

void HeroScr::die(qx::Vector3 position) {
    if (isDead) return;
    if (CameraFollowScr* cam = PlayerGOscr::PlayCamera()) cam->refresh();
    isDead = true;
    if (pgs) pgs->HeroDie(position, TeamLive());
}

void HeroScr::die(qx::Vector3 position, int lives, int sender) {
    if (isDead || !IsRPCAuthorized(sender, "die")) return;
    isDead = true;
    if (pgs) pgs->HeroDie(position, lives);
}

bool HeroScr::IsRPCAuthorized(int sender, std::string_view action) const {
    // Has to be tested first: a hero without a player object also has kNoActor as its owner, and
    // the comparison below would accept an unknown sender.
    if (sender == qx::kNoActor) {
        qx::Log::Warning(
            std::string("RPC '").append(action).append("' получен от неизвестного отправителя!"));
        return false;
    }
    const int owner = pgs ? pgs->player : qx::kNoActor;
    if (sender == owner) return true;
    const qx::NetService& net = Net(*this);
    qx::Log::Warning(std::string("Неавторизованная попытка '")
                         .append(action)
                         .append("' от ")
                         .append(NickOf(net, sender))
                         .append(" над игроком ")
                         .append(NickOf(net, owner))
                         .append("!"));
    return false;
}

void HeroScr::respawn() {
    isDead = false;
    gameObject()->SetActive(true);
}

void HeroScr::respawn(float time) {
    gameObject()->SetActive(false);
    CancelInvoke("respawn");
    // The object is inactive by now, so the return depends on Invoke still firing for it; the
    // cancel above leaves just the latest request.
    Invoke("respawn", time);
}

// ---------------------------------------------------------------- protection

void HeroScr::SetInvulnerability(float seconds) {
    if (isSuper) return;
    if (shineGo) shineGo->SetActive(true);
    isInvulnerability = true;
    // Only the latest end counts.
    CancelInvoke("InvulnerabilityFalse");
    Invoke("InvulnerabilityFalse", seconds);
}

void HeroScr::InvulnerabilityFalse() {
    // Super may have been switched on while the timer was pending, and a timed end must not strip
    // it.
    if (isSuper) return;
    if (shineGo) shineGo->SetActive(false);
    // Has to be off before the contact check, or takeHit would refuse the kill.
    isInvulnerability = false;
    std::vector<qx::Collider2D*> touching;
    // A hazard entered under protection may give no new contact event, so standing contacts are
    // looked through now.
    for (const auto& c : pc2d) {
        if (!c) continue;
        touching.clear();
        c->GetContacts(touching);
        for (qx::Collider2D* other : touching) {
            if (!other) continue;
            // The KillScr may sit on the collider's own object or on the body that carries the
            // collider.
            if (other->gameObject()->GetComponent<KillScr>() ||
                (other->attachedRigidbody() &&
                 other->attachedRigidbody()->gameObject()->GetComponent<KillScr>())) {
                takeHit(KILL_DAMAGE);
                return;
            }
        }
    }
}

void HeroScr::SetSuper(bool value) {
    isSuper = value;
    // Switching super off also ends a timed protection that was still running.
    isInvulnerability = value;
}

// ---------------------------------------------------------------- position

void HeroScr::callTeleport(qx::Vector3 position) {
    if (!pgs || !pgs->pv) {
        setPosTo(position);
        return;
    }
    Net(*this).Rpc(pgs->pv, "teleportTo", qx::NetTarget::All(), {position});
}

void HeroScr::teleportTo(qx::Vector3 position, int sender) {
    if (IsRPCAuthorized(sender, "teleportTo")) setPosTo(position);
}

void HeroScr::setPosTo(qx::Vector3 position) {
    transform()->SetPosition(position);
}

void HeroScr::setX(float x) {
    qx::Vector3 p = getPos();
    p.x = x;
    setPosTo(p);
}

void HeroScr::setY(float y) {
    qx::Vector3 p = getPos();
    p.y = y;
    setPosTo(p);
}

void HeroScr::setXY(float x, float y) {
    setPosTo({x, y, getPos().z});
}

qx::Vector2 HeroScr::getXY() const {
    const qx::Vector3 p = getPos();
    return {p.x, p.y};
}

qx::Vector3 HeroScr::getPos() const {
    return transform()->position();
}

void HeroScr::AddToPos(qx::Vector3 offset) {
    setPosTo(getPos() + offset);
}

void HeroScr::HardMove(qx::Vector2 velocity, float /*time*/) {
    if (rb) rb->SetVelocity(velocity);
}

qx::Vector2 HeroScr::GetVelocity() const {
    return rb && gameObject()->activeInHierarchy() ? rb->velocity() : qx::Vector2{};
}

qx::Rigidbody2D* HeroScr::getRb() const {
    return rb.get();
}

void HeroScr::setPGS(PlayerGOscr* p) {
    pgs = p;
}

PlayerGOscr* HeroScr::getPGS() const {
    return pgs.get();
}

bool HeroScr::pvIsMine() const {
    // No player object counts as own, so a lone hero still takes the controls.
    return !pgs || pgs->pvIsMine();
}

// ---------------------------------------------------------------- controls

void HeroScr::downLeft() {
    if (hms && pvIsMine()) hms->downLeft();
}
void HeroScr::downRight() {
    if (hms && pvIsMine()) hms->downRight();
}
void HeroScr::downUp() {
    if (hms && pvIsMine()) hms->downUp();
}
void HeroScr::upLeft() {
    if (hms && pvIsMine()) hms->upLeft();
}
void HeroScr::upRight() {
    if (hms && pvIsMine()) hms->upRight();
}

// ---------------------------------------------------------------- look

void HeroScr::SetColors(qx::Color body, qx::Color pants) {
    if (!heroSkinBodyInGame) return;
    body.a = pants.a = 1;
    heroSkinBodyInGame->SetBodyColor(body);
    heroSkinBodyInGame->SetPantsColor(pants);
}

qx::Color HeroScr::getBodyColor() const {
    return heroSkinBodyInGame ? heroSkinBodyInGame->bodyColor : qx::Color::white();
}

qx::Color HeroScr::getPantsColor() const {
    return heroSkinBodyInGame ? heroSkinBodyInGame->pantsColor : qx::Color::black();
}

qx::Color HeroScr::getMidColor() const {
    const qx::Color b = getBodyColor(), p = getPantsColor();
    return {(b.r + p.r) / 2, (b.g + p.g) / 2, (b.b + p.b) / 2, 1};
}

void HeroScr::SetDashEyes(bool dash) {
    if (heroSkinBodyInGame)
        heroSkinBodyInGame->SetEyeColor(dash ? qx::Color{0.5f, 0.5f, 0.5f, 1} : getMidColor());
}

void HeroScr::SetLayerOrder(int offset) {
    // The offset adds to the present order, so calling twice with -21 gives -42.
    if (heroSkinBodyInGame) heroSkinBodyInGame->AddToLayers(offset);
    if (shineGo)
        if (auto* sr = shineGo->GetComponent<qx::SpriteRenderer>()) sr->sortingOrder += offset;
}

void HeroScr::takeStar() {
    // Only the owner's client reports the star; otherwise each copy would claim it as well.
    if (GameScr::instance && pgs && pvIsMine()) GameScr::instance->callTakeStar(pgs->player);
}

bool HeroScr::isInside() const {
    const qx::Vector3 p = getPos();
    for (qx::Collider2D* c : qx::Physics2D::OverlapCircleAll({p.x, p.y}, 0.1f)) {
        // Only layer 0 counts here, and the hero's own and child colliders are skipped, since the
        // 0.1 circle at its position could find them.
        if (!c || c->gameObject()->layer != 0) continue;
        if (c->transform()->IsChildOf(transform())) continue;
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- the player's stream

qx::NetValue HeroScr::WriteStream() const {
    const float facing = hms ? hms->GetTurn().x : 1.f;
    HookScr* hook = hms ? hms->hook.get() : nullptr;
    // The hook's place is filled with an empty value when there is none, so the facing stays first
    // and the list has two parts.
    return qx::NetValue::List{facing, hook ? hook->WriteStream() : qx::NetValue{}};
}

void HeroScr::ReadStream(const qx::NetValue& data) {
    if (!hms) return;
    const qx::NetValue* facing = &data;
    if (data.is(qx::NetValue::Kind::List)) {
        const qx::NetValue::List& parts = data.asList();
        if (parts.empty()) return;
        facing = &parts[0];
        // The hook's part is applied before the facing is checked, so a bad facing does not hold
        // it back.
        if (parts.size() > 1 && hms->hook) hms->hook->ReadStream(parts[1]);
    }
    if (!facing->is(qx::NetValue::Kind::Float)) return;
    const float t = facing->asFloat(1.f);
    // Any number is snapped to a full turn: -0.4 gives -1, and 0 gives 1.
    hms->SetTurn(t < 0 ? -1.f : 1.f);
}
