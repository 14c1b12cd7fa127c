/*
 * Turns each web service action into an HTTP form and hands the reply to the caller's callback.
 * Replies take one of three shared routes: Enveloped for typed data, RawText for the body as it
 * came, and Logged where only the log wants it; a few requests with rules of their own handle the
 * reply themselves. Requests that need an account return without sending and without calling back
 * when there is none. Awake fills in the service addresses and publishes the instance, so it has
 * to run before any request.
 */
#include "online/DBManager.h"

#include <nlohmann/json.hpp>

#include "foundation/MyConst.h"
#include "foundation/MyFileManager.h"
#include "online/PlayerAccount.h"
#include "platform/Registry.h"

QX_COMPONENT(DBManager) {}

namespace {
std::string Str(int v) { return std::to_string(v); }
// True only once the account's full record is loaded, with both the outer object and the account
// info inside it. This is a separate test from IsLogin, and the requests differ in which of the
// two they use.
bool WithRecord() { return PlayerAccount::allOwnerInfo && PlayerAccount::allOwnerInfo->playerAccountInfo; }
} // namespace

void DBManager::Awake() {
    instance = this;
    linkUserDB = MyConst::LINK_USER_DB;
    linkToMapLike = MyConst::LINK_MAP_LIKE_ETC;
    linkUploadWithTokk = MyConst::LINK_UPLOAD_WITH_TOKK;
    linkAskMe = MyConst::LINK_ASK_ME;
}

void DBManager::Post_GetAllFloorInfo(int floor_id, Callback<FloorInfo> response) {
    qx::HttpForm form;
    form.Add("action", "get_all_floor_info").Add("floor_id", Str(floor_id));
    // The player is optional: without a login the same request goes out with no id. The key is
    // "player_id" here, where other requests say "user_id".
    if (PlayerAccount::IsLogin()) form.Add("player_id", Str(PlayerAccount::GetOwnerId()));
    Enveloped<FloorInfo>(linkUserDB, std::move(form), {.name = "get_all_floor_info"}, std::move(response));
}

// Shared by the search and the list by owner, which pass no failure options of their own. The
// other floor lists call Enveloped directly because they do.
void DBManager::FloorList(qx::HttpForm form, Callback<FloorsListResponse> response) {
    Enveloped<FloorsListResponse>(linkUserDB, std::move(form), {.name = "floor list"}, std::move(response));
}

void DBManager::Post_FindFloor(std::string arg_for_search, Callback<FloorsListResponse> response) {
    qx::HttpForm form;
    form.Add("action", "get_floors_by_arg").Add("arg_for_search", std::move(arg_for_search));
    if (WithRecord()) form.Add("user_id", Str(PlayerAccount::GetOwnerId()));
    FloorList(std::move(form), std::move(response));
}

void DBManager::Post_GetFloorsByOwnerId(int owner_id, Callback<FloorsListResponse> response) {
    qx::HttpForm form;
    form.Add("action", "get_floors_by_owner_id").Add("owner_id", Str(owner_id));
    FloorList(std::move(form), std::move(response));
}

void DBManager::Post_RefreshAllFloorsBy(const FloorListPage& fml, Callback<FloorsListResponse> response) {
    qx::HttpForm form;
    // The page number goes out as "from" unchanged; it is not multiplied by the page size.
    form.Add("action", "get_all_floors_by")
        .Add("from", Str(fml.page))
        .Add("how_much", Str(fml.pageSize))
        .Add("sort_mode", Str(fml.sortMode))
        .Add("time_mode", Str(fml.timeMode));
    if (WithRecord()) form.Add("user_id", Str(PlayerAccount::GetOwnerId()));
    Enveloped<FloorsListResponse>(linkUserDB, std::move(form),
                                  {.onFailureReply = Gives::Nothing, .name = "get_all_floors_by"},
                                  std::move(response));
}

void DBManager::Post_GetFloorListByIdList(const std::vector<int>& id_list, Callback<FloorsListResponse> response) {
    std::string ids;
    for (size_t i = 0; i < id_list.size(); ++i) {
        // The comma goes before every id but the first, so 3, 7 and 9 become "3,7,9" with nothing
        // trailing. An empty list gives an empty text, and the request is still sent.
        if (i) ids += ',';
        ids += Str(id_list[i]);
    }
    qx::HttpForm form;
    form.Add("action", "get_floors_by_id_list").Add("id_list", ids).Add("from", "1").Add("how_much", "20");
    if (PlayerAccount::IsLogin()) form.Add("user_id", Str(PlayerAccount::GetOwnerId()));
    Enveloped<FloorsListResponse>(
        linkUserDB, std::move(form),
        {.onFailureReply = Gives::Nothing, .decodeFirst = true, .name = "get_floors_by_id_list"},
        std::move(response));
}

void DBManager::Post_GetRandomFloor(Callback<FloorsListResponse> response) {
    // Without a record the callback is never called, so a caller must not wait for it to end a
    // loading state.
    if (!WithRecord()) return;
    qx::HttpForm form;
    form.Add("action", "get_random_floor").Add("user_id", Str(PlayerAccount::GetOwnerId()));
    Enveloped<FloorsListResponse>(
        linkUserDB, std::move(form),
        {.onTransportFailure = Gives::Nothing, .onFailureReply = Gives::Nothing, .name = "get_random_floor"},
        std::move(response));
}

void DBManager::Post_CreateNewFloor(Callback<FloorInfo> response) {
    // As with the random floor, no record means no request and no callback. The account's token
    // goes along with its id because this action creates something in the account's name.
    if (!WithRecord()) return;
    qx::HttpForm form;
    form.Add("action", "create_new_floor")
        .Add("user_id", Str(PlayerAccount::GetOwnerId()))
        .Add("tokk", PlayerAccount::GetTokk());
    Enveloped<FloorInfo>(linkUserDB, std::move(form), {.onTransportFailure = Gives::Nothing, .name = "ERR"},
                         std::move(response));
}

void DBManager::Post_GetAllAccountInfo(int accountId, Callback<AccountAllInfo> response) {
    qx::HttpForm form;
    // "id" is the account being looked up and "user_id" the one asking, which is left out while no
    // record is loaded.
    form.Add("action", "get_all_account_info").Add("id", Str(accountId));
    if (WithRecord()) form.Add("user_id", Str(PlayerAccount::GetOwnerId()));
    Enveloped<AccountAllInfo>(linkUserDB, std::move(form),
                              {.onFailureReply = Gives::Null, .name = "get_all_account_info"}, std::move(response));
}

// Handles its reply itself because the look arrives compressed and has to be unpacked before the
// caller sees it. A transport failure, an unparsable reply or unreadable data ends without a
// callback. Null is passed only when the reply could be unpacked but reports no success.
void DBManager::Post_GetHeroSkin(int user_id, TextCallback response) {
    qx::HttpForm form;
    form.Add("action", "get_hero_skin").Add("user_id", Str(user_id));
    WebRequest::Post(this, linkUserDB, std::move(form), [response](const qx::HttpCall& call) {
        if (call.failed) {
            WebRequest::LogTransportFailure("get_hero_skin", call);
            return;
        }
        auto r = WebRequest::Parse<std::string>(call.body);
        if (!r) return;
        std::string look;
        try {
            look = MyFileManager::Decompress(r->data);
        } catch (const std::exception& e) {
            qx::Log::Warning(std::string("Hero look unreadable: ") + e.what());
            return;
        }
        if (!response) return;
        // The pointer is to a local string, so the callback has to copy the look if it wants to
        // keep it.
        if (r->success) response(&look);
        else response(nullptr);
    });
}

void DBManager::Post_GetTopPlayersBy(int mode, Callback<PlayerAccountListResponse> response) {
    qx::HttpForm form;
    form.Add("action", "get_top_players_by").Add("mode", Str(mode));
    Enveloped<PlayerAccountListResponse>(
        linkUserDB, std::move(form),
        {.onTransportFailure = Gives::Nothing, .onFailureReply = Gives::Nothing, .name = "get_top_players_by"},
        std::move(response));
}

// For uploads whose caller needs no answer. `name` is captured as a bare pointer and used when the
// reply comes, so it has to outlive the request; string literals, as passed here, do. The body is
// logged whatever it says, since `failed` is the only thing checked.
void DBManager::Logged(const std::string& url, qx::HttpForm form, const char* name) {
    WebRequest::Post(this, url, std::move(form), [name](const qx::HttpCall& call) {
        if (call.failed) WebRequest::LogTransportFailure(name, call);
        else qx::Log::Info(std::string(name) + ": " + call.body);
    });
}

void DBManager::Post_UpdateSkin(std::string skin_code) {
    if (!WithRecord()) return;
    qx::HttpForm form;
    form.Add("action", "update_user_skin")
        .Add("skin_code", MyFileManager::Compress(std::string_view(skin_code)))
        .Add("user_id", Str(PlayerAccount::GetOwnerId()))
        .Add("tokk", PlayerAccount::GetTokk());
    Logged(linkUploadWithTokk, std::move(form), "update_user_skin");
}

void DBManager::Post_UpdatePreview(std::string preview_code) {
    // This action names the account by login and token, both read straight from `owner`, so the
    // guard tests that pointer and not the full record.
    if (!PlayerAccount::owner) return;
    qx::HttpForm form;
    form.Add("action", "update_preview_code")
        .Add("login", PlayerAccount::owner->login)
        .Add("tokk", PlayerAccount::owner->mytok)
        .Add("preview_code", MyFileManager::Compress(std::string_view(preview_code)));
    Logged(linkUploadWithTokk, std::move(form), "update_preview_code");
}

void DBManager::Post_SetLike(int floor_id, Callback<LikeResponse> response) {
    if (!PlayerAccount::IsLogin()) return;
    qx::HttpForm form;
    form.Add("action", "register_like")
        .Add("from_user", Str(PlayerAccount::GetOwnerId()))
        .Add("token", PlayerAccount::GetTokk())
        .Add("floor_id", Str(floor_id));
    Enveloped<LikeResponse>(linkToMapLike, std::move(form), {.name = "register_like"}, std::move(response));
}

void DBManager::Post_RegisterDownload(int floor_id, std::function<void()> response) {
    if (!PlayerAccount::IsLogin()) return;
    qx::HttpForm form;
    form.Add("action", "register_download")
        .Add("from_user", Str(PlayerAccount::GetOwnerId()))
        .Add("floor_id", Str(floor_id))
        .Add("token", PlayerAccount::GetTokk());
    WebRequest::Post(this, linkToMapLike, std::move(form), [response](const qx::HttpCall& call) {
        if (call.failed) WebRequest::LogTransportFailure("register_download", call);
        // Called after a failure too, so it tells the caller that the request is over, not that
        // the download was counted.
        if (response) response();
    });
}

// The reply is the object itself with no envelope round it, so it is parsed here. The callback
// gets null after a transport failure, gets the info after a good reply, and is not called when
// the reply can't be read.
void DBManager::Post_GetAllMapLikeInfo(std::string floor_id, Callback<AllMapLikeDBInfo> response) {
    qx::HttpForm form;
    // Relies on IsLogin being true only while `owner` is set. The sender is given by login here,
    // whereas likes and downloads are registered with the numeric id.
    if (PlayerAccount::IsLogin()) form.Add("from_user", PlayerAccount::owner->login);
    // Despite its key, "to_user" carries the floor's id; the two counting requests further down do
    // the same.
    form.Add("action", "get_all_map_info").Add("to_user", std::move(floor_id));
    WebRequest::Post(this, linkToMapLike, std::move(form), [response](const qx::HttpCall& call) {
        if (call.failed) {
            WebRequest::LogTransportFailure("get_all_map_info", call);
            if (response) response(nullptr);
            return;
        }
        AllMapLikeDBInfo info;
        try {
            const nlohmann::json j = nlohmann::json::parse(call.body);
            // A body such as "[]" or "5" is valid JSON and passes the parser. Throwing here sends
            // it down the same path as broken text, before the fields are read.
            if (!j.is_object()) throw std::runtime_error("reply is not an object");
            from_json(j, info);
        } catch (const std::exception& e) {
            qx::Log::Warning(std::string("Error parsing response: ") + e.what());
            return;
        }
        // `info` lives only until this lambda returns, so the callback must copy what it keeps.
        if (response) response(&info);
    });
}

// The one request here that goes to linkAskMe. Its payload is a bare number, hence the int
// callback.
void DBManager::Post_GetConfirm(int id, Callback<int> response) {
    qx::HttpForm form;
    form.Add("action", "get_confirmed_by_id").Add("id", Str(id));
    Enveloped<int>(linkAskMe, std::move(form),
                   {.showMessage = false, .onTransportFailure = Gives::Nothing, .onFailureReply = Gives::Nothing,
                    .name = "get_confirmed_by_id"},
                   std::move(response));
}

void DBManager::Post_GetFloorsCount(Callback<int> response) {
    qx::HttpForm form;
    form.Add("action", "get_floors_count");
    Enveloped<int>(linkUserDB, std::move(form),
                   {.showMessage = false, .onTransportFailure = Gives::Nothing, .name = "get_floors_count"},
                   std::move(response));
}

// Passes the body on without looking into it. Null means that the transport failed; an error text
// written by the service arrives as ordinary text, and the caller has to recognise it. The pointer
// is good only during the call, and `name` must outlive the request, as in Logged.
void DBManager::RawText(const std::string& url, qx::HttpForm form, TextCallback response, const char* name) {
    WebRequest::Post(this, url, std::move(form), [response, name](const qx::HttpCall& call) {
        if (call.failed) WebRequest::LogTransportFailure(name, call);
        if (response) response(call.failed ? nullptr : &call.body);
    });
}

void DBManager::Post_GetLike(int floor_id, TextCallback response) {
    // Without a login nothing is sent and the callback stays silent, unlike the two counts below,
    // which need no account.
    if (!PlayerAccount::IsLogin()) return;
    qx::HttpForm form;
    form.Add("action", "get_like").Add("from_user", PlayerAccount::owner->login).Add("floor_id", Str(floor_id));
    RawText(linkToMapLike, std::move(form), std::move(response), "get_like");
}

void DBManager::Post_HowMuchLikes(int floor_id, TextCallback response) {
    qx::HttpForm form;
    form.Add("action", "how_much_likes").Add("to_user", Str(floor_id));
    RawText(linkToMapLike, std::move(form), std::move(response), "how_much_likes");
}

void DBManager::Post_HowMuchDownloads(int floor_id, TextCallback response) {
    qx::HttpForm form;
    form.Add("action", "how_much_downloads").Add("to_user", Str(floor_id));
    RawText(linkToMapLike, std::move(form), std::move(response), "how_much_downloads");
}

// Does not use RawText because one particular body has to count as no result. The token is added
// only when there is an owner; otherwise the request goes out without it.
void DBManager::Post_InfoForMod(int floor_id, TextCallback response) {
    qx::HttpForm form;
    form.Add("action", "info_for_mod").Add("floor", Str(floor_id));
    if (PlayerAccount::owner) form.Add("token", PlayerAccount::owner->mytok);
    WebRequest::Post(this, linkUserDB, std::move(form), [response](const qx::HttpCall& call) {
        if (call.failed) WebRequest::LogTransportFailure("info_for_mod", call);
        if (!response) return;
        // A transport failure and the answer "not found" both become null, so the caller can't
        // tell them apart; only the log shows the first. The comparison is exact, and any other
        // body is passed on as text.
        if (call.failed || call.body == "not found") response(nullptr);
        else response(&call.body);
    });
}
