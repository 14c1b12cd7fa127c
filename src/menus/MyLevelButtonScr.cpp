/*
 * Dresses a level button from the saved result of its level and starts that level when clicked.
 * Awake derives the level number, reads its save record and picks one look: all tasks done, won,
 * locked or plain.
 */
#include "menus/MyLevelButtonScr.h"

#include <string>

#include "foundation/MyConst.h"
#include "gameplay/GameScr.h"
#include "gameplay/SaveManager.h"
#include "menus/MenuScr.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

QX_COMPONENT(MyLevelButtonScr) {
    r.field("addToId", &MyLevelButtonScr::addToId)
        .field("tmp", &MyLevelButtonScr::tmp)
        .field("playersOnLevel", &MyLevelButtonScr::playersOnLevel)
        .field("wcoin", &MyLevelButtonScr::wcoin)
        .field("wtime", &MyLevelButtonScr::wtime)
        .field("wdeath", &MyLevelButtonScr::wdeath)
        .field("wall", &MyLevelButtonScr::wall)
        .field("winImage", &MyLevelButtonScr::winImage)
        .method("click", &MyLevelButtonScr::click)
        .method("SetPlayers", &MyLevelButtonScr::SetPlayers);
}

void MyLevelButtonScr::Show(const qx::Ref<qx::GameObject>& go, bool show) {
    if (qx::GameObject* g = go.get()) g->SetActive(show);
}

void MyLevelButtonScr::Awake() {
    // The sibling index counts from 0, so the third child with addToId 10 becomes level 2 + 10 + 1
    // = 13.
    id = transform()->GetSiblingIndex() + addToId + 1;
    if (tmp) tmp->text = std::to_string(id);
    auto* button = GetComponent<qx::Button>();
    const LevelWinSaveInfo info = SaveManager::GetLevelSaveInfo(std::to_string(id), true);
    // Every mark starts hidden, so the branches below only switch on what applies.
    for (auto* mark : {&wall, &winImage, &wcoin, &wtime, &wdeath})
        Show(*mark, false);
    // The order matters: a level already won is not locked, whatever the save of the one before it
    // says. Level 1 has no predecessor to ask and stays open.
    if (info.complite && info.all) {
        Show(wall, true);
        if (tmp) tmp->color = ALL_TASKS_COLOR;
        if (button) button->normalColor = ALL_TASKS_COLOR;
    } else if (info.complite) {
        Show(winImage, true);
        Show(wcoin, info.c);
        Show(wtime, info.t);
        Show(wdeath, info.d);
    } else if (id != 1 && !SaveManager::GetLevelSaveInfo(std::to_string(id - 1), true).complite) {
        // The level after the last one won stays open; the rest wait.
        if (button) button->interactable = false;
        if (tmp) tmp->color = LOCKED_LABEL_COLOR;
    }
    if (button) {
        // The listener holds a Ref and tests it before use, in case the component goes before the
        // button does.
        qx::Ref<MyLevelButtonScr> self(this);
        button->onClick.AddListener([self] {
            if (self) self->click();
        });
    }
}

void MyLevelButtonScr::click() {
    // Set first, so that the state already holds when StartGame runs.
    MyConst::gameState = GameState::Hard_level;
    if (MenuScr* menu = MenuScr::instance.get()) menu->StartGame(id);
}

void MyLevelButtonScr::SetPlayers(int n) {
    if (!playersOnLevel) return;
    // A count not to be shown is written as empty text, which also clears an earlier number.
    playersOnLevel->text = GameScr::mode != 1 && n != 0 ? std::to_string(n) : std::string();
}
