/*
 * Gives a player's hero the colours and skin of a Dummy figure. Init finds the figure and the
 * block's own id. Offline, DoIt applies the look directly through Act; online it only sends a call
 * to the master. Receive then runs on the master, which checks the call, applies it and passes it
 * to the others, where Receive checks and applies it again. The block id in the call picks the
 * matching recolourer on each machine.
 */
#include "logic/PlayerRecolorer.h"

#include "foundation/MyFunc.h"
#include "gameplay/CallShape.h"
#include "gameplay/GameScr.h"
#include "gameplay/HeroEffects.h"
#include "gameplay/HeroMoveScr.h"
#include "gameplay/HeroScr.h"
#include "gameplay/HookScr.h"
#include "gameplay/PlayerGOscr.h"
#include "gameplay/SkinText.h"
#include "logic/Dummy.h"
#include "logic/ParameterSlots.h"
#include "mapdata/MapLoadContext.h"
#include "mapdata/SetObjScr.h"
#include "menus/HeroSkinBodyInGame.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/net/NetService.h"
#include "platform/render/SpriteRenderer.h"

QX_COMPONENT(PlayerRecolorer) {
    r.field("dummyId", &PlayerRecolorer::dummyId)
        .field("target", &PlayerRecolorer::target)
        .field("selfId", &PlayerRecolorer::selfId)
        .method("DoIt", &PlayerRecolorer::DoIt);
}

namespace {
using Kind = qx::NetValue::Kind;

// "RRGGBBAA" is eight characters; a longer colour text from a peer is no colour.
constexpr std::size_t kMaxColourText = 16;

// Returns void so that Receive can log and leave in a single return statement.
void Refuse(int sender, std::string_view why) {
    qx::Log::Warning(std::string("PlayerRecolorer: refused \"")
                         .append(PlayerRecolorer::CALL)
                         .append("\" from ")
                         .append(std::to_string(sender))
                         .append(": ")
                         .append(why));
}
} // namespace

void PlayerRecolorer::Awake() {
    if (auto* sr = GetComponent<qx::SpriteRenderer>()) sr->SetEnabled(false);
}

void PlayerRecolorer::SetParameters(std::vector<std::string> par, int) {
    // The id is looked up as text, so stray white space around it would make the lookup miss.
    if (!par.empty()) dummyId = ParameterSlots::Trim(par.front());
}

void PlayerRecolorer::Init() {
    // Cleared first, so that running Init again with an id that finds nothing does not leave the
    // former figure in use.
    target = nullptr;
    const MapLoadContext* map = MapLoadContext::Of(*this);
    if (dummyId != "-1" && map)
        if (qx::GameObject* go = map->object(dummyId)) target = go->GetComponent<Dummy>();
    // This id travels in the call, so it has to be equal on all machines for Receive to find the
    // block.
    if (const auto* sos = GetComponent<SetObjScr>()) selfId = sos->BlockID();
}

void PlayerRecolorer::DoIt() {
    // Without a figure there is no look to hand over, so the firing does nothing.
    if (!gameObject()->activeSelf() || !target) return;
    const Dummy& figure = *target;
    GameScr* gs = GameScr::instance.get();
    if (gs && !GameScr::isOffline() && GameScr::mode != 0) {
        gs->Net().Rpc(GameScr::VIEW_ID, CALL, qx::NetTarget::Master(),
                      {selfId, qx::NetPlayerRef{gs->LocalActor()}, MyFunc::ToString(figure.primaryColor),
                       MyFunc::ToString(figure.secondaryColor), figure.skin});
        // Nothing is applied here: the look changes when the call comes through Receive, for the
        // player who fired as well.
        return;
    }
    Act(selfId, PlayerGOscr::instance.get(), figure.primaryColor, figure.secondaryColor, figure.skin);
}

// Each part of the player is looked up and skipped on its own, so a missing hook or skin body does
// not stop the rest from being recoloured. Both callers pass an id that already matches selfId.
void PlayerRecolorer::Act(int targetId, PlayerGOscr* player, qx::Color primary, qx::Color secondary,
                          const std::string& skinText) {
    if (targetId != selfId || !player) return;
    if (HeroScr* hs = player->getHS()) hs->SetColors(primary, secondary);
    if (HeroMoveScr* hms = player->getHMS(); hms && hms->hook) hms->hook->setColor(primary, secondary);
    if (HeroSkinBodyInGame* look = player->GetHeroSkinBodyInGame()) look->SetSkin(skinText);
    if (HeroEffects* fx = player->heroEffects.get()) fx->Init(primary, secondary);
}

void PlayerRecolorer::Receive(GameScr& gs, const qx::NetCall& call) {
    const qx::NetArgs& a = call.args;
    // Has to come before any argument is read, since the indexes and conversions below rely on
    // five values of these kinds.
    if (!CallShaped(a, {Kind::Int, Kind::Player, Kind::String, Kind::String, Kind::String}))
        return Refuse(call.sender, "wrong arguments");
    const std::string primaryText = a[2].asString(), secondaryText = a[3].asString();
    std::string skinText = a[4].asString();
    // Lengths are limited before the texts are parsed and before the master sends them on to the
    // others.
    if (primaryText.size() > kMaxColourText || secondaryText.size() > kMaxColourText)
        return Refuse(call.sender, "a colour text that is no colour");
    if (skinText.size() > SkinText::kMaxText) return Refuse(call.sender, "a skin text that is too long");
    // Only the master hands looks on, and it takes each player's look only from that player.
    const int named = a[1].asActor();
    const bool master = gs.IsMasterClient();
    // On the master, a call from actor 3 must name actor 3. Elsewhere the named player may be
    // anyone, but the sender must be the master.
    if (master ? named != call.sender : call.sender != gs.MasterActor())
        return Refuse(call.sender, master ? "names another player's hero" : "not from the master");
    const int targetId = a[0].asInt();
    PlayerRecolorer* block = nullptr;
    // There is no break, so if several blocks share an id the last one found is used.
    for (PlayerRecolorer* r : gs.gameObject()->engine()->FindObjectsOfType<PlayerRecolorer>(true))
        if (r->selfId == targetId) block = r;
    if (!block) return Refuse(call.sender, std::string("no recolourer with id ").append(std::to_string(targetId)));
    // The local player comes from the game's own reference, other players from a lookup by actor
    // number.
    PlayerGOscr* who = named == gs.LocalActor() ? gs.player.get() : gs.GetPlayerGo(named);
    if (!who) return Refuse(call.sender, "no player object of the player named");
    block->Act(targetId, who, MyFunc::ToColor(primaryText), MyFunc::ToColor(secondaryText), skinText);
    // Reached only after every check has passed and the look is applied here, so refused calls go
    // no further. The arguments are passed on unchanged, still naming the player who fired.
    if (master && gs.InRoom()) gs.Net().Rpc(GameScr::VIEW_ID, CALL, qx::NetTarget::Others(), a);
}
