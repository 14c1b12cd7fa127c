// The player object's remote calls, with the checks of who may send them, and its emotes, win,
// hand-over and kick.
#include "gameplay/CallShape.h"
#include "gameplay/PlayerGOscr.h"

#include "foundation/MyConst.h"
#include "foundation/MyCoroutine.h"
#include "foundation/MyFunc.h"
#include "gameplay/AnimatorControllerScr.h"
#include "gameplay/DeathAnimScr.h"
#include "gameplay/GameScr.h"
#include "gameplay/GraveScr.h"
#include "gameplay/HeroEffects.h"
#include "gameplay/HeroMoveScr.h"
#include "gameplay/HeroScr.h"
#include "gameplay/ICarried.h"
#include "gameplay/MindScr.h"
#include "gameplay/PlayerSoundScr.h"
#include "menus/HeroSkinBodyInGame.h"
#include "multiplayer/GameNetScr.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/net/NetModule.h"
#include "platform/net/NetService.h"
#include "platform/physics/Rigidbody2D.h"
#include "presentation/CameraFollowScr.h"
#include "world/CheckPointScr.h"

using Kind = qx::NetValue::Kind;

namespace {
// The win effect drifts toward the finish by this much per physics step.
constexpr float WIN_DRIFT = 0.01f;
// Emotes of one player closer together than this are not shown: the sender's interface allows
// one per 3 s, so only a forged stream runs into it.
constexpr double SAY_MIN_GAP = MyConst::BLOCK_MIND_TIME / 2;

qx::NetService& Net(const qx::Component& c) {
    return qx::NetModule::Of(*c.gameObject()->engine());
}

} // namespace

bool PlayerGOscr::SenderInRoom(int sender) const {
    if (sender == qx::kNoActor) return false;
    const qx::NetService& net = Net(*this);
    return !net.InRoom() || net.FindPlayer(sender) != nullptr;
}

// ---------------------------------------------------------------- sending

void PlayerGOscr::callRevivePlace(qx::Vector3 position) {
    if (pv == 0) {
        // A local object is only ever revived by its own player.
        ReviveSelf(position);
        return;
    }
    Net(*this).Rpc(pv, "goRevivePlace", qx::NetTarget::All(), {position});
}

void PlayerGOscr::callReviveStage(int n) {
    if (pv == 0) {
        // The offline service brings the level's call back to this client.
        if (GameScr::instance) GameScr::instance->SendReviveStage(*this, n);
        return;
    }
    Net(*this).Rpc(pv, "goReviveStage", qx::NetTarget::All(), {n});
}

void PlayerGOscr::callToSay(int emote) {
    if (GameScr::isOffline() || pv == 0) {
        if (mindScr) mindScr->setId(emote);
        return;
    }
    Net(*this).Rpc(pv, "say", qx::NetTarget::All(), {emote});
}

// ---------------------------------------------------------------- receiving

void PlayerGOscr::OnRemoteCall(const qx::NetCall& call) {
    const qx::NetArgs& a = call.args;
    const std::string& m = call.method;
    auto refuse = [&](const char* why) {
        qx::Log::Warning(std::string("PlayerGOscr: refused \"")
                             .append(m)
                             .append("\" from ")
                             .append(std::to_string(call.sender))
                             .append(": ")
                             .append(why));
    };
    if (m == "say") {
        if (!CallShaped(a, {Kind::Int})) return refuse("wrong arguments");
        say(a[0].asInt(), call.sender);
    } else if (m == "goRevivePlace") {
        if (!CallShaped(a, {Kind::Vec3})) return refuse("wrong arguments");
        goRevivePlace(a[0].asVec3(), call.sender);
    } else if (m == "goReviveStage") {
        if (!CallShaped(a, {Kind::Int})) return refuse("wrong arguments");
        goReviveStage(a[0].asInt(), call.sender);
    } else if (m == "die") {
        if (!CallShaped(a, {Kind::Vec3, Kind::Int})) return refuse("wrong arguments");
        if (hs) hs->die(a[0].asVec3(), a[1].asInt(), call.sender);
    } else if (m == "teleportTo") {
        if (!CallShaped(a, {Kind::Vec3})) return refuse("wrong arguments");
        if (hs) hs->teleportTo(a[0].asVec3(), call.sender);
    } else if (m == "FormTo") {
        if (!CallShaped(a, {Kind::Int, Kind::Vec3, Kind::Bool})) return refuse("wrong arguments");
        if (animCS) animCS->FormTo(a[0].asInt(), a[1].asVec3(), a[2].asBool(), call.sender);
    } else {
        refuse("no such call");
    }
}

void PlayerGOscr::OnStream(int sender, const qx::NetValue& data) {
    if (hs && sender == player && sender != qx::kNoActor) hs->ReadStream(data);
}

void PlayerGOscr::say(int emote, int sender) {
    if (!SenderInRoom(sender)) {
        std::string line = "RPC 'say' получен от неавторизованного отправителя: ";
        if (sender != qx::kNoActor)
            if (const qx::NetPlayer* p = Net(*this).FindPlayer(sender)) line += p->nickName;
        qx::Log::Warning(line.append("!"));
        return;
    }
    if (qx::Time::unscaledTime - lastSay < SAY_MIN_GAP) {
        qx::Log::Warning(
            std::string("PlayerGOscr: emote from ").append(std::to_string(sender)).append(" too soon"));
        return;
    }
    if (mindScr && mindScr->setId(emote)) lastSay = qx::Time::unscaledTime;
}

void PlayerGOscr::goRevivePlace(qx::Vector3 place, int sender) {
    if (!SenderInRoom(sender)) {
        qx::Log::Warning(
            std::string("PlayerGOscr: refused \"goRevivePlace\" from ").append(std::to_string(sender)));
        return;
    }
    // Only a grave that can be used revives, and only from where it can be reached.
    if (!graveScr || !graveScr->CanRevive() || !graveScr->Near(place)) {
        qx::Log::Warning(std::string("PlayerGOscr: refused \"goRevivePlace\" from ")
                             .append(std::to_string(sender))
                             .append(": no grave in reach"));
        return;
    }
    if (GameScr::mode == 0) {
        if (pvIsMine()) {
            if (pss) pss->playSound(3, false);
            if (sender == player) {
                qx::Log::Debug("goRevivePlace");
                RefreshGraveAndLive();
                return;
            }
            GameScr* gs = GameScr::instance.get();
            if (gs && gs->GetTeamLive() == 1) return;
            if (gs) gs->SetTeamLive(1);
        }
        HeroRevival(place, true, true, sender);
        return;
    }
    HeroRevival(place, true, true, -1000);
}

void PlayerGOscr::goReviveStage(int n, int sender) {
    if (hs && hs->IsRPCAuthorized(sender, "goReviveStage")) goReviveStage(n);
}

void PlayerGOscr::goReviveStage(int n) {
    GameScr* gs = GameScr::instance.get();
    CheckPointScr* cp = gs ? gs->CheckPoint(n) : nullptr;
    if (!cp) {
        qx::Log::Warning(
            std::string("PlayerGOscr: refused \"goReviveStage\": no checkpoint ").append(std::to_string(n)));
        return;
    }
    tpHeroTo(cp->getPos(), false, true, true);
    gs->RespawnFromStage();
}

// ---------------------------------------------------------------- win, hand-over, kick

void PlayerGOscr::Win() {
    if (isWin) return;
    isWin = true;
    HideHero();
    GameScr* gs = GameScr::instance.get();
    if (iOnlinePlayer && gs && gs->offlinePlayer && gs->offlinePlayer.get() != this && pvIsMine()) {
        // The networked hero gives way to the local one, which shows the win.
        gs->ReplaceHeroForOffline();
        if (PlayerGOscr* local = gs->offlinePlayer.get(); local && local != this) local->Win();
        return;
    }
    BlockHero();
    DeathAnimScr* effect = heroEffects ? heroEffects->deathAnim.get() : nullptr;
    if (!effect) return;
    if (gs && !gs->checkPointsList.empty() && gs->checkPointsList.back())
        StartCoroutine(MyCoroutine::MoveTransform(effect->transform(), gs->checkPointsList.back()->getPos(),
                                                  WIN_DRIFT, false));
    effect->Win(GetPos());
}

void PlayerGOscr::CopyPlayer(PlayerGOscr& other, bool local) {
    if (hs && other.hs) {
        hs->setPosTo(other.hs->getPos());
        if (hms && other.hms) {
            hms->SetTurn(other.hms->GetTurn());
            hms->setMainProp(other.hms->getMainProp());
        }
        if (hs->rb) hs->rb->SetVelocity(other.hs->GetVelocity());
        // The keys the other hero carried go on with this one.
        if (GameScr* gs = GameScr::instance.get())
            for (const auto& entry : gs->keyMassive)
                if (entry.owner && entry.key->Carrier() == other.hs.get()) entry.key->SetCarrier(hs.get());
    }
    if (local)
        if (CameraFollowScr* cam = PlayCamera())
            if (hero) cam->setTarget(hero->transform(), true);
    state = other.state;
    id = other.id;
    stage = other.stage;
    setInstance();
}

void PlayerGOscr::kickMe() {
    if (player == qx::kNoActor) return;
    if (GameNetScr* gns = GameNetScr::instance.get()) return gns->callKickMe(player);
    Net(*this).Rpc(GameScr::VIEW_ID, "kickMe", qx::NetTarget::All(), {qx::NetPlayerRef{player}});
}

void PlayerGOscr::SetState(int s) {
    state = s;
    if (hms) hms->SetState(s);
}

void PlayerGOscr::BlockHero() {
    if (hms) hms->SetBlock(true);
}

void PlayerGOscr::SetParrent(qx::Transform* parent) {
    if (transform()->parent() != parent) transform()->SetParent(parent, true);
}

qx::Vector3 PlayerGOscr::GetPos() const {
    return hs ? hs->getPos() : transform()->position();
}

HeroMoveScr* PlayerGOscr::getHMS() const {
    return hms.get();
}
HeroScr* PlayerGOscr::getHS() const {
    return hs.get();
}
HeroSkinBodyInGame* PlayerGOscr::GetHeroSkinBodyInGame() const {
    return heroSkinBodyInGame.get();
}
GraveScr* PlayerGOscr::getGrave() const {
    return graveScr.get();
}
AnimatorControllerScr* PlayerGOscr::GetACS() const {
    return animCS.get();
}
