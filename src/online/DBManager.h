/*
 * Posts forms to the web service and hands what comes back to a callback as a typed pointer.
 * Enveloped carries the shared path: it sends the form, parses the reply into a success flag, a
 * message and data, and lets a Rule pick what the callback receives in each outcome. Its body and
 * Decode are templates, so they stand in the header where T is known. The request methods are
 * reached through the shared instance, which is empty until Initialize has run.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "online/WebRecords.h"
#include "online/WebRequest.h"
#include "platform/Component.h"
#include "platform/Ref.h"

// The page of the floor browser a list request asks for.
struct FloorListPage {
    int page = 0;
    int pageSize = 10;
    int sortMode = 0;
    int timeMode = 0;
};

// The floor-sharing requests: lists and searches, one floor, new floor slots, likes and downloads,
// account records, hero looks, top lists and confirmation states.
class DBManager : public qx::Component {
public:
    // The pointer may be null, which stands for no data. In Enveloped it points into a reply that
    // dies when the handler returns, so a receiver copies what it wants to keep.
    template <class T> using Callback = std::function<void(const T*)>;
    using TextCallback = Callback<std::string>;

    static inline qx::Ref<DBManager> instance;

    void Awake() override;
    // The last object to call this becomes the one other code reaches.
    void Initialize() { instance = this; }

    void Post_GetAllFloorInfo(int floor_id, Callback<FloorInfo> response);
    void Post_FindFloor(std::string arg_for_search, Callback<FloorsListResponse> response);
    void Post_RefreshAllFloorsBy(const FloorListPage& fml, Callback<FloorsListResponse> response);
    void Post_GetFloorListByIdList(const std::vector<int>& id_list, Callback<FloorsListResponse> response);
    void Post_GetRandomFloor(Callback<FloorsListResponse> response);
    void Post_CreateNewFloor(Callback<FloorInfo> response);
    void Post_GetAllAccountInfo(int accountId, Callback<AccountAllInfo> response);
    void Post_GetHeroSkin(int user_id, TextCallback response);
    void Post_GetTopPlayersBy(int mode, Callback<PlayerAccountListResponse> response);
    void Post_UpdateSkin(std::string skin_code);
    void Post_SetLike(int floor_id, Callback<LikeResponse> response);
    void Post_RegisterDownload(int floor_id, std::function<void()> response);
    void Post_GetAllMapLikeInfo(std::string floor_id, Callback<AllMapLikeDBInfo> response);
    void Post_GetConfirm(int id, Callback<int> response);

    void Post_GetFloorsByOwnerId(int owner_id, Callback<FloorsListResponse> response);
    void Post_GetFloorsCount(Callback<int> response);
    void Post_GetLike(int floor_id, TextCallback response);
    void Post_HowMuchLikes(int floor_id, TextCallback response);
    void Post_HowMuchDownloads(int floor_id, TextCallback response);
    void Post_InfoForMod(int floor_id, TextCallback response);
    void Post_UpdatePreview(std::string preview_code);

private:
    // What reaches the callback in one outcome.
    enum class Gives { Null, Data, Nothing };
    // The defaults describe this case: a transport failure calls back with null, and a refused
    // reply shows its message and still hands over its data, not decoded. name is kept as a bare
    // pointer until the reply arrives, so it has to be a string literal or something that lives as
    // long.
    struct Rule {
        bool showMessage = true;
        Gives onTransportFailure = Gives::Null;
        Gives onFailureReply = Gives::Data;
        bool decodeFirst = false;
        const char* name = "";
    };
    template <class T> void Enveloped(const std::string& url, qx::HttpForm form, Rule rule, Callback<T> response);
    void RawText(const std::string& url, qx::HttpForm form, TextCallback response, const char* name);
    void Logged(const std::string& url, qx::HttpForm form, const char* name);
    void FloorList(qx::HttpForm form, Callback<FloorsListResponse> response);

    std::string linkUserDB;
    std::string linkToMapLike;
    std::string linkUploadWithTokk;
    std::string linkAskMe;
};

// The choice is made at compile time: a type without DecompressData, such as the int behind a
// count, passes through unchanged and still compiles.
template <class T> void Decode(T& data) {
    if constexpr (requires { data.DecompressData(); }) data.DecompressData();
}

template <class T>
void DBManager::Enveloped(const std::string& url, qx::HttpForm form, Rule rule, Callback<T> response) {
    // rule and response are captured by value because the handler can run after this method has
    // returned.
    WebRequest::Post(this, url, std::move(form), [rule, response](const qx::HttpCall& call) {
        auto give = [&](const T* value) {
            if (response) response(value);
        };
        if (call.failed) {
            WebRequest::LogTransportFailure(rule.name, call);
            if (rule.onTransportFailure == Gives::Null) give(nullptr);
            return;
        }
        auto r = WebRequest::Parse<T>(call.body);
        // A body that does not parse ends here without calling back, whatever the rule says. A
        // caller that waits for its callback has to allow for that.
        if (!r) return;
        if (rule.decodeFirst) Decode(r->data);
        if (rule.showMessage) WebRequest::ShowServerMessage(r->addInfo, r->success);
        if (r->success) {
            // Decoding happens once per reply, either before the message or here. With decodeFirst
            // set, a refused reply's data is decoded too; without it, refused data is handed over
            // as it came.
            if (!rule.decodeFirst) Decode(r->data);
            give(&r->data);
        } else if (rule.onFailureReply == Gives::Data) {
            give(&r->data);
        } else if (rule.onFailureReply == Gives::Null) {
            give(nullptr);
        }
    });
}
