#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/Math.h"

namespace qx {

// A room player named in a call's arguments: only the actor number travels.
struct NetPlayerRef {
    int actor = -1;
    bool operator==(const NetPlayerRef&) const = default;
};

// One value that crosses the network: call arguments, property values, stream data. Plain values only,
// so every transport can carry it.
class NetValue {
public:
    using List = std::vector<NetValue>;
    enum class Kind : uint8_t { Null, Bool, Int, Float, String, Vec2, Vec3, Player, List };

    NetValue() = default;
    NetValue(std::nullptr_t) {}
    NetValue(bool b) : v(b) {}
    NetValue(int i) : v(int32_t(i)) {}
    NetValue(float f) : v(f) {}
    NetValue(double d) : v(float(d)) {}
    NetValue(const char* s) : v(std::string(s)) {}
    NetValue(std::string s) : v(std::move(s)) {}
    NetValue(Vector2 p) : v(p) {}
    NetValue(Vector3 p) : v(p) {}
    NetValue(NetPlayerRef p) : v(p) {}
    NetValue(List l) : v(std::move(l)) {}

    Kind kind() const { return Kind(v.index()); }
    bool isNull() const { return kind() == Kind::Null; }
    bool is(Kind k) const { return kind() == k; }

    // Typed reads: the fallback when the value has another kind (an int reads as a float too).
    bool asBool(bool fallback = false) const;
    int asInt(int fallback = 0) const;
    float asFloat(float fallback = 0.f) const;
    std::string asString(const std::string& fallback = {}) const;
    Vector2 asVec2(Vector2 fallback = {}) const;
    Vector3 asVec3(Vector3 fallback = {}) const;
    int asActor(int fallback = -1) const;
    const List& asList() const;

    bool operator==(const NetValue& o) const { return v == o.v; }

    // JSON form, for named calls into components and for logs: players read back as {"actor": n},
    // vectors as {"x","y"[,"z"]}.
    nlohmann::json ToJson() const;
    std::string ToText() const;

private:
    std::variant<std::monostate, bool, int32_t, float, std::string, Vector2, Vector3, NetPlayerRef, List> v;
};

using NetArgs = std::vector<NetValue>;
// A property table; ordered, so every client walks it the same way.
using NetProps = std::map<std::string, NetValue>;

// Merges published changes into a table: a null value removes its key.
void MergeProps(NetProps& table, const NetProps& changes);
// Only the keys listed.
NetProps FilterProps(const NetProps& table, const std::vector<std::string>& keys);

} // namespace qx
