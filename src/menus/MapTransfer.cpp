/*
 * Prepares map text for sending and checks what other players send. Split and Join are opposites
 * around the network call, and Decode turns the joined text back into map bytes under size limits.
 * ReceivedName and CheckedInfo turn names from a peer into local paths, or into nothing when the
 * name has the wrong shape.
 */
#include "menus/MapTransfer.h"

#include <nlohmann/json.hpp>

#include "foundation/MyConst.h"
#include "online/WebReplies.h"
#include "platform/codecs/Base64.h"
#include "platform/codecs/Deflate.h"

namespace MapTransfer {

std::optional<Chunks> Split(std::string_view text) {
    if (text.size() > MAX_TEXT) return std::nullopt;
    Chunks out;
    // A text of 70000 characters gives chunks of 32000, 32000 and 6000, and two empty ones. The
    // second condition also keeps substr from starting past the end.
    for (std::size_t i = 0; i < SLOTS && i * CHUNK < text.size(); ++i) out[i] = std::string(text.substr(i * CHUNK, CHUNK));
    return out;
}

std::string Join(const Chunks& chunks) {
    std::string out;
    for (const auto& c : chunks) out += c;
    return out;
}

std::optional<qx::Bytes> Decode(std::string_view text, std::string* why) {
    auto refuse = [&](const char* reason) -> std::optional<qx::Bytes> {
        if (why) *why = reason;
        return std::nullopt;
    };
    if (text.empty()) return refuse("the text is empty");
    if (text.size() > MAX_TEXT) return refuse("the text is over the size a transfer carries");
    try {
        qx::Bytes raw = qx::Base64::Decode(text, MAX_TEXT);
        // The limit applies to the inflated size, since a short text can unpack to a very large
        // map.
        qx::Bytes bytes = qx::Deflate::InflateRaw(raw, MAX_MAP_BYTES);
        if (bytes.empty()) return refuse("the map inflates to nothing");
        return bytes;
    } catch (const qx::CodecError& e) {
        return refuse("the text does not decode");
    }
}

bool IsPlainName(std::string_view name) {
    if (name.empty() || name.size() > 128 || name == "." || name == "..") return false;
    // Read as unsigned, so bytes of UTF-8 letters do not fall under the control range.
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == ':') return false;
    return true;
}

std::optional<std::string> ReceivedName(std::string_view roomMap) {
    if (!IsPlainName(roomMap)) return std::nullopt;
    return std::string(ROOM_FOLDER).append("/").append(roomMap);
}

namespace {
bool AllDigits(std::string_view s) {
    // Nine digits at most, so the number fits a 32-bit int.
    if (s.empty() || s.size() > 9) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

std::string WithoutFormat(std::string path) {
    const std::string& ext = MyConst::MAP_FORMAT;
    if (path.size() >= ext.size() && path.compare(path.size() - ext.size(), ext.size(), ext) == 0)
        path.resize(path.size() - ext.size());
    return path;
}
} // namespace

std::optional<FloorFileInfo> CheckedInfo(std::string_view text) {
    FloorFileInfo info;
    try {
        const nlohmann::json j = nlohmann::json::parse(text);
        // Valid JSON can still be a list or a bare number, which is no descriptor.
        if (!j.is_object()) return std::nullopt;
        info = j.get<FloorFileInfo>();
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // The shapes below are compared without the extension, so a peer may send the path with or
    // without it.
    const std::string path = WithoutFormat(info.path);
    switch (info.floorType) {
    case FloorType::hard_level:
        if (path.size() < 3 || path.compare(0, 2, MyConst::CM) != 0 || !AllDigits(std::string_view(path).substr(2)))
            return std::nullopt;
        info.path = path;
        return info;
    case FloorType::from_lift: {
        if (info.floor_id <= 0) return std::nullopt;
        // The path must agree with the id: for floor_id 7, "myfloor/7" and "otherfloor/7" pass,
        // and both come out as "otherfloor/7".
        const std::string id = std::to_string(info.floor_id);
        if (path != "myfloor/" + id && path != "otherfloor/" + id) return std::nullopt;
        // A shared floor someone else made is kept with the downloaded floors here.
        info.path = "otherfloor/" + id;
        return info;
    }
    case FloorType::custom_map:
        if (!IsPlainName(path) || !IsPlainName(info.floorName)) return std::nullopt;
        info.path = path;
        return info;
    }
    // Reached when floorType holds a number that is none of the cases above.
    return std::nullopt;
}

} // namespace MapTransfer
