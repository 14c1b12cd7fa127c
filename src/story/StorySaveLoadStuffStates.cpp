#include "story/StorySaveLoadStuffStates.h"

#include "gameplay/GameScr.h"
#include "gameplay/SaveManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"

QX_COMPONENT(StorySaveLoadStuffStates) {
    r.field("stuff", &StorySaveLoadStuffStates::stuff)
        .method("Save", &StorySaveLoadStuffStates::Save)
        .method("Load", &StorySaveLoadStuffStates::Load);
}

std::string StorySaveLoadStuffStates::LevelName() const {
    if (GameScr* gs = GameScr::instance.get()) return gs->levelName;
    return gameObject()->engine()->ActiveSceneName();
}

void StorySaveLoadStuffStates::Start() {
    // Saved states belong to the run that saved them: a chapter started anew begins as its scene has
    // it (and forgets them), only a continue puts them back.
    if (GameScr* gs = GameScr::instance.get(); gs && !gs->isLoaded) {
        SaveManager::SaveNowStoryStuff("0", "0");
        return;
    }
    Load();
}

void StorySaveLoadStuffStates::Load() {
    const std::string states = SaveManager::LoadNowStoryStuff(LevelName());
    for (size_t i = 0; i < states.size() && i < stuff.size(); ++i)
        if (qx::GameObject* go = stuff[i].get()) go->SetActive(states[i] == '1');
}

std::string StorySaveLoadStuffStates::States() const {
    std::string out;
    // A destroyed entry counts as hidden: skipping it would hand its neighbours' states to the wrong
    // objects at the next load.
    for (const auto& go : stuff)
        out += go && go->activeSelf() ? '1' : '0';
    return out;
}

void StorySaveLoadStuffStates::Save() {
    SaveManager::SaveNowStoryStuff(LevelName(), States());
}
