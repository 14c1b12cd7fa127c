/*
 * Counts a play in two steps: Start checks that the floor qualifies and sets a timer, and
 * Post_PlayRegister sends the form when the timer fires. Both steps read the account and the
 * loaded floor from shared static state, so the second checks it afresh instead of relying on what
 * the first saw.
 */
#include "online/DatabaseInGame.h"

#include "foundation/GameState.h"
#include "foundation/MyConst.h"
#include "mapdata/SaveLoadMap.h"
#include "online/PlayGameServices.h"
#include "online/PlayerAccount.h"
#include "online/WebRequest.h"
#include "platform/Log.h"
#include "platform/Registry.h"

// Invoke finds the method by this name, so the text here and in Start must stay the same.
QX_COMPONENT(DatabaseInGame) { r.method("Post_PlayRegister", &DatabaseInGame::Post_PlayRegister); }

namespace {
// Null when either the owner info or the record inside it is absent. The pointer is borrowed, so
// it is fetched again for each use and not kept across the wait.
const PlayerAccountInfo* Record() {
    return PlayerAccount::allOwnerInfo ? PlayerAccount::allOwnerInfo->playerAccountInfo.get() : nullptr;
}
} // namespace

void DatabaseInGame::Start() {
    const PlayerAccountInfo* account = Record();
    if (MyConst::gameState != GameState::Floor || !PlayerAccount::IsLogin() || !account ||
        !SaveLoadMap::loadMapInfo)
        return;
    // A floor whose creator is the signed-in login is the player's own and is not counted.
    if (SaveLoadMap::loadMapInfo->creator == account->login) return;
    Invoke("Post_PlayRegister", PLAY_SECONDS);
}

void DatabaseInGame::Post_PlayRegister() {
    const PlayerAccountInfo* account = Record();
    qx::Log::Debug(std::string("play register: signed in ") + (PlayerAccount::IsLogin() ? "yes" : "no") +
                   ", record " + (account ? "present" : "missing"));
    // The account or the loaded floor may have gone during the wait, and the form below reads
    // both.
    if (!PlayerAccount::IsLogin() || !account || !SaveLoadMap::loadMapInfo) return;
    qx::HttpForm form;
    form.Add("action", "register_play")
        .Add("floor_id", std::to_string(SaveLoadMap::loadMapInfo->floor_id))
        .Add("user_id", std::to_string(account->id))
        .Add("tokk", account->mytok);
    // Once sent, the play counts even when the player leaves the level before the reply: the games
    // service's object outlives the scene and carries the wait.
    qx::Component* host = PlayGameServices::instance.get();
    WebRequest::Post(host ? host : this, MyConst::LINK_MAP_LIKE_ETC, std::move(form), [](const qx::HttpCall& call) {
        if (call.failed) WebRequest::LogTransportFailure("register_play", call);
        else qx::Log::Info("register_play: " + call.body);
    });
}
