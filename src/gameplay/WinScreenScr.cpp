/*
 * Fills the win panel once, stores the finishing time and, for challenge levels, saves the result.
 * OnEnable picks one of three paths by GameScr::gameType: a bare title, a single sliding time, or
 * the full set of counters. SetTime runs before the split because the delayed SlideFinishTime and
 * RunCounters read timeInSec. RunCounters goes on to schedule MegaWin when the three goals are
 * met.
 */
#include "gameplay/WinScreenScr.h"

#include <vector>

#include "foundation/MyConst.h"
#include "foundation/MyCoroutine.h"
#include "gameplay/GameScr.h"
#include "gameplay/GameUIScr.h"
#include "gameplay/SaveManager.h"
#include "gameplay/TaskManagerScr.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/Registry.h"
#include "platform/Time.h"
#include "platform/render/Animator.h"
#include "platform/ui/Text.h"

QX_COMPONENT(WinScreenScr) {
    r.field("level", &WinScreenScr::level)
        .field("time", &WinScreenScr::time)
        .field("death", &WinScreenScr::death)
        .field("coins", &WinScreenScr::coins)
        .field("nextLevel", &WinScreenScr::nextLevel)
        .field("coinLine", &WinScreenScr::coinLine)
        .field("deathLine", &WinScreenScr::deathLine)
        .field("timeLine", &WinScreenScr::timeLine)
        .method("SetButtonWhite", &WinScreenScr::SetButtonWhite)
        .method("RunCounters", &WinScreenScr::RunCounters)
        .method("SlideFinishTime", &WinScreenScr::SlideFinishTime)
        .method("MegaWin", &WinScreenScr::MegaWin);
}

// The controller's object name is left out when there is no GameScr, so the key is then just
// "time" and the mode; mode 2, for instance, gives "time2".
std::string WinScreenScr::TimeKey() {
    std::string key("time");
    key.append(std::to_string(GameScr::mode));
    if (GameScr::instance) key.append(GameScr::instance->gameObject()->name);
    return key;
}

// Without a level controller the time is 0, and that 0 is still written under the key. Both
// SetTime and setFirst come through here, so each of them overwrites the stored value.
float WinScreenScr::StoreTime() {
    GameScr* gs = GameScr::instance.get();
    const float t = gs ? static_cast<float>(qx::Time::time - gs->startTime) : 0.f;
    qx::PlayerPrefs::SetFloat(TimeKey(), t);
    return t;
}

void WinScreenScr::SetTime() {
    const float t = StoreTime();
    if (GameScr* gs = GameScr::instance.get()) gs->timeForWin = t;
    // The fraction is cut off, not rounded: 59.9 seconds count up to 59. The controller keeps the
    // exact value in timeForWin.
    timeInSec = static_cast<int>(t);
}

void WinScreenScr::OnEnable() {
    // Enabling the panel again must not store a later time, save again or start the counters
    // twice.
    if (shown) return;
    shown = true;
    GameScr* gs = GameScr::instance.get();
    const std::string name = gs ? gs->levelName : std::string();
    if (level) level->text = name;
    SetTime();
    if (GameScr::gameType == MyConst::MAP_TYPE_MY_FLOOR) {
        if (level) level->text = MyConst::MY_FLOOR_ID;
        return;
    }
    if (GameScr::gameType == MyConst::MAP_TYPE_CASTOM) {
        if (nextLevel) nextLevel->SetActive(false);
        // Only the time counts on a map from a file.
        if (death) death->gameObject()->SetActive(false);
        if (coins) coins->gameObject()->SetActive(false);
        if (time) time->text = MyFunc::Time(0);
        Invoke("SlideFinishTime", COUNTERS_DELAY);
        return;
    }
    // The first two characters of the name are dropped, so "cm7" shows as the sign, a space and
    // "7". The length check matters because substr(2) throws on a name shorter than two
    // characters.
    if (level)
        level->text =
            std::string(MyConst::HARD_LEVEL_SIGN).append(" ").append(name.size() > 2 ? name.substr(2) : "");
    // The last challenge level has no next one to go on to (the story chapters follow it in the build
    // order, and they are not the next challenge).
    const size_t next = static_cast<size_t>(gameObject()->engine()->ActiveSceneIndex() + 1);
    const std::vector<std::string> order = qx::Engine::BuildOrder();
    // The range test comes first so that order is not indexed past its end: with ten scenes and
    // scene 9 active, next is 10 and the button is hidden.
    if (nextLevel && (next >= order.size() || order[next].rfind("cm", 0) != 0)) nextLevel->SetActive(false);
    Invoke("RunCounters", COUNTERS_DELAY);
    TaskManagerScr* tasks = TaskManagerScr::instance.get();
    // The result is saved at once, without waiting for the delayed counters. With no task manager
    // the coin and time goals count as met, and the death goal depends on whether the hero has
    // died.
    SaveManager::SaveHardLevel(name, tasks ? tasks->IsWinCoin() : true,
                               tasks ? tasks->IsWinDeath() : !(gs && gs->haveDied),
                               tasks ? tasks->IsWinTime() : true);
}

void WinScreenScr::SlideFinishTime() {
    StartCoroutine(MyCoroutine::SlideTime(time, 0, timeInSec, COUNT_TIME));
}

// A missing task manager gives the opposite of the save in OnEnable: the goals show as not met,
// and the coin counter runs to 0.
void WinScreenScr::RunCounters() {
    GameScr* gs = GameScr::instance.get();
    TaskManagerScr* tasks = TaskManagerScr::instance.get();
    StartCoroutine(MyCoroutine::SlideTime(time, 0, timeInSec, COUNT_TIME));
    StartCoroutine(MyCoroutine::SlideText(death, 0, gs ? gs->deathCount : 0, COUNT_TIME));
    StartCoroutine(MyCoroutine::SlideText(coins, 0, tasks ? tasks->GetCoins() : 0, COUNT_TIME));
    const bool c = tasks && tasks->IsWinCoin(), d = tasks && tasks->IsWinDeath(),
               t = tasks && tasks->IsWinTime();
    if (coinLine) coinLine->SetActive(c);
    if (deathLine) deathLine->SetActive(d);
    if (timeLine) timeLine->SetActive(t);
    // The delay counts from here, so the animation starts about 1.8 + 4 = 5.8 seconds after the
    // panel opens.
    if (c && d && t) Invoke("MegaWin", MEGA_WIN_DELAY);
}

void WinScreenScr::MegaWin() {
    qx::Animator* anim = GameUIScr::instance ? GameUIScr::instance->GetAnimator() : nullptr;
    if (!anim) return;
    anim->SetEnabled(true);
    anim->Play("MegaWin");
}

// Writes the time at once, with no sliding, and ignores its argument. 125 seconds gives "2:5".
void WinScreenScr::setFirst(const std::string&) {
    const int t = static_cast<int>(StoreTime());
    // Seconds without a leading zero, as the room's panel always showed them.
    if (time) time->text = std::to_string(t / 60).append(":").append(std::to_string(t % 60));
}
