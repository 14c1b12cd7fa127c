/*
 * Holds three scene helpers. Story6SaveOnRobot listens for the respawn event and, when it fires,
 * puts the robot's tiles, the hero and a counter back in two steps. Story6Trash keeps dropping
 * random copies by booking its own next call, and Story7BotFall acts once on a bot after a delay.
 */
#include "story/Story6SaveOnRobot.h"

#include "gameplay/GameScr.h"
#include "gameplay/HeroScr.h"
#include "gameplay/PlayerGOscr.h"
#include "logic/TextObj.h"
#include "logic/TriggerBlock.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "story/GameEventsScr.h"
#include "world/ShiftTileScr.h"
#include "world/bots/BotMove.h"
#include "world/bots/BotType.h"

using Story6SaveOnRobot = StoryOnly::Story6SaveOnRobot;
using Story6Trash = StoryOnly::Story6Trash;
using Story7BotFall = StoryOnly::Story7BotFall;

QX_COMPONENT(Story6SaveOnRobot) {
    r.field("isAct", &Story6SaveOnRobot::isAct)
        .field("botGo", &Story6SaveOnRobot::botGo)
        .field("stsList", &Story6SaveOnRobot::stsList)
        .field("stsListNewPos", &Story6SaveOnRobot::stsListNewPos)
        .field("trigBlock", &Story6SaveOnRobot::trigBlock)
        .field("tob", &Story6SaveOnRobot::tob)
        .field("heroPlace", &Story6SaveOnRobot::heroPlace)
        .field("fullCount", &Story6SaveOnRobot::fullCount)
        .method("MakeSave", &Story6SaveOnRobot::MakeSave)
        .method("RemoveSave", &Story6SaveOnRobot::RemoveSave)
        .method("MyRespawn", &Story6SaveOnRobot::MyRespawn)
        .method("DoSome", &Story6SaveOnRobot::DoSome);
}

QX_COMPONENT(Story6Trash) {
    r.field("trash", &Story6Trash::trash)
        .field("timer", &Story6Trash::timer)
        .field("dTimer", &Story6Trash::dTimer)
        .field("dx", &Story6Trash::dx)
        .field("lifeTime", &Story6Trash::lifeTime)
        .method("CreateTrash", &Story6Trash::CreateTrash);
}

QX_COMPONENT(Story7BotFall) {
    r.field("bm", &Story7BotFall::bm).field("delay", &Story7BotFall::delay).method("Func", &Story7BotFall::Func);
}

namespace StoryOnly {

namespace {
// Looked up afresh on each use; null when there is no running game.
GameEventsScr* SceneEvents() {
    GameScr* gs = GameScr::instance.get();
    return gs ? gs->GetGameEvents() : nullptr;
}
} // namespace

void Story6SaveOnRobot::MakeSave() {
    if (isAct) return;
    GameEventsScr* events = SceneEvents();
    // isAct is set only after the events are found, so a call that comes too early can be
    // repeated. Once it is set, further calls add no second listener.
    if (!events) return;
    isAct = true;
    // The listener holds a Ref and tests it, so a respawn after this component is gone does
    // nothing.
    qx::Ref<Story6SaveOnRobot> self = this;
    respawnListener = events->onRespawn.AddListener([self] {
        if (self) self->MyRespawn();
    });
}

void Story6SaveOnRobot::Unsubscribe() {
    // An id of 0 means not subscribed, which lets RemoveSave and OnDestroy both call this in
    // either order.
    if (respawnListener == 0) return;
    if (GameEventsScr* events = SceneEvents()) events->onRespawn.RemoveListener(respawnListener);
    respawnListener = 0;
}

void Story6SaveOnRobot::RemoveSave() {
    qx::Log::Info("RemoveSave");
    // isAct stays set, so MakeSave does nothing after a save has been removed.
    Unsubscribe();
}

void Story6SaveOnRobot::OnDestroy() {
    Unsubscribe();
}

void Story6SaveOnRobot::MyRespawn() {
    // Tiles and positions are paired by index up to the shorter list: with three tiles and two
    // positions the third tile stays put.
    for (size_t i = 0; i < stsList.size() && i < stsListNewPos.size(); ++i)
        if (stsList[i]) stsList[i]->SetHardPosition(stsListNewPos[i]);
    if (botGo) botGo->SetActive(true);
    // The hero and the counter wait 0.1 seconds, until the tiles are set and the bot is active
    // again.
    Invoke("DoSome", 0.1f);
}

void Story6SaveOnRobot::DoSome() {
    if (PlayerGOscr* player = PlayerGOscr::instance.get())
        if (player->hs) player->hs->setPosTo(heroPlace);
    if (trigBlock) trigBlock->SetCount(fullCount);
    // Refreshed after the count is set, so the text can take up the new value.
    if (tob) tob->RefreshText();
}

void Story6Trash::Awake() {
    // The wait is random between dTimer and timer, so dTimer is the shortest wait and not a spread
    // around timer.
    Invoke("CreateTrash", qx::Random::Range(dTimer, timer));
}

void Story6Trash::CreateTrash() {
    // The upper end is excluded, so this gives one or two pieces. An empty slot picked below uses
    // up its turn, so a round may drop fewer.
    const int count = qx::Random::Range(1, 3);
    qx::Engine* engine = gameObject()->engine();
    for (int i = 0; i < count && !trash.empty(); ++i) {
        const qx::GameObject* piece = trash[static_cast<size_t>(qx::Random::Range(0, static_cast<int>(trash.size())))].get();
        if (!piece) continue;
        qx::GameObject* copy = engine->Instantiate(piece);
        // Each copy starts at this object's height, up to dx to either side of it.
        copy->transform()->SetPosition(transform()->position() + qx::Vector3{qx::Random::Range(-dx, dx), 0, 0});
        copy->transform()->SetLocalEulerAngles({0, 0, 0});
        // The piece copied may itself be inactive, so the copy is switched on explicitly, after it
        // has been placed.
        copy->SetActive(true);
        // With a lifeTime of 0 or less the copies are not removed here and pile up.
        if (lifeTime > 0) engine->Destroy(copy, lifeTime);
    }
    Invoke("CreateTrash", qx::Random::Range(dTimer, timer));
}

void Story7BotFall::Awake() {
    Invoke("Func", delay);
}

void Story7BotFall::Func() {
    // A bot move set in the scene wins; otherwise it comes from the BotType on the same object and
    // is kept in bm. With neither, nothing happens.
    if (!bm)
        if (auto* type = GetComponent<BotType>()) bm = type->GetBotMove();
    if (!bm) return;
    // A zero vector is passed as the press, and then the bot's local rotation is cleared so that
    // it stands upright relative to its parent.
    bm->ArrowPress({0, 0, 0});
    bm->transform()->SetLocalEulerAngles({0, 0, 0});
}

} // namespace StoryOnly
