// The level controller's shared actions and remote calls, with the checks of who may send them.
#include "gameplay/GameScr.h"

#include <cmath>
#include <initializer_list>
#include <map>

#include "foundation/MyConst.h"
#include "gameplay/CallShape.h"
#include "gameplay/GameUIScr.h"
#include "gameplay/HeroScr.h"
#include "gameplay/PlayerGOscr.h"
#include "logic/PlayerRecolorer.h"
#include "multiplayer/GameNetScr.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/net/NetModule.h"
#include "platform/net/NetService.h"
#include "presentation/MyLineDrawMouseScr.h"
#include "world/CheckPointScr.h"
#include "world/CommonObjScr.h"
#include "world/StarScr.h"
#include "world/bosses/BossScr.h"

using Kind = qx::NetValue::Kind;

namespace {
// Lives the team gains when a star is taken outside story levels; TakeStar adds them on each
// client that accepts the call.
constexpr int STAR_LIVES = 10;
// A player's own boss hits: a shot may destroy a few pieces at once, but never many in a second.
constexpr size_t kBossHitBurst = 4;
// Seconds a hit stays counted. With a burst of 4, hits at 0.0, 0.1, 0.2 and 0.3 fill the window,
// one at 0.9 is refused, and one at 1.0 passes because the first has then aged out.
constexpr double kBossHitWindow = 1.0;
// Seconds before one player's restart counts again.
constexpr double kRestartWindow = 3.0;

// Sender → when its last restart was taken. An engine module, so that it outlives the reload a
// restart causes.
struct RestartTimes : qx::EngineModule {
    // The engine argument is unused; the constructor takes it because modules are built from their
    // engine.
    explicit RestartTimes(qx::Engine&) {}
    std::map<int, double> bySender;
};

// Wraps an actor number as a player reference, so that it arrives as Kind::Player. OnRemoteCall
// checks for that kind, and a plain integer would be refused as wrong arguments.
qx::NetValue PlayerArg(int actor) {
    return qx::NetPlayerRef{actor};
}

} // namespace

// Only logs and returns false. It does not stop the caller, so a handler has to return by itself
// right after it, before it changes any state.
bool GameScr::Refuse(std::string_view call, int sender, std::string_view why) const {
    qx::Log::Warning("GameScr: refused \"" + std::string(call) + "\" from " + std::to_string(sender) + ": " +
                     std::string(why));
    return false;
}

qx::NetService& GameScr::Net() const {
    return qx::NetModule::Of(*gameObject()->engine());
}

int GameScr::LocalActor() const {
    return Net().LocalPlayer().actor;
}

int GameScr::MasterActor() const {
    return Net().MasterActor();
}

bool GameScr::IsMasterClient() const {
    return Net().IsMasterClient();
}

bool GameScr::InRoom() const {
    return Net().InRoom();
}

// Sends on the level's own view, whose calls come back in through OnRemoteCall. The method string
// must match a branch there exactly, and the arguments must match that branch's shape in order and
// kind.
void GameScr::Rpc(const char* method, qx::NetTarget target, qx::NetArgs args) {
    Net().Rpc(VIEW_ID, method, target, args);
}

// Checks the number and kinds of the arguments before reading any of them, then passes them on
// with the sender the service stamped on the call. Whether that sender may make the call is left
// to the handler, since it depends on the level's state.
void GameScr::OnRemoteCall(const qx::NetCall& call) {
    const qx::NetArgs& a = call.args;
    const std::string& m = call.method;
    auto bad = [&] { Refuse(m, call.sender, "wrong arguments"); };
    if (m == "DoAct") {
        if (!CallShaped(a, {Kind::Int, Kind::Int, Kind::Player, Kind::Vec3})) return bad();
        DoAct(a[0].asInt(), a[1].asInt(), a[2].asActor(), a[3].asVec3(), call.sender);
    } else if (m == "allDie") {
        if (!CallShaped(a, {Kind::Int, Kind::Int})) return bad();
        allDie(a[0].asInt(), a[1].asInt(), call.sender);
    } else if (m == "WinTheGame") {
        // The null form is a win without a named player, which callWinTheGame sends for kNoActor.
        if (!CallShaped(a, {Kind::Player}) && !CallShaped(a, {Kind::Null})) return bad();
        WinTheGame(a[0].asActor(), call.sender);
    } else if (m == "rpcRestart") {
        if (!a.empty()) return bad();
        rpcRestart(call.sender);
    } else if (m == "TakeStar") {
        if (!CallShaped(a, {Kind::Player})) return bad();
        TakeStar(a[0].asActor(), call.sender);
    } else if (m == "GoCheckPoint") {
        if (!CallShaped(a, {Kind::Int, Kind::Player})) return bad();
        GoCheckPoint(a[0].asInt(), a[1].asActor(), call.sender);
    } else if (m == "goResurectAfterStage") {
        if (!CallShaped(a, {Kind::Int})) return bad();
        goResurectAfterStage(a[0].asInt(), call.sender);
    } else if (m == "goReviveStage") {
        if (!CallShaped(a, {Kind::Int})) return bad();
        // The player object's revival: it revives the sender's own object, so only its owner can.
        PlayerGOscr* own = call.sender == LocalActor() ? player.get() : GetPlayerGo(call.sender);
        if (!own) {
            Refuse(m, call.sender, "no player object of the sender");
            return;
        }
        // Checked here because goReviveStage on the player object receives only the number;
        // CheckPoint gives null outside the list.
        if (!CheckPoint(a[0].asInt())) {
            Refuse(m, call.sender, "unknown checkpoint " + std::to_string(a[0].asInt()));
            return;
        }
        own->goReviveStage(a[0].asInt());
    } else if (m == "drawLine") {
        // A drawing is a bounded list of plain finite points, whatever the peer sent.
        if (a.size() != 1 || !a[0].is(Kind::List)) return bad();
        const auto& list = a[0].asList();
        // Tested before any point is copied, so an oversized list costs no conversion. Exactly
        // MAX_DRAW_POINTS still passes, which is the most CallSendPicture sends.
        if (list.size() > MyLineDrawMouseScr::MAX_DRAW_POINTS) {
            Refuse(m, call.sender, "too many points");
            return;
        }
        std::vector<qx::Vector2> points;
        for (const auto& v : list) {
            qx::Vector2 p = v.asVec2({NAN, NAN});
            // One bad point drops the whole drawing: nothing is drawn until the full list has
            // passed. The kind is tested as well as the values, and a NaN or infinite coordinate
            // fails isfinite.
            if (!v.is(Kind::Vec2) || !std::isfinite(p.x) || !std::isfinite(p.y)) {
                Refuse(m, call.sender, "a point that is not a finite 2D point");
                return;
            }
            points.push_back(p);
        }
        drawLine(points, call.sender);
    } else if (m == PlayerRecolorer::CALL) {
        // Receive gets the whole call, sender included, with its arguments not yet checked at this
        // point.
        PlayerRecolorer::Receive(*this, call);
    } else if (m == "hitBoss") {
        if (!CallShaped(a, {Kind::Int, Kind::Player})) return bad();
        hitBoss(a[0].asInt(), a[1].asActor(), call.sender);
    } else if (m == "kickMe") {
        if (!CallShaped(a, {Kind::Player})) return bad();
        kickMe(a[0].asActor(), call.sender);
    } else {
        Refuse(m, call.sender, "no such call");
    }
}

// The colour parameter is unused and not sent: receivers take the line colour from their copy of
// the sender's hero. The z coordinate is dropped too, and drawLine puts 0 in its place.
void GameScr::CallSendPicture(const std::vector<qx::Vector3>& points, qx::Color) {
    if (isOffline() || !InRoom()) return;
    qx::NetValue::List list;
    // A longer drawing is cut to its first MAX_DRAW_POINTS points, because receivers refuse a
    // longer list entirely.
    for (size_t i = 0; i < points.size() && i < MyLineDrawMouseScr::MAX_DRAW_POINTS; ++i)
        list.emplace_back(qx::Vector2{points[i].x, points[i].y});
    Rpc("drawLine", qx::NetTarget::Others(), {qx::NetValue(std::move(list))});
}

void GameScr::drawLine(const std::vector<qx::Vector2>& points, int sender) {
    PlayerGOscr* who = GetPlayerGo(sender);
    MyLineDrawMouseScr* draw = MyLineDrawMouseScr::instance.get();
    // The sender's player object or hero may not exist on this client; the drawing is then skipped
    // without a log line.
    if (!who || !who->hs || !draw) return;
    std::vector<qx::Vector3> pts;
    pts.reserve(points.size());
    for (qx::Vector2 p : points) pts.push_back({p.x, p.y, 0});
    draw->drawLine(pts, who->hs->getLineColor());
}

// A player who leaves by themselves is removed the same way as one who was kicked.
void GameScr::OnPlayerLeftRoom(const qx::NetPlayer& left) {
    kickPlayer(left.actor);
}

void GameScr::OnRoomPropertiesUpdate(const qx::NetProps& changed) {
    // The room's setting changed while the level runs (its master or a moderator).
    if (auto it = changed.find("isHeroIntersection"); it != changed.end() && it->second.is(qx::NetValue::Kind::Bool))
        SetHeroIntersection(it->second.asBool());
}

// ---- shared actions

void GameScr::CallAct(int index, int act, qx::Vector3 vec, bool onlySolo) {
    // In solo mode an onlySolo action stays on this client even inside a room, while one without
    // the flag still goes to the master. In team mode the flag has no effect.
    if (isOffline() || (mode == 0 && onlySolo)) {
        DoActOfl(index, act, vec);
        return;
    }
    // Nothing is applied here. The request goes to the master, whose DoAct decides and then relays
    // it, so a client that is not the master sees its own action only when the relay arrives.
    Rpc("DoAct", qx::NetTarget::Master(), {index, act, PlayerArg(LocalActor()), vec});
}

void GameScr::DoActOfl(int index, int act, qx::Vector3 vec) {
    // The index is a position in comMas, so online all clients must hold the same objects in the
    // same order. An empty reference at a valid index is skipped as well.
    if (index < 0 || index >= static_cast<int>(comMas.size()) || !comMas[static_cast<size_t>(index)]) return;
    CommonObjScr& cos = *comMas[static_cast<size_t>(index)];
    PlayerGOscr* me = PlayerGOscr::instance.get();
    if (cos.CanAct(act, me, vec)) cos.Act(act, me, vec);
}

void GameScr::DoAct(int index, int act, int actor, qx::Vector3 vec, int sender) {
    const bool master = IsMasterClient();
    // The rule depends on who receives. The master accepts a request only from the player it
    // names; other clients accept only the master's relay, which may name anyone. For example, a
    // request from actor 3 naming 3 passes on the master, and the relay naming 3 passes elsewhere
    // because the master sent it.
    if (master ? actor != sender : sender != MasterActor()) {
        Refuse("DoAct", sender, master ? "names another player" : "not from the master");
        return;
    }
    if (index < 0 || index >= static_cast<int>(comMas.size()) || !comMas[static_cast<size_t>(index)]) {
        Refuse("DoAct", sender, "unknown object " + std::to_string(index));
        return;
    }
    CommonObjScr& cos = *comMas[static_cast<size_t>(index)];
    PlayerGOscr* who = GetPlayerGo(actor);
    // An action the object does not currently allow is a normal outcome, such as two players
    // acting at once, so it is dropped without a log line. On the master this also keeps it from
    // being relayed.
    if (!cos.CanAct(act, who, vec)) return;
    cos.Act(act, who, vec);
    // The master alone hands accepted actions on, in the order it accepted them.
    if (master && InRoom()) Rpc("DoAct", qx::NetTarget::Others(), {index, act, PlayerArg(actor), vec});
}

// ---- boss hits

void GameScr::callHitBoss(int hbt_id) {
    if (isOffline() || !InRoom()) {
        if (BossScr* boss = BossScr::instance.get()) boss->setHit(hbt_id);
        return;
    }
    // The target includes this client, so the local boss takes the hit in hitBoss like everyone
    // else's; calling setHit here too would count it twice.
    Rpc("hitBoss", qx::NetTarget::All(), {hbt_id, PlayerArg(LocalActor())});
}

void GameScr::hitBoss(int hbt_id, int actor, int sender) {
    // The master may name any player and skips the rate limit below.
    const bool fromMaster = sender == MasterActor();
    if (!fromMaster && sender != actor) {
        Refuse("hitBoss", sender, "names another player");
        return;
    }
    BossScr* boss = BossScr::instance.get();
    if (!boss) {
        Refuse("hitBoss", sender, "no boss in this level");
        return;
    }
    if (!boss->ValidHit(hbt_id)) {
        Refuse("hitBoss", sender, std::string("unknown part ").append(std::to_string(hbt_id)));
        return;
    }
    if (!fromMaster) {
        std::vector<double>& times = bossHitTimes[sender];
        const double now = qx::Time::unscaledTime;
        // Old entries go first, so the size that follows counts only hits within the window.
        std::erase_if(times, [now](double t) { return now - t >= kBossHitWindow; });
        if (times.size() >= kBossHitBurst) {
            Refuse("hitBoss", sender, "too many hits");
            return;
        }
        // Only accepted hits are recorded; refused ones do not prolong the block.
        times.push_back(now);
    }
    boss->setHit(hbt_id);
}

// ---- lives and respawn

void GameScr::callAllDie() {
    // The new total is sent, not the loss, and allDie assigns it. The sender therefore does not
    // lose a second life when its own call arrives: 20 becomes 19 here, and every client sets 19.
    --team_live;
    Rpc("allDie", qx::NetTarget::All(), {team_live, stage});
}

void GameScr::allDie(int lives, int atStage, int sender) {
    if (sender != MasterActor()) {
        Refuse("allDie", sender, "not from the master");
        return;
    }
    // Tested before anything changes, so a refused call leaves lives and stage as they were.
    if (!CheckPoint(atStage)) {
        Refuse("allDie", sender, "unknown checkpoint " + std::to_string(atStage));
        return;
    }
    // Runs while team_live and stage still hold their old values; the new ones are set just after
    // it.
    RespawnFromStage();
    team_live = lives;
    stage = atStage;
    // Zero lives still allow a respawn; the game is over only when the count reaches -1.
    if (lives < 0) {
        GameOver();
        return;
    }
    RefreshTextOnCPs();
    respawnTo(atStage);
}

// ---- checkpoints

void GameScr::callToCheckPoint(int checkpoint, int actor) {
    Rpc("GoCheckPoint", qx::NetTarget::All(), {checkpoint, PlayerArg(actor)});
}

void GameScr::GoCheckPoint(int checkpoint, int actor, int sender) {
    if (sender != actor) {
        Refuse("GoCheckPoint", sender, "names another player");
        return;
    }
    CheckPointScr* cp = CheckPoint(checkpoint);
    if (!cp) {
        Refuse("GoCheckPoint", sender, "unknown checkpoint " + std::to_string(checkpoint));
        return;
    }
    // In team mode a checkpoint moves the whole team: stage advances, the player who reached it
    // has their lives refreshed, and the others are teleported there. In solo mode only that
    // player's object is refreshed and the shared stage stays.
    if (mode == 1) {
        if (InRoom()) Net().SetRoomProperties({{"stage", checkpoint}});
        stage = checkpoint;
        for (auto& p : playerList) {
            if (!p) continue;
            if (p->player == actor) p->refreshLives();
            else p->tpHeroTo(cp->getPos(), false, true, true);
        }
        return;
    }
    qx::Log::Debug("GoCheckPoint");
    if (PlayerGOscr* p = GetPlayerGo(actor)) p->RefreshGraveAndLive();
}

void GameScr::callResurectAfterStage(int checkpoint) {
    Rpc("goResurectAfterStage", qx::NetTarget::All(), {checkpoint});
}

void GameScr::goResurectAfterStage(int checkpoint, int sender) {
    if (!CheckPoint(checkpoint)) {
        Refuse("goResurectAfterStage", sender, "unknown checkpoint " + std::to_string(checkpoint));
        return;
    }
    // Each client decides for its own player only. With checkpoint 3, a dead player whose stage is
    // 2 stays dead, while one at stage 3 or 5 is revived at 3.
    if (player && player->isDead && player->getStage() >= checkpoint) player->callReviveStage(checkpoint);
}

// The player object is not sent: receivers find it from the call's sender, so this works only for
// the local player's own object.
void GameScr::SendReviveStage(PlayerGOscr& /*who*/, int checkpoint) {
    Rpc("goReviveStage", qx::NetTarget::All(), {checkpoint});
}

// ---- win, restart, star, kick

void GameScr::callWinTheGame(int actor) {
    Rpc("WinTheGame", qx::NetTarget::All(), {actor == qx::kNoActor ? qx::NetValue() : PlayerArg(actor)});
}

void GameScr::WinTheGame(int actor, int sender) {
    if (actor != qx::kNoActor && sender != actor) {
        Refuse("WinTheGame", sender, "names another player");
        return;
    }
    if (player) player->BlockHero();
    // Only the master clears the stored stage, so the property is written once per win call rather
    // than by every client.
    if (InRoom() && IsMasterClient()) Net().SetRoomProperties({{"stage", 0}});
    GameUIScr* ui = GameUIScr::instance.get();
    if (ui && actor != qx::kNoActor) {
        const qx::NetPlayer* who = Net().FindPlayer(actor);
        ui->writeFirst(who ? who->nickName : std::string("Player"));
    }
    // Only the first win records the time and shows the panel. Later ones still block the hero and
    // write their player's name.
    if (!isWin) {
        isWin = true;
        timeForWin = static_cast<float>(qx::Time::time - startTime);
        if (ui) ui->showWin();
    }
}

void GameScr::goRestart() {
    // Only a team game in a room restarts everyone together. A story chapter with a single player
    // object, like solo or offline play, restarts locally.
    if (InRoom() && !isOffline() && mode == 1) {
        const bool loneStory = gameType == MyConst::MAP_TYPE_STORY && playerList.size() == 1;
        if (!loneStory) {
            Rpc("rpcRestart", qx::NetTarget::All(), {});
            return;
        }
    }
    Restart();
}

void GameScr::rpcRestart(int sender) {
    // Any player of the room may restart it; one who is not in it may not, nor may one player
    // restart the room over and over.
    if (!Net().FindPlayer(sender)) {
        Refuse("rpcRestart", sender, "not a player of the room");
        return;
    }
    std::map<int, double>& times = gameObject()->engine()->Module<RestartTimes>().bySender;
    const double now = qx::Time::unscaledTime;
    // Expired entries are removed before the lookup, so whatever remains blocks its sender: a
    // restart at 10.0 blocks one at 12.9 but not one at 13.0. An entry later than now is dropped
    // too, so a clock that starts over cannot lock a player out.
    std::erase_if(times, [now](const auto& e) { return now < e.second || now - e.second >= kRestartWindow; });
    if (times.contains(sender)) {
        Refuse("rpcRestart", sender, "restarted a moment ago");
        return;
    }
    // Stored before the reload, in the module that survives it.
    times[sender] = now;
    ReloadScene();
}

void GameScr::callTakeStar(int actor) {
    Rpc("TakeStar", qx::NetTarget::All(), {PlayerArg(actor)});
}

void GameScr::TakeStar(int actor, int sender) {
    if (sender != actor) {
        Refuse("TakeStar", sender, "names another player");
        return;
    }
    // The first call to arrive wins; when two players touch the star together, the second adds no
    // lives.
    if (starTaked) return;
    const qx::NetPlayer* who = Net().FindPlayer(actor);
    const std::string name = who ? who->nickName : std::string("Player");
    qx::Log::Debug(name + " take the star!");
    if (GameUIScr* ui = GameUIScr::instance.get()) ui->takeStar(name);
    // In a story chapter the name is still shown, but the star is not marked as taken, its objects
    // stay and no lives are added.
    if (gameType == MyConst::MAP_TYPE_STORY) return;
    starTaked = true;
    for (StarScr* star : gameObject()->engine()->FindObjectsOfType<StarScr>(true))
        star->gameObject()->SetActive(false);
    AddTeamLive(STAR_LIVES);
}

// When a GameNetScr exists it handles the kick, including the decision about the sender. The
// master check below covers only levels without one.
void GameScr::kickMe(int actor, int sender) {
    if (GameNetScr* gns = GameNetScr::instance.get()) {
        gns->kickMe(actor, sender);
        return;
    }
    if (sender != MasterActor()) {
        Refuse("kickMe", sender, "not from the master");
        return;
    }
    // The named player leaves the room by itself, while the other clients only remove that player
    // from their level.
    if (actor == LocalActor()) {
        Net().LeaveRoom();
        return;
    }
    kickPlayer(actor);
}
