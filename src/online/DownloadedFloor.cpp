/*
 * Turns a reply body into map file bytes and writes them. MapFileOf decides by content: a
 * container is kept as it is, and anything else must unpack as GZip. Store calls it before
 * touching the target, so a body it rejects leaves the stored copy alone.
 */
#include "online/DownloadedFloor.h"

#include "foundation/MyFileManager.h"
#include "mapdata/MapFormat.h"
#include "platform/codecs/Deflate.h"
#include "platform/codecs/TextEncoding.h"

#include <exception>

std::string DownloadedFloor::MapFileOf(std::string_view body) {
    const qx::ByteView bytes = qx::AsBytes(body);
    std::string file;
    if (MapFormat::IsArchive(bytes)) {
        file = std::string(body);
    } else {
        // Failures of both unpacking and text decoding are turned into NotAFloor, so callers have
        // one type to catch for a bad body.
        try {
            const qx::Bytes unpacked = qx::Deflate::InflateGZip(bytes);
            // A text map is stored as the text it is; a container as its bytes.
            file = MapFormat::IsArchive(unpacked) ? std::string(qx::AsText(unpacked))
                                                  : qx::TextEncoding::DecodeUtf8(unpacked);
        } catch (const std::exception& e) {
            throw NotAFloor(std::string("neither a map container nor GZip data: ") + e.what());
        }
        // Empty text is returned ahead of the map check, which lets Store tell it from a broken
        // floor and fall back to the template.
        if (file.empty()) return file;
    }
    // An empty reason means the file is acceptable.
    if (const std::string why = MapFormat::WhyNotAMapFile(qx::AsBytes(file)); !why.empty()) throw NotAFloor(why);
    return file;
}

DownloadedFloor::Stored DownloadedFloor::Store(const std::filesystem::path& target, std::string_view body,
                                               std::string_view templateText) {
    const bool have = MyFileManager::IsExists(target);
    auto templateUnlessPresent = [&] {
        if (!have) MyFileManager::createFileAs(target, templateText);
    };
    if (body.empty()) {
        templateUnlessPresent();
        return Stored::EmptyBody;
    }
    const std::string file = MapFileOf(body);
    if (file.empty()) {
        templateUnlessPresent();
        return Stored::EmptyText;
    }
    MyFileManager::createFileAs(target, file);
    return Stored::File;
}
