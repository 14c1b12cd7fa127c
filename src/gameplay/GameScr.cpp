/*
 * Runs one level from waking to its end: it settles the game type, gathers checkpoints and world
 * objects, brings in the local hero and handles deaths, respawns, wins and restarts. Awake
 * prepares what Start reads, and Start picks a story, offline or networked hero. Solo play can
 * begin offline while a room is sought; the ReplaceHero methods later swap the two heroes and copy
 * the state across. netObjects maps view ids to networked objects, and stage is the checkpoint
 * index used for spawning.
 */
#include "gameplay/GameScr.h"
#include "gameplay/ICarried.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "foundation/MyConst.h"
#include "foundation/MyEventOnTrigger.h"
#include "gameplay/GameNetUIScr.h"
#include "gameplay/GameParameter.h"
#include "gameplay/GameUIScr.h"
#include "gameplay/HeroMoveScr.h"
#include "gameplay/HeroScr.h"
#include "gameplay/PlayerGOscr.h"
#include "gameplay/SaveManager.h"
#include "gameplay/SynchMaster.h"
#include "mapdata/MapInfo.h"
#include "mapdata/SaveLoadMap.h"
#include "menus/MenuCoinScr.h"
#include "menus/TestMenuScr.h"
#include "multiplayer/GameNetScr.h"
#include "online/PlayerAccount.h"
#include "platform/ComponentCast.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/Time.h"
#include "platform/net/NetModule.h"
#include "platform/net/NetService.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "presentation/CameraFollowScr.h"
#include "presentation/MyCameraScr.h"
#include "presentation/sound/MyMusicBox.h"
#include "story/GameEventsScr.h"
#include "story/StoryScr.h"
#include "world/CheckPointScr.h"
#include "world/CoinScr.h"
#include "world/CommonObjScr.h"
#include "world/IBody.h"
#include "world/PortalScr.h"

QX_COMPONENT(GameScr) {
    r.field("isDash", &GameScr::isDash)
        .field("isHook", &GameScr::isHook)
        .field("isLeft", &GameScr::isLeft)
        .field("isRight", &GameScr::isRight)
        .field("isUp", &GameScr::isUp)
        .field("isZoomOut", &GameScr::isZoomOut)
        .field("OnlyOffline", &GameScr::OnlyOffline)
        .field("bossRoom", &GameScr::bossRoom)
        .field("noSaves", &GameScr::noSaves)
        .field("levelName", &GameScr::levelName)
        .method("RespawnFromStage", static_cast<void (GameScr::*)()>(&GameScr::RespawnFromStage))
        .order(-400);
}

void GameScr::Awake() {
    instance = this;
    // Trigger areas of a scene that wait for the local hero know it by its body.
    MyEventOnTrigger::isLocalHeroBody = [](qx::Collider2D* c) {
        // The player is looked up at each call, so the test follows the hero when it is swapped
        // between offline and networked play.
        const PlayerGOscr* p = PlayerGOscr::instance.get();
        return c && p && p->hero && c->gameObject() == p->hero.get();
    };
    startTime = qx::Time::time;
    gameEventsScr = GetComponent<GameEventsScr>();
    sts = GetComponent<StoryScr>();
    // Needs sts, which marks a story level, and its gameType decides below whether the room may
    // name the map.
    CheckGameType();
    // A value of -1 leaves the field as it is; 1 turns invincibility on and other values turn it
    // off.
    if (TestMenuScr::invincible != -1) heroIsInvinceble = TestMenuScr::invincible == 1;
    qx::NetService& net = Net();
    // Outside a room the fields keep their values, and inside one an absent property leaves its
    // field alone.
    if (const qx::NetRoom* room = net.InRoom() ? net.CurrentRoom() : nullptr) {
        // Read before the map name, which is taken from the room only when this mode is not 0.
        if (auto it = room->props.find("mode"); it != room->props.end()) mode = it->second.asInt(mode);
        if (gameType != MyConst::MAP_TYPE_STORY && mode != 0)
            if (auto it = room->props.find("map"); it != room->props.end()) levelName = it->second.asString();
        if (auto it = room->props.find("isHeroIntersection"); it != room->props.end())
            isHeroIntersection = it->second.asBool(isHeroIntersection);
    }
    viewSub = net.RegisterView(VIEW_ID, *this);
    roomSub = net.Subscribe(*this);
    // The offline decision: levels that are always played offline, and boss levels in solo mode,
    // switch the game offline until they end.
    if (!MyConst::WANT_OFFLINE && (OnlyOffline || (mode == 0 && bossRoom))) {
        MyConst::WANT_OFFLINE = true;
        // Remembers that this level set the flag, so OnDestroy clears it here but leaves alone a
        // flag that was set beforehand.
        changedOffline = true;
    }
    team_live = mode == 0 ? 1 : MyConst::TEAM_LIVES;
    worldGo = gameObject()->engine()->Find("world");
    checkPointsList.clear();
    if (qx::Transform* list = transform()->Find("checkPointsList")) {
        for (qx::Transform* child : list->Children()) {
            auto* cp = child->gameObject()->GetComponent<CheckPointScr>();
            // An entry may be the checkpoint itself or a holder with the checkpoint as its first
            // child. Entries that are neither are skipped, so stage numbers count only the
            // checkpoints found.
            if (!cp && child->childCount() > 0) cp = child->GetChild(0)->gameObject()->GetComponent<CheckPointScr>();
            if (cp) checkPointsList.emplace_back(cp);
        }
    }
    // Has to follow the setting of team_live and the filling of the list, since it writes the
    // count into the labels.
    RefreshTextOnCPs();
    SetHeroIntersection(isHeroIntersection);
    comMas.clear();
    census.reset();
    if (worldGo) {
        // One walk of the level serves this start and the sync master's, which wakes next.
        census = std::make_shared<WorldCensus>(SynchMaster::Census(worldGo->transform()));
        for (CommonObjScr* cos : census->activeCommons) {
            // The id equals the object's index in comMas, so it is set before the push: the first
            // object gets 0, the next 1.
            cos->SetId(static_cast<int>(comMas.size()));
            comMas.emplace_back(cos);
            if (auto* key = dynamic_cast<ICarried*>(cos)) keyMassive.push_back({qx::Ref<qx::Component>(cos), key});
        }
    }
    if (!checkPointsList.empty())
        if (qx::Camera* cam = qx::Camera::main()) {
            const qx::Vector3 at = checkPointsList.front()->getPos();
            qx::Transform* ct = cam->transform();
            // Only x and y go to the first checkpoint; the camera keeps its own z.
            ct->SetPosition({at.x, at.y, ct->position().z});
        }
}

void GameScr::Start() {
    if (sts) {
        // Checkpoints up to the loaded stage put back what they set up, the save's own reactions
        // follow, and the hero comes last unless the chapter brings it in later.
        sts->StoryPointsRecheck();
        // CheckGameType sets isLoaded when it takes over a saved checkpoint.
        if (isLoaded && gameEventsScr) gameEventsScr->Loading();
        if (sts->createHero) sts->CreateHero();
        isRestart = false;
        return;
    }
    if (mode == 0) {
        qx::Log::Debug("go connect");
        qx::Log::Debug(std::string("in a room: ") + (InRoom() ? "1" : "0") + ", restart: " + (isRestart ? "1" : "0"));
        // Solo play does not wait for the network: an offline hero starts at once and a room is
        // sought afterwards. A room already joined gives a networked hero directly, except after
        // Restart, which begins offline again.
        if (!InRoom() || isRestart) {
            CreateOfflinePlayer();
            tryJoinRoom();
        } else {
            CreateOnlinePlayer();
        }
    } else if (InRoom()) {
        CreateOnlinePlayer();
    } else {
        // A team scene played without its room still has its local hero.
        CreateOfflinePlayer();
    }
    // Cleared once it has been used, so it describes only the load that Restart asked for.
    isRestart = false;
    if (isLoaded && gameEventsScr) gameEventsScr->Loading();
}

void GameScr::OnDestroy() {
    if (changedOffline) MyConst::WANT_OFFLINE = false;
    // The portal list is static and outlives the scene, so this level's portals must not stay in
    // it.
    PortalScr::portalList.clear();
}

void GameScr::SetMainInfo(const MapInfo& mapInfo) {
    if (qx::Camera* cam = qx::Camera::main()) cam->backgroundColor = mapInfo.skyColor;
    isDash = mapInfo.isDash;
    isHook = mapInfo.isHook;
    // The camera components of the scene may not have woken yet.
    qx::Engine* engine = gameObject()->engine();
    MyCameraScr* view =
        MyCameraScr::instance ? MyCameraScr::instance.get() : engine->FindObjectOfType<MyCameraScr>();
    if (view) view->needWidth = static_cast<float>(mapInfo.cameraSize);
    CameraFollowScr* follow = CameraFollowScr::instance ? CameraFollowScr::instance.get()
                                                        : engine->FindObjectOfType<CameraFollowScr>();
    if (follow) {
        follow->minXAndY = {static_cast<float>(mapInfo.minX), static_cast<float>(mapInfo.minY)};
        follow->maxXAndY = {static_cast<float>(mapInfo.maxX), static_cast<float>(mapInfo.maxY)};
    }
    // A header of version 0 leaves the scene's own options in force.
    if (mapInfo.version > 0) {
        if (auto* options = GetComponent<GameParameter>()) {
            options->SetGrave = mapInfo.graveMode == 1;
            // One number carries two options: 0 gives one-way checkpoints, 1 gives death counts on
            // the labels, and another value turns both off.
            options->OneWaySave = mapInfo.CPmode == 0;
            options->CPShowDeathCount = mapInfo.CPmode == 1;
        }
    }
}

// The order of the tests decides the type: a level name with the CM prefix wins over a story
// script, and a story script wins over a loaded map. It also fills in stage or levelName on the
// way, so it has to run before either is used.
void GameScr::CheckGameType() {
    gameType = MyConst::MAP_TYPE_CM;
    if (levelName.starts_with(MyConst::CM)) return;
    if (sts) {
        gameType = MyConst::MAP_TYPE_STORY;
        if (noSaves) {
            // A level without saves discards the waiting checkpoint, so it cannot be picked up by
            // a later level.
            SaveManager::check_point_ID_when_continue = -1;
            return;
        }
        if (SaveManager::check_point_ID_when_continue >= 0) {
            // A saved index of 3 makes both this stage and the story's stage 3, which keeps the
            // two in step from the start.
            stage = sts->stage = SaveManager::check_point_ID_when_continue;
            // Back to -1, so the saved checkpoint is applied once and not again on the next load.
            SaveManager::check_point_ID_when_continue = -1;
            isLoaded = true;
        }
        return;
    }
    gameType = MyConst::MAP_TYPE_CASTOM;
    // A map opened from a file has no floor record: its file name names the level.
    if (!loadMapInfo) {
        if (levelName.empty()) levelName = SaveLoadMap::PlayedMapName();
        return;
    }
    levelName = loadMapInfo->name;
    // A loaded map counts as the player's own floor only when someone is logged in under the
    // creator's login.
    if (PlayerAccount::IsLogin() && PlayerAccount::owner->login == loadMapInfo->creator)
        gameType = MyConst::MAP_TYPE_MY_FLOOR;
}

// ---- players

void GameScr::CreateOfflinePlayer() {
    if (checkPointsList.empty()) return;
    qx::Log::Debug("CreateOfflinePlayer");
    CheckPointScr* at = CheckPoint(stage);
    // A stage outside the list falls back to the first checkpoint: with 3 checkpoints, stage 5
    // gives null and the hero appears at index 0.
    if (!at) at = checkPointsList.front().get();
    qx::GameObject* go = nullptr;
    try {
        go = gameObject()->engine()->Instantiate(PLAYER_TEMPLATE, at->getPos());
    } catch (const std::exception& e) {
        qx::Log::Error(std::string("GameScr: no player object: ") + e.what());
        return;
    }
    if (auto* p = go ? go->GetComponent<PlayerGOscr>() : nullptr) {
        p->iOnlinePlayer = false;
        p->stage = stage;
        // The offline hero gets view 0 and no actor, where BuildPlayer passes on the ids of a
        // networked object.
        p->AttachView(0, qx::kNoActor);
        // offlinePlayer keeps pointing here after player moves on to a networked hero, which is
        // how ReplaceHeroForOffline finds it again.
        player = offlinePlayer = p;
    }
}

void GameScr::CreateOnlinePlayer() {
    if (checkPointsList.empty()) return;
    qx::Log::Debug("CreateOnlinePlayer");
    CheckPointScr* at = CheckPoint(stage);
    if (!at) at = checkPointsList.front().get();
    qx::NetObject record = Net().Instantiate(PLAYER_TEMPLATE, at->getPos(), 0, {});
    // BuildPlayer attaches the view with this owner, so it has to be set before that call.
    record.owner = LocalActor();
    // If the build fails, player keeps its earlier value.
    if (PlayerGOscr* p = BuildPlayer(record, true)) player = p;
}

void GameScr::tryJoinRoom() {
    // The room controller does nothing in team mode or when offline play was asked for.
    qx::Log::Debug("tryJoinRoom");
    if (!InRoom())
        if (GameNetScr* gns = GameNetScr::instance.get()) gns->TryConnect();
}

// Swaps the hero for a networked one on the spot: position and z rotation go into the new object,
// CopyPlayer brings the rest, and the old object is switched off rather than destroyed so that
// play can return to it.
void GameScr::ReplaceHeroForOnline() {
    if (checkPointsList.empty()) return;
    qx::Log::Debug("ReplaceHeroForOnline");
    PlayerGOscr* local = PlayerGOscr::instance.get();
    // With no hero to copy from, a fresh one is made at the current checkpoint.
    if (!player || !local || !local->hs) {
        SpawnNetworkedAtStage();
        return;
    }
    // Emptied before the build, so a player added to the list during it is kept.
    playerList.clear();
    const qx::Vector3 at = local->hs->getPos();
    qx::NetObject record = Net().Instantiate(PLAYER_TEMPLATE, at, local->hs->transform()->eulerAngles().z, {});
    record.owner = LocalActor();
    PlayerGOscr* online = BuildPlayer(record, true);
    // After a failed build the local hero stays active and player still names it.
    if (!online) return;
    player = online;
    online->CopyPlayer(*local, true);
    local->gameObject()->SetActive(false);
}

void GameScr::ReplaceHeroForOffline() {
    if (checkPointsList.empty()) return;
    qx::Log::Debug("ReplaceHeroForOffline");
    if (!player) {
        SpawnNetworkedAtStage();
        return;
    }
    playerList.clear();
    qx::Ref<PlayerGOscr> online = PlayerGOscr::instance;
    // Without a kept offline hero, or when it is already the current instance, there is nothing to
    // swap and player stays as it is.
    if (offlinePlayer && offlinePlayer.get() != online.get()) {
        offlinePlayer->gameObject()->SetActive(true);
        player = offlinePlayer;
        offlinePlayer->iOnlinePlayer = false;
        if (online) {
            // The state must be copied before the next call, which destroys the networked object
            // it comes from.
            offlinePlayer->CopyPlayer(*online, true);
            DropNetworkedCopy(online->gameObject());
        }
    }
}

void GameScr::SpawnNetworkedAtStage() {
    CreateOnlinePlayer();
    // The camera follows only if a player with a hero exists, since CreateOnlinePlayer may have
    // built nothing.
    if (player && player->hero)
        if (CameraFollowScr* cam = CameraFollowScr::instance.get()) cam->setTarget(player->hero->transform(), true);
}

void GameScr::DropNetworkedCopy(qx::GameObject* go) {
    for (auto it = netObjects.begin(); it != netObjects.end(); ++it)
        if (it->second.get() == go) {
            // The entry goes before the object is destroyed, and the loop has to stop here because
            // erasing invalidates the iterator.
            netObjects.erase(it);
            break;
        }
    gameObject()->engine()->Destroy(go);
}

void GameScr::OnLeftRoom() {
    // The room's objects are gone with it; the hero still in play stays until it is replaced.
    for (auto it = netObjects.begin(); it != netObjects.end();) {
        const bool keep = player && it->second.get() == player->gameObject();
        if (!keep && it->second) gameObject()->engine()->Destroy(it->second.get());
        // erase returns the following entry, so the loop steps forward itself only past an entry
        // it keeps.
        it = keep ? std::next(it) : netObjects.erase(it);
    }
    // Drops empty references and players whose objects were just destroyed, leaving only the
    // current player.
    std::erase_if(playerList, [&](const qx::Ref<PlayerGOscr>& p) { return !p || p.get() != player.get(); });
}

PlayerGOscr* GameScr::BuildPlayer(const qx::NetObject& object, bool mine) {
    qx::GameObject* go = nullptr;
    try {
        go = gameObject()->engine()->Instantiate(object.prefab, object.position);
    } catch (const std::exception& e) {
        qx::Log::Error("GameScr: cannot build " + object.prefab + ": " + e.what());
        return nullptr;
    }
    // Registered before the component check, so OnNetObjectDestroyed can still remove an object
    // that turns out to have no PlayerGOscr.
    netObjects[object.viewId] = go;
    auto* p = go->GetComponent<PlayerGOscr>();
    if (!p) return nullptr;
    p->iOnlinePlayer = true;
    // Only the local player starts from this level's stage; a remote one keeps its own.
    if (mine) p->stage = stage;
    p->AttachView(object.viewId, object.owner);
    return p;
}

// A view id already in netObjects is ignored, so a report about a hero that CreateOnlinePlayer has
// registered does not build a second one.
void GameScr::OnNetObjectCreated(const qx::NetObject& object) {
    // Only the player template is built from the network so far.
    if (object.prefab != PLAYER_TEMPLATE || netObjects.contains(object.viewId)) return;
    BuildPlayer(object, object.owner == LocalActor());
}

void GameScr::OnNetObjectDestroyed(int viewId) {
    auto it = netObjects.find(viewId);
    if (it == netObjects.end()) return;
    // The object may already be gone, in which case only its entry is removed.
    if (it->second) gameObject()->engine()->Destroy(it->second.get());
    netObjects.erase(it);
}

// The wish to be offline wins even while a room is still joined, and with no level running the
// answer is also true.
bool GameScr::isOffline() {
    return MyConst::WANT_OFFLINE || !instance || !instance->InRoom();
}

// With onlyBody the object must also be named "Hero", so renaming that object would break these
// checks.
bool GameScr::forMe(const qx::GameObject* object, bool onlyBody) {
    return object && object->CompareTag("Player") && (!onlyBody || object->name == "Hero");
}

bool GameScr::forMe(const qx::Collider2D* collider) {
    return collider && collider->gameObject()->CompareTag("Player");
}

bool GameScr::forMeAndMyStuff(const qx::GameObject* object) {
    return object && (object->CompareTag("Player") || object->CompareTag("PlayerStuff"));
}

bool GameScr::forMyStuff(const qx::Collider2D* collider) {
    return collider && collider->gameObject()->CompareTag("PlayerStuff");
}

IBody* GameScr::forBody(const qx::Collider2D* collider) {
    // The collider's own object must carry the rigidbody. A collider on a child is refused even if
    // it is attached to a body further up.
    if (!collider || !collider->gameObject()->GetComponent<qx::Rigidbody2D>()) return nullptr;
    qx::Rigidbody2D* rb = collider->attachedRigidbody();
    return rb ? rb->gameObject()->GetComponent<IBody>() : nullptr;
}

PlayerGOscr* GameScr::getMyPlayer() const {
    return player.get();
}

CheckPointScr* GameScr::CheckPoint(int n) const {
    // An unknown index gives null instead of failing, and callers rely on it: the hero creators
    // fall back to the first checkpoint and respawnTo skips the move.
    if (n < 0 || n >= static_cast<int>(checkPointsList.size())) return nullptr;
    return checkPointsList[static_cast<size_t>(n)].get();
}

void GameScr::IDie() {
    // The labels are not rewritten here; in solo mode RespawnFromStage does that later.
    ++deathCount;
    haveDied = true;
}

// ---- lives, deaths, checkpoints

void GameScr::SetTeamLive(int n) {
    team_live = n;
    RefreshTextOnCPs();
}

void GameScr::AddTeamLive(int n) {
    team_live += n;
    RefreshTextOnCPs();
}

void GameScr::RefreshTextOnCPs() {
    // Without a GameParameter in the scene the labels show the lives.
    const bool deaths = GameParameter::instance && GameParameter::instance->CPShowDeathCount;
    ChangeTextOnCP(std::to_string(deaths ? deathCount : team_live));
}

void GameScr::ChangeTextOnCP(const std::string& text) {
    for (auto& cp : checkPointsList)
        if (cp) cp->setText(text);
}

void GameScr::checkHeroes() {
    if (mode == 0) return;
    // Only the master decides, so the room does not get the same call from each client.
    if (!IsMasterClient()) return;
    // An empty reference counts as dead, and an empty list also gives true.
    const bool allDead = std::all_of(playerList.begin(), playerList.end(),
                                     [](const qx::Ref<PlayerGOscr>& p) { return !p || p->isDead; });
    if (allDead) callAllDie();
}

void GameScr::GameOver() {
    isGameOver = true;
    qx::Log::Debug("GameOver");
    if (GameUIScr* ui = GameUIScr::instance.get()) ui->GameOver();
}

void GameScr::respawnTo(int checkpoint) {
    stage = checkpoint;
    CheckPointScr* cp = CheckPoint(checkpoint);
    for (auto& p : playerList) {
        if (!p) continue;
        // Lives are refilled even when the checkpoint is unknown; only the move needs one.
        p->refreshLives();
        if (cp) p->tpHeroTo(cp->getPos(), false, true, true);
    }
}

void GameScr::StoryHeroDie(int checkpoint) {
    if (!sts) return;
    if (CheckPointScr* cp = CheckPoint(checkpoint)) sts->HeroDie(cp->getPos());
}

void GameScr::Exit() {
    if (gameEventsScr) gameEventsScr->Exit();
}

void GameScr::RespawnFromStage() {
    // The ground and the synchronised state are put back first, then the level's events react, and
    // the world objects refresh last.
    if (SynchMaster* sm = SynchMaster::instance.get()) {
        sm->GroundRefresh();
        sm->refresh();
    }
    if (gameEventsScr) gameEventsScr->Respawn();
    // Ids are indexes into comMas, so objects that are gone leave an empty slot, which is skipped
    // here.
    for (auto& cos : comMas)
        if (cos) cos->Refresh();
    if (mode == 0) RefreshTextOnCPs();
    // Each respawn is another chance to find a room; tryJoinRoom asks for nothing when one is
    // already joined.
    if (!MyConst::WANT_OFFLINE) tryJoinRoom();
}

void GameScr::SetCP(int n) {
    // Every checkpoint is told whether it is the chosen one, so an index outside the list, such as
    // -1, switches them all off.
    for (size_t i = 0; i < checkPointsList.size(); ++i)
        if (checkPointsList[i]) checkPointsList[i]->SetActive(static_cast<int>(i) == n);
}

int GameScr::allDeadAfter(int checkpoint) const {
    return static_cast<int>(std::count_if(playerList.begin(), playerList.end(), [&](const qx::Ref<PlayerGOscr>& p) {
        // For checkpoint 2, dead players at stages 1, 2 and 4 give a count of 2.
        return p && p->isDead && p->getStage() >= checkpoint;
    }));
}

void GameScr::goRespawnFrom(int from) {
    if (player) player->callReviveStage(from);
}

// ---- end of the level

void GameScr::Win(int actor) {
    if (sts) {
        // Reaching the finish again must not measure the time anew or start the story's ending
        // twice.
        if (isWin) return;
        isWin = true;
        timeForWin = static_cast<float>(qx::Time::time - startTime);
        if (MyMusicBox* music = MyMusicBox::instance.get()) music->ChangeVolume(0, STORY_MUSIC_FADE);
        sts->Win();
        return;
    }
    // Offline and solo wins end the level for this player alone; otherwise the room is told which
    // actor won.
    if (isOffline() || mode == 0) soloWinGame();
    else callWinTheGame(actor);
}

void GameScr::soloWinGame() {
    // The room is left before the win is shown, through GameNetScr when there is one and otherwise
    // directly.
    if (InRoom()) {
        if (GameNetScr* gns = GameNetScr::instance.get()) gns->GoLeave(false, false);
        else Net().LeaveRoom();
    }
    isWin = true;
    timeForWin = static_cast<float>(qx::Time::time - startTime);
    if (GameUIScr* ui = GameUIScr::instance.get()) ui->showWin();
}

void GameScr::Restart() {
    deathCount = 0;
    startTime = qx::Time::time;
    haveDied = false;
    // Set before the load because the next Start reads it to begin with an offline hero in solo
    // mode.
    isRestart = true;
    // Leaving first makes this a load for this client alone, unlike ReloadScene, where the master
    // loads for the whole room.
    if (InRoom()) Net().LeaveRoom();
    gameObject()->engine()->LoadScene(gameObject()->engine()->ActiveSceneName());
}

void GameScr::RestartRoom() {
    if (mode != 0 && InRoom()) ReloadScene();
    else Restart();
}

void GameScr::SetHeroIntersection(bool on) {
    isHeroIntersection = on;
    const int heroLayer = qx::Layers::NameToLayer("Hero");
    // The call takes an ignore flag, so the setting is inverted: with on true the heroes collide.
    // A negative layer means the name is unknown, and the call is skipped.
    if (heroLayer >= 0) qx::Physics2D::IgnoreLayerCollision(heroLayer, heroLayer, !on);
    // Heroes already in the scene are told directly, since the layer rule does not reach their own
    // standing check.
    for (HeroMoveScr* move : gameObject()->engine()->FindObjectsOfType<HeroMoveScr>()) move->StandOnHeroes(on);
}

void GameScr::ReloadScene() {
    qx::Engine* engine = gameObject()->engine();
    // In a room the master's load reaches every client; the others wait for it.
    if (!InRoom()) engine->LoadScene(engine->ActiveSceneName());
    else if (IsMasterClient()) Net().LoadScene(engine->ActiveSceneName());
}

void GameScr::kickPlayer(int actor) {
    const int at = findPlayer(actor);
    if (at < 0) return;
    // A copy of the reference, because the erase below removes the slot it came from.
    qx::Ref<PlayerGOscr> p = playerList[static_cast<size_t>(at)];
    playerList.erase(playerList.begin() + at);
    // The row is found by comparing players, so it is removed while the player still exists.
    if (GameNetUIScr* list = GameNetUIScr::instance.get()) list->removePlayer(p.get());
    if (p) gameObject()->engine()->Destroy(p->gameObject());
    // The kicked player may have been the last one alive, so the test for all dead runs again once
    // it is off the list.
    checkHeroes();
}

int GameScr::findPlayer(int actor) const {
    for (size_t i = 0; i < playerList.size(); ++i)
        if (playerList[i] && playerList[i]->player == actor) return static_cast<int>(i);
    // Callers test for a negative result before using it as an index.
    return -1;
}

PlayerGOscr* GameScr::GetPlayerGo(int actorNumber) const {
    const int at = findPlayer(actorNumber);
    return at < 0 ? nullptr : playerList[static_cast<size_t>(at)].get();
}

nlohmann::json GameScr::Summary() const {
    int coins = 0, taken = 0;
    for (CoinScr* c : gameObject()->engine()->FindObjectsOfType<CoinScr>(true)) {
        ++coins;
        // The taken coins are part of the total: 5 coins with 2 used up report coins 2 and
        // coinsInLevel 5.
        if (c->IsWaste()) ++taken;
    }
    nlohmann::json out{{"gameType", gameType},
                       {"mode", mode},
                       {"offline", isOffline()},
                       {"lives", team_live},
                       {"stage", stage},
                       {"checkpoints", checkPointsList.size()},
                       {"deaths", deathCount},
                       {"coins", taken},
                       {"coinsInLevel", coins},
                       {"coinTotal", MenuCoinScr::GetCoins()},
                       {"star", starTaked},
                       {"won", isWin},
                       {"gameOver", isGameOver},
                       {"abilities",
                        {{"hook", isHook}, {"dash", isDash}, {"left", isLeft}, {"right", isRight}, {"up", isUp}}}};
    // Without a player the "hero" entry is absent, so a reader has to check for it.
    if (player) {
        const qx::Vector3 at = player->GetPos();
        out["hero"] = {{"stage", player->getStage()}, {"dead", player->isDead}, {"position", {at.x, at.y}}};
    }
    return out;
}
