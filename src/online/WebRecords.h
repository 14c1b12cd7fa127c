#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
