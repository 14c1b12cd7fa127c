/*
 * Carries a chapter from its start to its win: the controller publishes itself, points the map
 * loader at the chapter's file, creates the hero, saves progress and hands over to StoryUIScr for
 * the scene change. Progress goes through SaveManager as a chapter number with a stage, and the
 * `stage` field mirrors the last one saved so that Win can tell whether the finish was already
 * recorded. The two derived controllers add only the clearing of spawned things when the hero
 * dies.
 */
#include "story/StoryScr.h"

#include <algorithm>
#include <vector>

#include "foundation/MyConst.h"
#include "gameplay/GameScr.h"
#include "gameplay/SaveManager.h"
#include "mapdata/SaveLoadMap.h"
#include "multiplayer/GameNetScr.h"
#include "online/PlayGameServices.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/Storage.h"
#include "platform/Transform.h"
#include "story/StoryCPScr.h"
#include "story/StoryUIScr.h"
#include "world/CheckPointScr.h"

// Before the map loader and the level controller wake: the loader reads the chapter's map, the level
// controller the chapter's name and this controller.
QX_COMPONENT(StoryScr) {
    r.field("level", &StoryScr::level)
        .field("createHero", &StoryScr::createHero)
        .field("map", &StoryScr::map)
        .method("Win", &StoryScr::Win)
        .method("SaveLevel", &StoryScr::SaveLevel)
        .method("SaveStage", &StoryScr::SaveStage)
        .method("CreateHero", &StoryScr::CreateHero)
        .method("StoryPointsRecheck", &StoryScr::StoryPointsRecheck)
        .method("StoryInit", &StoryScr::StoryInit)
        .method("Resp", &StoryScr::Resp)
        .order(-700);
}

QX_COMPONENT(Story1Scr) {
    r.base<StoryScr>().field("spawner", &Story1Scr::spawner).order(-700);
}

QX_COMPONENT(Story2scr) {
    r.base<StoryScr>().field("spawner", &Story2scr::spawner).order(-700);
}

void StoryScr::Awake() {
    Publish();
    qx::Engine* engine = gameObject()->engine();
    // Looked up on this object, not through GameScr::instance, because the level controller wakes
    // after this one.
    if (GameScr* gs = GetComponent<GameScr>()) gs->levelName = engine->ActiveSceneName();
    if (map.empty()) return;
    // A loader on this object comes first, then one anywhere in the scene. Its path has to be set
    // here, before the loader wakes and reads the file.
    SaveLoadMap* loader = GetComponent<SaveLoadMap>();
    if (!loader) loader = engine->FindObjectOfType<SaveLoadMap>();
    if (!loader) {
        qx::Log::Error("StoryScr: chapter " + std::to_string(level) + " has no map loader for " + map);
        return;
    }
    loader->sceneFile = (qx::Content::Root() / "maps" / (map + MyConst::MAP_FORMAT)).string();
}

void StoryScr::Publish() {
    instance = this;
    if (level == ACHIEVEMENT_LEVEL) PlayGameServices::Unlock(PlayGameServices::STORY_CHAPTER_21);
}

void StoryScr::StoryInit() {
    // Takes the shared instance again without going through Publish's achievement check.
    instance = this;
}

void StoryScr::Win() {
    if (GameScr* gs = GameScr::instance.get(); gs && gs->InRoom() && !MyConst::WANT_OFFLINE)
        if (GameNetScr* gns = GameNetScr::instance.get()) gns->GoLeave(false, true);
    // A win can come before the finish's story part feels the hero (the finish stops it at its edge):
    // a won chapter is still continued from the next one's start.
    if (stage != -1) SaveStage(-1);
    // Records the chapter as won; the continue point was moved to the next chapter separately, by
    // SaveStage(-1).
    SaveLevel();
    if (StoryUIScr* ui = StoryUIScr::instance.get())
        ui->TransactionNext();
    else
        qx::Log::Error("StoryScr: chapter " + std::to_string(level) + " has no chapter interface to go on");
}

void StoryScr::SaveLevel() {
    SaveManager::SaveStory(level);
}

// In chapter 5, SaveStage(3) stores chapter 5 at stage 3, while SaveStage(-1) stores chapter 6 at
// stage 0.
void StoryScr::SaveStage(int s) {
    if (s == -1)
        SaveManager::SaveNowStoryStageAndCP(level + 1, 0);
    else
        SaveManager::SaveNowStoryStageAndCP(level, s);
    // Keeps the -1 itself, not the 0 that was stored, since Win compares against it to avoid
    // saving the finish twice.
    stage = s;
}

void StoryScr::CreateHero() {
    GameScr* gs = GameScr::instance.get();
    if (!gs) return;
    // The offline player is created in either case; a room is tried only afterwards.
    gs->CreateOfflinePlayer();
    if (!gs->OnlyOffline) gs->tryJoinRoom();
}

void StoryScr::StoryPointsRecheck() {
    GameScr* gs = GameScr::instance.get();
    if (!gs) return;
    std::vector<StoryCPScr*> points = gameObject()->engine()->FindObjectsOfType<StoryCPScr>(true);
    const auto& cps = gs->getCPS();
    // Gives a story point the index of its checkpoint in the level's list. One whose checkpoint is
    // not listed gets the list's size, so with three checkpoints it gets 3 and sorts behind 0 to
    // 2.
    const auto orderOf = [&cps](StoryCPScr* p) {
        const CheckPointScr* cp = p->Checkpoint();
        auto it = std::find_if(cps.begin(), cps.end(),
                               [cp](const qx::Ref<CheckPointScr>& c) { return c.get() == cp; });
        return it - cps.begin();
    };
    // Stable, so points that share an index keep the order in which they were found.
    std::stable_sort(points.begin(), points.end(),
                     [&](StoryCPScr* a, StoryCPScr* b) { return orderOf(a) < orderOf(b); });
    for (StoryCPScr* p : points)
        p->TryActivate();
}

void Story1Scr::HeroDie(qx::Vector3 p) {
    if (!spawner) return;
    // Gathered first and destroyed in a second loop, so that the spawner's children are not
    // changed while they are being walked. The distance test is strict: a thing 5.9 away goes, one
    // exactly 6 away stays.
    std::vector<qx::GameObject*> near;
    for (qx::Transform* child : spawner->Children())
        if (qx::Vector3::Distance(child->position(), p) < SPAWN_CLEAR_DIST)
            near.push_back(child->gameObject());
    for (qx::GameObject* go : near)
        gameObject()->engine()->Destroy(go);
}

void Story2scr::HeroDie(qx::Vector3 p) {
    if (!spawner) return;
    std::vector<qx::GameObject*> near;
    // An entry without a first child has no position to measure and is left alone. For the others
    // the whole entry is destroyed, not just the measured part.
    for (qx::Transform* child : spawner->Children())
        if (child->childCount() > 0 &&
            qx::Vector3::Distance(child->GetChild(0)->position(), p) < SPAWN_CLEAR_DIST)
            near.push_back(child->gameObject());
    for (qx::GameObject* go : near)
        gameObject()->engine()->Destroy(go);
}
