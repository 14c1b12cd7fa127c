#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

// The plain records the web service replies with. Fields keep their defaults when a reply lacks
// them, numbers may arrive as texts, unknown fields are ignored, and the decoding markers never
// travel in JSON.

struct FloorInfo {
    int id = -1;
    int owner_id = -1;
    std::string owner_login;
    std::string name;
    std::string description;
    std::string preview;
    std::string hash;
    int version = -1;
    int status = -1;
    int penalty = 0;
    int featured = 0;
    std::string created_at;
    std::string updated_at;
    int likes_count = 0;
    int downloads_count = 0;
    bool player_like = false;

    void DecompressData();
    bool IsDecoded() const { return isCompressed; }

private:
    bool isCompressed = false;
};

struct PlayerAccountInfo {
    int id = -1;
    int platform = 0;
    int account_platform = 0;
    std::string login = "null";
    std::string password = "null";
    std::string email = "null";
    std::string confirmed = "null";
    std::string hash = "null";
    std::string name;
    std::string create_date;
    std::string update_date;
    std::string hero_skin;
    std::string state = "null";
    std::string mytok;
    std::string config;
    std::string error = "null";
    int starsCount = 0;

    void DecompressData();
    bool IsDecoded() const { return isCompressed; }
    bool IsMod() const { return config == "1"; }
    // Fills the record from a bare account text (games-service registration).
    void Set(std::string_view str);
    static PlayerAccountInfo GetPAI(std::string_view str);
    std::string About() const;
    void PrintAllParametres() const;

private:
    void ShortenDatesAndName();
    bool isCompressed = false;
    static inline const std::string OLD_TIME = "0000-00-00 00:00:00";
};

struct PaginationInfo {
    int current_page = 0;
    int total_pages = 0;
    int total_items = 0;
};

struct FloorsListResponse {
    std::optional<std::vector<FloorInfo>> floors;
    PaginationInfo pagination;
    void DecompressData();
};

struct PlayerAccountListResponse {
    std::optional<std::vector<PlayerAccountInfo>> playerAccountInfos;
    PaginationInfo pagination;
    void DecompressData();
};

struct AccountAllInfo {
    std::shared_ptr<PlayerAccountInfo> playerAccountInfo;
    std::optional<FloorsListResponse> floorsListResponse;

    const std::shared_ptr<PlayerAccountInfo>& GetAccount() const { return playerAccountInfo; }
    std::vector<FloorInfo> GetFloors() const;
    int GetStartCount() const;
    void DecompressData();
    void PrintInfo() const;
};

struct LikeResponse {
    bool isLiked = false;
    int totalLikes = 0;
};

struct AllMapLikeDBInfo {
    std::string is_like;
    std::string downloads;
    std::string likes_count;
};

enum class FloorType { from_lift = 0, hard_level = 1, custom_map = 2 };

struct FloorFileInfo {
    int floor_id = 0;
    std::string name;
    std::string path;
    std::string creator;
    std::string floorName;
    FloorType floorType = FloorType::from_lift;

    FloorFileInfo() = default;
    // From a floor record; with none, the offline own floor.
    explicit FloorFileInfo(const FloorInfo* floorInfo_f);
    void GeneratePath();
    std::string GetPath(bool withFormat) const;
};

struct AddInfo {
    std::string code;
    std::string message;
};

// The reply envelope.
template <class T> struct ServerResponse {
    bool success = false;
    T data{};
    AddInfo addInfo;
};

// JSON reading (lenient) and, where a record travels out again, writing.
void from_json(const nlohmann::json& j, FloorInfo& r);
void from_json(const nlohmann::json& j, PlayerAccountInfo& r);
void from_json(const nlohmann::json& j, PaginationInfo& r);
void from_json(const nlohmann::json& j, FloorsListResponse& r);
void from_json(const nlohmann::json& j, PlayerAccountListResponse& r);
void from_json(const nlohmann::json& j, AccountAllInfo& r);
void from_json(const nlohmann::json& j, LikeResponse& r);
void from_json(const nlohmann::json& j, AllMapLikeDBInfo& r);
void from_json(const nlohmann::json& j, AddInfo& r);
void from_json(const nlohmann::json& j, FloorFileInfo& r);
void to_json(nlohmann::json& j, const FloorFileInfo& r);

namespace webjson {
// Reads a field by name when the reply has it; a value of the wrong kind keeps the default.
void Read(const nlohmann::json& j, const char* key, int& out);
void Read(const nlohmann::json& j, const char* key, bool& out);
void Read(const nlohmann::json& j, const char* key, std::string& out);
template <class T> void ReadRecord(const nlohmann::json& j, const char* key, T& out) {
    auto it = j.find(key);
    if (it != j.end() && it->is_object()) from_json(*it, out);
}
void ReadData(const nlohmann::json& j, int& out);
void ReadData(const nlohmann::json& j, std::string& out);
template <class T> void ReadData(const nlohmann::json& j, T& out) {
    if (j.is_object()) from_json(j, out);
}
} // namespace webjson

// Parses an envelope; throws nlohmann::json::exception when the text is not JSON.
template <class T> ServerResponse<T> ParseServerResponse(std::string_view text) {
    const nlohmann::json j = nlohmann::json::parse(text);
    ServerResponse<T> r;
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "reply is not an object", &j);
    webjson::Read(j, "success", r.success);
    if (auto it = j.find("data"); it != j.end()) webjson::ReadData(*it, r.data);
    webjson::ReadRecord(j, "addInfo", r.addInfo);
    return r;
}
