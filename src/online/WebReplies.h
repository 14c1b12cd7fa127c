#pragma once
#include <string_view>

#include <nlohmann/json.hpp>

#include "online/WebRecords.h"

// How the web service's replies read into the records: only the files that read or write them pay
// for the JSON library.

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
