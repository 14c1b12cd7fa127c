/*
 * Turns network messages into bytes and back. Io overloads, one set per type, do the work: basic
 * types have separate writing and reading versions, while structs and messages share one template
 * body that runs with either a Writer or a Reader. A packet is one byte for the message's position
 * in its variant, followed by the fields in the order Io visits them. Reading errors are sticky in
 * the Reader, so most code reads on and DecodeAny makes the final decision. Size queries run the
 * same writing code and count the bytes.
 */
#include "platform/net/NetCodec.h"

#include <cstring>
#include <type_traits>

namespace qx {

using namespace netmsg;

namespace {

// Nesting limit applied while reading, which bounds the recursion whatever the bytes say. The
// outermost value has depth 0, so depth 8 is still read and depth 9 fails.
constexpr int kMaxDepth = 8;
constexpr uint64_t kMaxCount = NetCodec::kMaxTransferPacket;

struct Writer {
    std::vector<uint8_t> out;

    // Writes seven bits at a time, lowest first, with the high bit set on every byte but the last.
    // 300 becomes 0xAC 0x02, and values below 128 take one byte.
    void Varint(uint64_t v) {
        while (v >= 0x80) {
            out.push_back(uint8_t(v) | 0x80);
            v >>= 7;
        }
        out.push_back(uint8_t(v));
    }
    void Byte(uint8_t b) { out.push_back(b); }
};

// Walks forward over bytes it does not own, so the buffer must outlive it.
struct Reader {
    const uint8_t* p;
    const uint8_t* end;
    bool ok = true;

    uint64_t Varint() {
        uint64_t v = 0;
        // Shifts run from 0 to 63, so at most ten bytes are taken; a tenth byte that still
        // announces another one fails.
        for (int shift = 0; shift < 64; shift += 7) {
            if (p >= end) return Fail();
            uint8_t b = *p++;
            v |= uint64_t(b & 0x7f) << shift;
            if (!(b & 0x80)) return v;
        }
        return Fail();
    }
    uint8_t Byte() {
        if (p >= end) return uint8_t(Fail());
        return *p++;
    }
    // Moving p to the end makes each later read fail as well, and makes every length check see
    // zero bytes left. Callers can therefore carry on with the returned 0 and look at ok later.
    uint64_t Fail() {
        ok = false;
        p = end;
        return 0;
    }
};

// Maps signed to unsigned so that small negatives stay short: 0, -1, 1, -2 become 0, 1, 2, 3.
// Zig(-3) is 5, and Unzig(5) gives 2 ^ -1, which is -3 again. Without this, -1 would fill a
// ten-byte varint.
int64_t Unzig(uint64_t v) { return int64_t(v >> 1) ^ -int64_t(v & 1); }
uint64_t Zig(int64_t v) { return (uint64_t(v) << 1) ^ uint64_t(v >> 63); }

// One function per field type, for writing and reading alike.
void Io(Writer& w, bool& v) { w.Byte(v ? 1 : 0); }
void Io(Reader& r, bool& v) {
    uint8_t b = r.Byte();
    // Only 0 and 1 are accepted, so a bool has exactly one encoding.
    if (b > 1) r.Fail();
    v = b == 1;
}
void Io(Writer& w, int& v) { w.Varint(Zig(v)); }
void Io(Reader& r, int& v) {
    int64_t x = Unzig(r.Varint());
    // The varint can carry 64 bits, so the range is checked before narrowing. A value outside it
    // marks the packet as failed, and whatever v then holds is dropped with the message.
    if (x < INT32_MIN || x > INT32_MAX) r.Fail();
    v = int(x);
}
void Io(Writer& w, float& v) {
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    // Shifting sends the low byte first on any host, so both ends agree whatever their own byte
    // order.
    for (int i = 0; i < 4; ++i) w.Byte(uint8_t(bits >> (8 * i)));
}
void Io(Reader& r, float& v) {
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits |= uint32_t(r.Byte()) << (8 * i);
    std::memcpy(&v, &bits, 4);
}
void Io(Writer& w, std::string& s) {
    w.Varint(s.size());
    w.out.insert(w.out.end(), s.begin(), s.end());
}
void Io(Reader& r, std::string& s) {
    uint64_t n = r.Varint();
    // The length is compared with the bytes left before anything is allocated; on failure the
    // string is left as it was.
    if (n > uint64_t(r.end - r.p)) return void(r.Fail());
    s.assign(reinterpret_cast<const char*>(r.p), size_t(n));
    r.p += n;
}
// Enums travel as one byte, so their values must fit in 0 to 255, and renumbering an enumerator
// changes the wire format.
template <class E>
    requires std::is_enum_v<E>
void Io(Writer& w, E& e) {
    w.Byte(uint8_t(e));
}
template <class E>
    requires std::is_enum_v<E>
void Io(Reader& r, E& e) {
    e = E(r.Byte());
}
template <class A>
void Io(A& a, Vector3& v) {
    Io(a, v.x);
    Io(a, v.y);
    Io(a, v.z);
}

void IoValue(Writer& w, NetValue& v, int depth);
void IoValue(Reader& r, NetValue& v, int depth);

template <class T>
void Io(Writer& w, std::vector<T>& list) {
    w.Varint(list.size());
    // The overload is looked up through the Writer's namespace when the template is instantiated,
    // so Io functions declared further down, such as the one for NetPlayer, are found too.
    for (auto& item : list) Io(w, item);
}
template <class T>
void Io(Reader& r, std::vector<T>& list) {
    uint64_t n = r.Varint();
    // Every item takes at least one byte: a count beyond the bytes left is a lie.
    if (n > uint64_t(r.end - r.p) || n > kMaxCount) return void(r.Fail());
    list.resize(size_t(n));
    for (auto& item : list) {
        Io(r, item);
        // Stops at the first bad item instead of running through the rest of the list.
        if (!r.ok) return;
    }
}

// Writes the kind as one byte, then the payload. Values are copied into locals first because Io
// takes non-const references to serve both directions.
void IoValue(Writer& w, NetValue& v, int depth) {
    using K = NetValue::Kind;
    w.Byte(uint8_t(v.kind()));
    switch (v.kind()) {
    case K::Null: return;
    case K::Bool: { bool b = v.asBool(); return Io(w, b); }
    case K::Int: { int i = v.asInt(); return Io(w, i); }
    case K::Float: { float f = v.asFloat(); return Io(w, f); }
    case K::String: { std::string s = v.asString(); return Io(w, s); }
    case K::Vec2: {
        Vector2 p = v.asVec2();
        Io(w, p.x);
        return Io(w, p.y);
    }
    case K::Vec3: { Vector3 p = v.asVec3(); return Io(w, p); }
    case K::Player: { int a = v.asActor(); return Io(w, a); }
    case K::List: {
        auto& list = v.asList();
        w.Varint(list.size());
        for (auto item : list) IoValue(w, item, depth + 1);
        return;
    }
    }
}

void IoValue(Reader& r, NetValue& v, int depth) {
    using K = NetValue::Kind;
    if (depth > kMaxDepth) return void(r.Fail());
    switch (K(r.Byte())) {
    case K::Null: v = NetValue(); return;
    case K::Bool: { bool b = false; Io(r, b); v = b; return; }
    case K::Int: { int i = 0; Io(r, i); v = i; return; }
    case K::Float: { float f = 0; Io(r, f); v = f; return; }
    case K::String: { std::string s; Io(r, s); v = std::move(s); return; }
    case K::Vec2: {
        Vector2 p;
        Io(r, p.x);
        Io(r, p.y);
        v = p;
        return;
    }
    case K::Vec3: { Vector3 p; Io(r, p); v = p; return; }
    case K::Player: { int a = 0; Io(r, a); v = NetPlayerRef{a}; return; }
    case K::List: {
        uint64_t n = r.Varint();
        // Each item needs at least its kind byte, so the count cannot exceed the bytes left. A
        // list of three Nulls takes five bytes: kind, count and three kinds.
        if (n > uint64_t(r.end - r.p)) return void(r.Fail());
        NetValue::List list(static_cast<size_t>(n));
        for (auto& item : list) {
            IoValue(r, item, depth + 1);
            if (!r.ok) return;
        }
        // Assigned only once all items were read, so v never receives a half-filled list.
        v = std::move(list);
        return;
    }
    }
    // Each known kind returns above, so only a kind byte that matches no case gets here.
    r.Fail();
}

template <class A>
void Io(A& a, NetValue& v) {
    // Depth starts at 0 for each separate value, so every element of an argument vector gets the
    // full nesting allowance.
    IoValue(a, v, 0);
}

void Io(Writer& w, NetProps& t) {
    w.Varint(t.size());
    for (auto& [k, v] : t) {
        std::string key = k;
        Io(w, key);
        Io(w, v);
    }
}
void Io(Reader& r, NetProps& t) {
    uint64_t n = r.Varint();
    if (n > uint64_t(r.end - r.p)) return void(r.Fail());
    t.clear();
    // The count check above is only a rough bound, since an entry takes at least two bytes (key
    // length and value kind). The ok test ends the loop when the data runs out sooner.
    for (uint64_t i = 0; i < n && r.ok; ++i) {
        std::string key;
        NetValue v;
        Io(r, key);
        Io(r, v);
        // If a key appears twice, the later value replaces the earlier one.
        t[key] = std::move(v);
    }
}

// From here on one body serves both directions, so a field cannot be written in one order and read
// in another. The order is the wire format: adding, removing or moving a line breaks exchange with
// peers built before the change.
template <class A>
void Io(A& a, NetTarget& t) {
    Io(a, t.kind);
    Io(a, t.actor);
}
template <class A>
void Io(A& a, NetPlayer& p) {
    Io(a, p.actor);
    Io(a, p.nickName);
    Io(a, p.props);
}
template <class A>
void Io(A& a, NetRoomOptions& o) {
    Io(a, o.maxPlayers);
    Io(a, o.isOpen);
    Io(a, o.isVisible);
    Io(a, o.props);
    Io(a, o.lobbyKeys);
}
template <class A>
void Io(A& a, NetRoomInfo& i) {
    Io(a, i.name);
    Io(a, i.playerCount);
    Io(a, i.maxPlayers);
    Io(a, i.isOpen);
    Io(a, i.removed);
    Io(a, i.props);
}
template <class A>
void Io(A& a, NetRoom& r) {
    Io(a, r.name);
    Io(a, r.maxPlayers);
    Io(a, r.isOpen);
    Io(a, r.isVisible);
    Io(a, r.props);
    Io(a, r.lobbyKeys);
    Io(a, r.masterActor);
}
template <class A>
void Io(A& a, NetObject& o) {
    Io(a, o.viewId);
    Io(a, o.owner);
    Io(a, o.prefab);
    Io(a, o.position);
    Io(a, o.rotation);
    Io(a, o.data);
}
template <class A>
void Io(A& a, NetCounts& c) {
    Io(a, c.playersInRooms);
    Io(a, c.playersOnMaster);
    Io(a, c.rooms);
}

// ---- messages
template <class A> void Io(A& a, Hello& m) { Io(a, m.nickName); Io(a, m.region); }
template <class A> void Io(A& a, SetNick& m) { Io(a, m.nickName); }
// A message without fields is just its index byte; anything after that byte makes the decode fail.
template <class A> void Io(A&, JoinLobby&) {}
template <class A> void Io(A&, LeaveLobby&) {}
template <class A> void Io(A& a, Join& m) {
    Io(a, m.mode);
    Io(a, m.name);
    Io(a, m.options);
    Io(a, m.expected);
    Io(a, m.expectedMaxPlayers);
    Io(a, m.playerProps);
}
template <class A> void Io(A&, Leave&) {}
template <class A> void Io(A& a, SetRoomProps& m) { Io(a, m.changes); }
template <class A> void Io(A& a, SetPlayerProps& m) { Io(a, m.changes); }
template <class A> void Io(A& a, SetMaster& m) { Io(a, m.actor); }
template <class A> void Io(A& a, Call& m) { Io(a, m.viewId); Io(a, m.method); Io(a, m.target); Io(a, m.args); }
template <class A> void Io(A& a, Spawn& m) { Io(a, m.object); }
template <class A> void Io(A& a, Despawn& m) { Io(a, m.viewId); }
template <class A> void Io(A& a, Stream& m) { Io(a, m.viewId); Io(a, m.data); }
template <class A> void Io(A& a, netmsg::LoadScene& m) { Io(a, m.scene); }
template <class A> void Io(A& a, SetRoomFlags& m) { Io(a, m.isOpen); Io(a, m.isVisible); }

template <class A> void Io(A& a, Welcome& m) { Io(a, m.region); }
template <class A> void Io(A&, LobbyJoined&) {}
template <class A> void Io(A&, LobbyLeft&) {}
template <class A> void Io(A& a, netmsg::RoomList& m) { Io(a, m.full); Io(a, m.rooms); }
template <class A> void Io(A& a, netmsg::Counts& m) { Io(a, m.counts); }
template <class A> void Io(A& a, Joined& m) {
    Io(a, m.created);
    Io(a, m.room);
    Io(a, m.yourActor);
    Io(a, m.players);
    Io(a, m.objects);
    Io(a, m.scene);
}
template <class A> void Io(A& a, JoinFailed& m) { Io(a, m.mode); Io(a, m.error); Io(a, m.message); }
template <class A> void Io(A&, Left&) {}
template <class A> void Io(A& a, PlayerEntered& m) { Io(a, m.player); }
template <class A> void Io(A& a, PlayerLeft& m) { Io(a, m.actor); }
template <class A> void Io(A& a, MasterChanged& m) { Io(a, m.actor); }
template <class A> void Io(A& a, RoomPropsChanged& m) { Io(a, m.changes); Io(a, m.sender); }
template <class A> void Io(A& a, PlayerPropsChanged& m) { Io(a, m.actor); Io(a, m.changes); }
// The nested call is written out field by field: it carries the sender, where Call carries a
// target.
template <class A> void Io(A& a, CallIn& m) {
    Io(a, m.call.viewId);
    Io(a, m.call.method);
    Io(a, m.call.args);
    Io(a, m.call.sender);
}
template <class A> void Io(A& a, Spawned& m) { Io(a, m.object); }
template <class A> void Io(A& a, Despawned& m) { Io(a, m.viewId); }
template <class A> void Io(A& a, StreamIn& m) { Io(a, m.viewId); Io(a, m.sender); Io(a, m.data); }
template <class A> void Io(A& a, SceneLoad& m) { Io(a, m.scene); Io(a, m.sender); }
template <class A> void Io(A& a, Redirect& m) { Io(a, m.address); Io(a, m.room); }
template <class A> void Io(A& a, RoomFlagsChanged& m) { Io(a, m.isOpen); Io(a, m.isVisible); }

template <class Msg>
std::vector<uint8_t> EncodeAny(const Msg& msg) {
    Writer w;
    // The alternative's position in the variant is its number on the wire. Appending a new message
    // type keeps the existing numbers, while inserting or reordering shifts them.
    w.Byte(uint8_t(msg.index()));
    // The const_cast is needed because the shared Io bodies take non-const references; with a
    // Writer they only read the message.
    std::visit([&](const auto& m) { Io(w, const_cast<std::decay_t<decltype(m)>&>(m)); }, msg);
    return std::move(w.out);
}

// Turns the runtime index into a type by stepping through the alternatives: index 2 passes I = 0
// and I = 1, then builds and reads the third. An index past the last returns false. True means
// only that the type was found; the caller must still check r.ok.
template <class Msg, size_t I = 0>
bool DecodeAt(Reader& r, size_t index, Msg& out) {
    if constexpr (I < std::variant_size_v<Msg>) {
        if (index != I) return DecodeAt<Msg, I + 1>(r, index, out);
        std::variant_alternative_t<I, Msg> m{};
        Io(r, m);
        out = std::move(m);
        return true;
    } else {
        return false;
    }
}

template <class Msg>
std::optional<Msg> DecodeAny(const uint8_t* data, size_t size) {
    // The type is not known yet, so only the largest limit can be applied here.
    if (!data || size == 0 || size > NetCodec::kMaxTransferPacket) return std::nullopt;
    Reader r{data, data + size};
    size_t index = r.Byte();
    Msg out;
    // Leftover bytes are rejected too. The ok test cannot be dropped in favour of the position
    // test, because Fail also moves p to the end.
    if (!DecodeAt(r, index, out) || !r.ok || r.p != r.end) return std::nullopt;
    // Only a map transfer may be larger than an ordinary packet.
    if (size > NetCodec::LimitOf(out)) return std::nullopt;
    return out;
}

// Encodes into a temporary buffer and counts it, so the result follows any change to the format,
// at the cost of a full encode. The message's index byte and surrounding fields are not included.
template <class T>
size_t SizeOf(const T& part) {
    Writer w;
    Io(w, const_cast<T&>(part));
    return w.out.size();
}

} // namespace

size_t NetCodec::EncodedSize(const NetValue& v) { return SizeOf(v); }
size_t NetCodec::EncodedSize(const NetProps& props) { return SizeOf(props); }
size_t NetCodec::EncodedSize(const NetPlayer& player) { return SizeOf(player); }
size_t NetCodec::EncodedSize(const NetObject& object) { return SizeOf(object); }
size_t NetCodec::EncodedSize(const NetRoomInfo& info) { return SizeOf(info); }
// Counts the list's own length as well: "ab" and "c" give 1 + 3 + 2 = 6 bytes.
size_t NetCodec::EncodedSize(const std::vector<std::string>& texts) { return SizeOf(texts); }

std::vector<uint8_t> NetCodec::Encode(const ClientMsg& msg) { return EncodeAny(msg); }
std::vector<uint8_t> NetCodec::Encode(const ServerMsg& msg) { return EncodeAny(msg); }
// The two message sets are numbered separately and a packet does not say which one it belongs to,
// so the caller must pick the function that matches the sender.
std::optional<ClientMsg> NetCodec::DecodeClient(const uint8_t* d, size_t n) { return DecodeAny<ClientMsg>(d, n); }
std::optional<ServerMsg> NetCodec::DecodeServer(const uint8_t* d, size_t n) { return DecodeAny<ServerMsg>(d, n); }

} // namespace qx
