#pragma once
#include <atomic>
#include <condition_variable>
#include <thread>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "Database.h"
#include "FormBody.h"
#include "HttpServer.h"
#include "LoginLimits.h"
#include "Security.h"

namespace qxweb {

struct Settings {
    std::string host = "127.0.0.1";
    int port = 8080;
    std::string dataFolder = ".";
    std::string postgres;              // conninfo; empty: SQLite in the data folder
    int threads = 8;                   // requests handled at once (and database connections)
    unsigned connectionsPerAddress = 256;  // open connections one address may hold; 0: no cap
    int64_t tokenLifetimeSeconds = 30 * 24 * 3600;
    size_t maxUploadBytes = size_t(4) << 20;
    // A url-encoded form: the largest the rules allow is a 16 KiB look, every byte escaped.
    size_t maxFormBytes = size_t(64) << 10;
    // Request bodies being read, all connections together.
    size_t maxBufferedBytes = size_t(256) << 20;
    // The operators' state record for every client's menu; empty: "main_info.json" in the data folder.
    std::string stateFile;
};

// One request's fields, from a URL-encoded or a multipart body.
struct Form {
    std::map<std::string, std::string> fields;
    std::optional<FilePart> file;
    std::string remote;
    std::string Get(const std::string& name) const {
        auto it = fields.find(name);
        return it == fields.end() ? std::string() : it->second;
    }
    bool Has(const std::string& name) const { return fields.count(name) != 0; }
};

struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
};

// What a valid token proves.
struct Caller {
    int64_t id = -1;
    std::string login;
    bool moderator = false;
};

// The floor-sharing web service: accounts, floors with their files, likes, downloads and plays.
class WebService {
public:
    explicit WebService(Settings settings);
    ~WebService();
    // Binds and serves until Stop(); false when the port cannot be bound.
    bool Run();
    // Safe from a signal handler.
    void Stop();
    int BoundPort() const { return boundPort; }
    bool Serving() const { return serving; }

    // Replies.
    static Reply Envelope(bool success, const nlohmann::json& data, const std::string& message);
    static Reply Refuse(const std::string& message) { return Envelope(false, "", message); }
    static Reply Text(std::string body) { return {200, std::move(body), "text/plain; charset=utf-8"}; }

private:
    using Action = Reply (WebService::*)(const Form&, Connection&);
    void Route(const std::string& path, std::map<std::string, Action> actions);
    HttpReply Handle(const HttpRequest& req);
    // The state record, read afresh on each request so operators edit it while the service runs.
    HttpReply MainInfo() const;
    Reply Dispatch(const std::map<std::string, Action>& actions, const HttpRequest& req);

    // Sessions.
    std::optional<Caller> Authorize(Connection& db, const std::string& id, const std::string& token);
    std::optional<Caller> AuthorizeByLogin(Connection& db, const std::string& login, const std::string& token);
    std::string OpenSession(Connection& db, int64_t accountId);

    // Records as the game reads them.
    nlohmann::json FloorJson(const Row& row) const;
    nlohmann::json AccountJson(const Row& row, bool own) const;
    nlohmann::json FloorPage(Connection& db, const std::string& where, Params params, const std::string& order,
                             int64_t page, int64_t size, int64_t viewer);
    // The floors of these ids that pass `filter` (SQL ending in "AND ", or empty), in the ids' order.
    nlohmann::json FloorsById(Connection& db, const std::vector<int64_t>& ids, int64_t viewer,
                              const std::string& filter);
    // A whole list on one page, under `key`.
    static nlohmann::json OnePage(const char* key, nlohmann::json items, int64_t page);
    static std::string FloorSelect(int viewerParam);
    static std::string AccountSelect();

    // account.php
    Reply RegisterUser(const Form& f, Connection& db);
    Reply RegisterGoogle(const Form& f, Connection& db);
    Reply LoginUser(const Form& f, Connection& db);
    Reply ForgetPassword(const Form& f, Connection& db);
    // askme.php
    Reply GetConfirmed(const Form& f, Connection& db);
    // userdb.php
    Reply GetAllFloorInfo(const Form& f, Connection& db);
    Reply FindFloors(const Form& f, Connection& db);
    Reply AllFloorsBy(const Form& f, Connection& db);
    Reply FloorsByIdList(const Form& f, Connection& db);
    Reply RandomFloors(const Form& f, Connection& db);
    Reply CreateNewFloor(const Form& f, Connection& db);
    Reply AllAccountInfo(const Form& f, Connection& db);
    Reply HeroSkin(const Form& f, Connection& db);
    Reply TopPlayers(const Form& f, Connection& db);
    Reply FloorsByOwner(const Form& f, Connection& db);
    Reply FloorsCount(const Form& f, Connection& db);
    Reply InfoForMod(const Form& f, Connection& db);
    // moderation.php: every action needs a moderator's token.
    std::optional<Caller> AuthorizeModerator(Connection& db, const Form& f);
    Reply AccountForModerator(const Form& f, Connection& db);
    Reply ChangeConfirmed(const Form& f, Connection& db);
    Reply SetFloorPenalty(const Form& f, Connection& db);
    Reply BannedAccounts(const Form& f, Connection& db);
    // moderation.php and verify_token.php: room commands of moderators
    Reply CreateCommandToken(const Form& f, Connection& db);
    Reply VerifyCommandToken(const Form& f, Connection& db);
    // map_like.php
    Reply RegisterLike(const Form& f, Connection& db);
    Reply RegisterDownload(const Form& f, Connection& db);
    Reply RegisterPlay(const Form& f, Connection& db);
    Reply MapLikeSummary(const Form& f, Connection& db);
    Reply GetLike(const Form& f, Connection& db);
    Reply HowMuchLikes(const Form& f, Connection& db);
    Reply HowMuchDownloads(const Form& f, Connection& db);
    // upload_tokk.php and LevelUpload.php
    Reply LevelUpload(const Form& f, Connection& db);
    Reply UpdateFloorName(const Form& f, Connection& db);
    Reply UpdateFloorDescription(const Form& f, Connection& db);
    Reply UpdateSkin(const Form& f, Connection& db);
    Reply UpdatePreview(const Form& f, Connection& db);
    Reply LevelDownload(const Form& f, Connection& db);

    Reply Count(const Form& f, Connection& db, const char* column);
    void Mark(Connection& db, const char* table, const char* counter, int64_t floorId, int64_t accountId,
               bool toggle, bool& nowSet, int64_t& total);

    Settings settings;
    std::unique_ptr<Pool> pool;
    std::map<std::string, std::map<std::string, Action>> routes;
    std::unique_ptr<HttpServer> server;
    int stopPipe[2] = {-1, -1};
    std::atomic<bool> serving{false};
    // Statistics kept fit while the store grows: refreshed after many writes, on a thread of its own.
    void Maintain();
    std::atomic<int64_t> writes{0};
    std::thread maintenance;
    std::mutex maintenanceMutex;
    std::condition_variable maintenanceWake;
    bool maintenanceStop = false;
    // Totals of floor lists, reused for a moment: counting every listed floor is most of a page's cost.
    // Called by every write that changes what a list shows; forgets the totals and pages kept.
    void ForgetCounts();
    std::mutex countMutex;
    std::unordered_map<std::string, std::pair<int64_t, std::chrono::steady_clock::time_point>> counts;
    // Whole list replies, reused for the same moment as the totals: a page asked for again within it
    // is answered without the store.
    std::unordered_map<std::string, std::pair<std::string, std::chrono::steady_clock::time_point>> pages;
    LoginLimits loginLimits{15 * 60};
    int boundPort = 0;
};

// Bans or clears a ban from the command line (the keeper's tool); 0 on success.
int SetBanned(const Settings& settings, const std::string& login, bool banned);
// Makes an account a moderator, or an ordinary account again (the keeper's tool); 0 on success.
int SetModerator(const Settings& settings, const std::string& login, bool moderator);

// Whole decimal text in range, else nothing.
std::optional<int64_t> ParseId(const std::string& text);
// The text with surrounding blanks removed.
std::string Trim(const std::string& text);
std::string Lower(const std::string& text);

} // namespace qxweb
