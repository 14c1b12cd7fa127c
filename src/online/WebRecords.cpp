#include "online/WebReplies.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "foundation/MyConst.h"
#include "foundation/MyFileManager.h"
#include "platform/Log.h"
#include "online/PlayerAccount.h"

using nlohmann::json;

namespace webjson {

void Read(const json& j, const char* key, int& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (it->is_number_integer()) {
        out = int(it->get<long long>());
    } else if (it->is_number()) {
        out = int(it->get<double>());
    } else if (it->is_boolean()) {
        out = it->get<bool>() ? 1 : 0;
    } else if (it->is_string()) {
        const std::string& s = it->get_ref<const std::string&>();
        int v = 0;
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        if (ec == std::errc() && p == s.data() + s.size()) out = v;
    }
}

void Read(const json& j, const char* key, bool& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (it->is_boolean()) out = it->get<bool>();
    else if (it->is_number()) out = it->get<double>() != 0;
    else if (it->is_string()) out = *it == "1" || *it == "true";
}

void Read(const json& j, const char* key, std::string& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (it->is_string()) out = it->get<std::string>();
    else if (it->is_number() || it->is_boolean()) out = it->dump();
}

void ReadData(const json& j, int& out) {
    json wrap = json::object({{"v", j}});
    Read(wrap, "v", out);
}

void ReadData(const json& j, std::string& out) {
    json wrap = json::object({{"v", j}});
    Read(wrap, "v", out);
}

} // namespace webjson

using webjson::Read;

void from_json(const json& j, FloorInfo& r) {
    Read(j, "id", r.id);
    Read(j, "owner_id", r.owner_id);
    Read(j, "owner_login", r.owner_login);
    Read(j, "name", r.name);
    Read(j, "description", r.description);
    Read(j, "preview", r.preview);
    Read(j, "hash", r.hash);
    Read(j, "version", r.version);
    Read(j, "status", r.status);
    Read(j, "penalty", r.penalty);
    Read(j, "featured", r.featured);
    Read(j, "created_at", r.created_at);
    Read(j, "updated_at", r.updated_at);
    Read(j, "likes_count", r.likes_count);
    Read(j, "downloads_count", r.downloads_count);
    Read(j, "player_like", r.player_like);
}

void from_json(const json& j, PlayerAccountInfo& r) {
    Read(j, "id", r.id);
    Read(j, "platform", r.platform);
    Read(j, "account_platform", r.account_platform);
    Read(j, "login", r.login);
    Read(j, "password", r.password);
    Read(j, "email", r.email);
    Read(j, "confirmed", r.confirmed);
    Read(j, "hash", r.hash);
    Read(j, "name", r.name);
    Read(j, "create_date", r.create_date);
    Read(j, "update_date", r.update_date);
    Read(j, "hero_skin", r.hero_skin);
    Read(j, "state", r.state);
    Read(j, "mytok", r.mytok);
    Read(j, "config", r.config);
    Read(j, "error", r.error);
    Read(j, "starsCount", r.starsCount);
}

void from_json(const json& j, PaginationInfo& r) {
    Read(j, "current_page", r.current_page);
    Read(j, "total_pages", r.total_pages);
    Read(j, "total_items", r.total_items);
}

namespace {
template <class T> void ReadArray(const json& j, const char* key, std::optional<std::vector<T>>& out) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_array()) return;
    out.emplace();
    for (const json& e : *it) {
        T item;
        if (e.is_object()) from_json(e, item);
        out->push_back(std::move(item));
    }
}
} // namespace

void from_json(const json& j, FloorsListResponse& r) {
    ReadArray(j, "floors", r.floors);
    webjson::ReadRecord(j, "pagination", r.pagination);
}

void from_json(const json& j, PlayerAccountListResponse& r) {
    ReadArray(j, "playerAccountInfos", r.playerAccountInfos);
    webjson::ReadRecord(j, "pagination", r.pagination);
}

void from_json(const json& j, AccountAllInfo& r) {
    if (auto it = j.find("playerAccountInfo"); it != j.end() && it->is_object()) {
        r.playerAccountInfo = std::make_shared<PlayerAccountInfo>();
        from_json(*it, *r.playerAccountInfo);
    }
    if (auto it = j.find("floorsListResponse"); it != j.end() && it->is_object()) {
        r.floorsListResponse.emplace();
        from_json(*it, *r.floorsListResponse);
    }
}

void from_json(const json& j, LikeResponse& r) {
    Read(j, "isLiked", r.isLiked);
    Read(j, "totalLikes", r.totalLikes);
}

void from_json(const json& j, AllMapLikeDBInfo& r) {
    Read(j, "is_like", r.is_like);
    Read(j, "downloads", r.downloads);
    Read(j, "likes_count", r.likes_count);
}

void from_json(const json& j, AddInfo& r) {
    Read(j, "code", r.code);
    Read(j, "message", r.message);
}

void from_json(const json& j, FloorFileInfo& r) {
    Read(j, "floor_id", r.floor_id);
    Read(j, "name", r.name);
    Read(j, "path", r.path);
    Read(j, "creator", r.creator);
    Read(j, "floorName", r.floorName);
    int type = int(r.floorType);
    Read(j, "floorType", type);
    if (type >= 0 && type <= 2) r.floorType = FloorType(type);
}

void to_json(json& j, const FloorFileInfo& r) {
    j = json{{"floor_id", r.floor_id}, {"name", r.name},           {"path", r.path},
             {"creator", r.creator},   {"floorName", r.floorName}, {"floorType", int(r.floorType)}};
}

// ---- decoding ----

namespace {
// The compressed text decoded, or the text unchanged when it does not decode.
std::string DecompressOrKeep(const std::string& text) {
    try {
        return MyFileManager::Decompress(text);
    } catch (const std::exception&) {
        return text;
    }
}
} // namespace

void FloorInfo::DecompressData() {
    if (preview.empty() || isCompressed) return;
    isCompressed = true;
    preview = DecompressOrKeep(preview);
}

void PlayerAccountInfo::ShortenDatesAndName() {
    // A date too short to hold its date part is shown as it came.
    auto shorten = [](std::string& date) {
        if (date == OLD_TIME) date = "old";
        else if (date.size() >= 10) date.resize(10);
    };
    shorten(update_date);
    shorten(create_date);
    if (name.empty() && platform == 0) name = login;
}

void PlayerAccountInfo::DecompressData() {
    if (hero_skin.empty() || isCompressed) return;
    isCompressed = true;
    hero_skin = DecompressOrKeep(hero_skin);
    ShortenDatesAndName();
}

void PlayerAccountInfo::Set(std::string_view str) {
    if (str == "not find") return;
    PlayerAccountInfo parsed;
    from_json(json::parse(str), parsed);
    id = parsed.id;
    platform = parsed.platform;
    login = parsed.login;
    password = parsed.password;
    email = parsed.email;
    confirmed = parsed.confirmed;
    hash = parsed.hash;
    name = parsed.name;
    create_date = parsed.create_date;
    update_date = parsed.update_date;
    state = parsed.state;
    mytok = parsed.mytok;
    config = parsed.config;
    if (platform == 1) login = name;
    hero_skin = DecompressOrKeep(parsed.hero_skin);
    ShortenDatesAndName();
}

PlayerAccountInfo PlayerAccountInfo::GetPAI(std::string_view str) {
    PlayerAccountInfo r;
    from_json(json::parse(str), r);
    if (r.platform == 0 && r.name.empty()) r.name = r.login;
    return r;
}

std::string PlayerAccountInfo::About() const {
    return "login " + login + "\nconfirmed " + confirmed + "\nhash " + hash + "\n";
}

void PlayerAccountInfo::PrintAllParametres() const {
    // The password and the access token stay out of the log.
    qx::Log::Info("id: " + std::to_string(id) + "\nplatform: " + std::to_string(platform) + "\nlogin: " + login +
                  "\nemail: " + email + "\nconfirmed: " + confirmed + "\nname: " + name + "\ncreate_date: " +
                  create_date + "\nupdate_date: " + update_date + "\nconfig: " + config +
                  "\nstarsCount: " + std::to_string(starsCount) + "\n===================================");
}

void FloorsListResponse::DecompressData() {
    if (floors)
        for (FloorInfo& f : *floors) f.DecompressData();
}

void PlayerAccountListResponse::DecompressData() {
    if (playerAccountInfos)
        for (PlayerAccountInfo& a : *playerAccountInfos) a.DecompressData();
}

std::vector<FloorInfo> AccountAllInfo::GetFloors() const {
    if (!floorsListResponse || !floorsListResponse->floors) return {};
    return *floorsListResponse->floors;
}

int AccountAllInfo::GetStartCount() const {
    if (!floorsListResponse || !floorsListResponse->floors) return -1;
    int sum = 0;
    for (const FloorInfo& f : *floorsListResponse->floors) sum += f.likes_count;
    return sum;
}

void AccountAllInfo::DecompressData() {
    if (playerAccountInfo) playerAccountInfo->DecompressData();
    if (floorsListResponse) floorsListResponse->DecompressData();
}

void AccountAllInfo::PrintInfo() const {
    if (!floorsListResponse || !floorsListResponse->floors) {
        qx::Log::Info("floors == null");
        return;
    }
    std::string text = "floors length = " + std::to_string(floorsListResponse->floors->size());
    for (const FloorInfo& f : *floorsListResponse->floors)
        text += "\nid: " + std::to_string(f.id) + "\nname: " + f.name + "\nowner_login: " + f.owner_login + "\n===";
    qx::Log::Info(text);
}

// ---- the local descriptor ----

FloorFileInfo::FloorFileInfo(const FloorInfo* floorInfo_f) {
    if (!floorInfo_f) {
        floor_id = 0;
        name = "Player";
        floorName = "Player floor";
        creator = "Player";
        path = "myfloor/-1";
        return;
    }
    floor_id = floorInfo_f->id;
    name = floorInfo_f->name;
    floorName = floorInfo_f->name;
    creator = floorInfo_f->owner_login;
}

void FloorFileInfo::GeneratePath() {
    path = std::string(PlayerAccount::IsLogin() ? "myfloor/" : "otherfloor/") + std::to_string(floor_id) +
           MyConst::MAP_FORMAT;
}

std::string FloorFileInfo::GetPath(bool withFormat) const {
    if (withFormat) return path;
    const size_t cut = std::min(path.size(), MyConst::MAP_FORMAT.size());
    return path.substr(0, path.size() - cut);
}
