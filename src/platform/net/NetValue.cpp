/*
 * Reads, prints and merges the plain values that cross the network. The typed reads test which
 * alternative the variant holds, ToText prints what ToJson builds, and two free functions work on
 * whole property tables.
 */
#include "platform/net/NetValue.h"

#include <nlohmann/json.hpp>

namespace qx {

bool NetValue::asBool(bool fallback) const {
    if (auto* b = std::get_if<bool>(&v)) return *b;
    return fallback;
}

// A float is not converted: a value holding 2.0 read with fallback 7 gives 7.
int NetValue::asInt(int fallback) const {
    if (auto* i = std::get_if<int32_t>(&v)) return *i;
    return fallback;
}

float NetValue::asFloat(float fallback) const {
    if (auto* f = std::get_if<float>(&v)) return *f;
    if (auto* i = std::get_if<int32_t>(&v)) return float(*i);
    return fallback;
}

std::string NetValue::asString(const std::string& fallback) const {
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    return fallback;
}

Vector2 NetValue::asVec2(Vector2 fallback) const {
    if (auto* p = std::get_if<Vector2>(&v)) return *p;
    if (auto* p = std::get_if<Vector3>(&v)) return Vector2(*p);
    return fallback;
}

Vector3 NetValue::asVec3(Vector3 fallback) const {
    if (auto* p = std::get_if<Vector3>(&v)) return *p;
    if (auto* p = std::get_if<Vector2>(&v)) return Vector3(*p);
    return fallback;
}

int NetValue::asActor(int fallback) const {
    if (auto* p = std::get_if<NetPlayerRef>(&v)) return p->actor;
    return fallback;
}

const NetValue::List& NetValue::asList() const {
    // Static, because the result is a reference and must outlive the call.
    static const List empty;
    if (auto* l = std::get_if<List>(&v)) return *l;
    return empty;
}

std::string NetValue::ToText() const { return ToJson().dump(); }

nlohmann::json NetValue::ToJson() const {
    // kind() is the variant's index, so the Kind enumerators and the variant's alternatives must
    // stay in the same order.
    switch (kind()) {
    case Kind::Null: return nullptr;
    case Kind::Bool: return std::get<bool>(v);
    case Kind::Int: return std::get<int32_t>(v);
    case Kind::Float: return std::get<float>(v);
    case Kind::String: return std::get<std::string>(v);
    case Kind::Vec2: {
        auto p = std::get<Vector2>(v);
        return {{"x", p.x}, {"y", p.y}};
    }
    case Kind::Vec3: {
        auto p = std::get<Vector3>(v);
        return {{"x", p.x}, {"y", p.y}, {"z", p.z}};
    }
    case Kind::Player: return {{"actor", std::get<NetPlayerRef>(v).actor}};
    case Kind::List: {
        auto out = nlohmann::json::array();
        for (auto& item : std::get<List>(v)) out.push_back(item.ToJson());
        return out;
    }
    }
    return nullptr;
}

// table and changes must be different objects, as erasing from the map being walked would break
// the loop. Changes {a: null, b: 2} turn {a: 1} into {b: 2}.
void MergeProps(NetProps& table, const NetProps& changes) {
    for (auto& [key, value] : changes) {
        if (value.isNull()) table.erase(key);
        else table[key] = value;
    }
}

// Keys the table lacks are skipped and a repeated key counts once; the result is sorted by key,
// whatever the order of keys.
NetProps FilterProps(const NetProps& table, const std::vector<std::string>& keys) {
    NetProps out;
    for (auto& key : keys)
        if (auto it = table.find(key); it != table.end()) out.emplace(key, it->second);
    return out;
}

} // namespace qx
