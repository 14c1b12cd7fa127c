#pragma once
#include "platform/codecs/Codec.h"

#include <filesystem>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>

// A file operation of the store failed: missing file, refused name, target in the way, write error.
class FileStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The static file store: map files by name under the maps folder, other files by full path, and the
// two text codecs (Deflate in Base64 for texts inside texts, GZip for map uploads).
//
// Names come from floor records, room properties and other players, so a name that would leave the
// maps folder (empty, absolute, or with a ".." part) is refused with a log line. Every write goes to a
// temporary file renamed over the target, so a failed write never loses the old file.
class MyFileManager {
public:
    MyFileManager() = delete;

    // The maps folder and the map extension; taken from MyConst when the store is first used and
    // assignable afterwards (the menu sets the folder when it prepares its folders).
    static std::string& root();
    static std::string& endFile();
    // Where the maps folder belongs: the data folder joined with "maps".
    static std::filesystem::path DefaultMapsFolder();

    // ---- By name: root / name + endFile ----
    static bool isExists(std::string_view path_f);
    static std::string readFile(std::string_view file_name);
    static qx::Bytes ReadFileToByte(std::string_view file_name);
    static void delete_(std::string_view path_f); // "delete" is a keyword
    static void CopyFromTo(std::string_view old_name, std::string_view new_name);
    static void changeFileName(std::string_view old_name, std::string_view new_name);
    static std::string getFullPath(std::string_view file_name);

    // ---- Relative to root, no extension added ----
    static std::string readFileAs(std::string_view path_f);
    static void createFile(std::string_view file, std::string_view data, bool addEndFile);
    static void changeFileFormat(std::string_view old_name, std::string_view old_format,
                                 std::string_view new_format);

    // ---- Full paths ----
    static bool IsExists(const std::filesystem::path& path_f);
    static bool FolderIsExist(const std::filesystem::path& path_f);
    static void Delete(const std::filesystem::path& path_f);
    static void DeleteFolder(const std::filesystem::path& path_f);
    static void createFolder(const std::filesystem::path& folder_name);
    static void createFileAs(const std::filesystem::path& path_f, std::string_view data);

    // ---- Codecs; decoders throw qx::CodecError on bad input ----
    static std::string Compress(std::string_view uncompressedString);
    static std::string Compress(qx::ByteView uncompBytes);
    static qx::Bytes DecompressToBytes(std::string_view compressedString);
    static std::string Decompress(std::string_view compressedString);
    static qx::Bytes Zip(std::string_view str);
    static std::string Unzip(qx::ByteView bytes);
    // Copies src to dest in pieces of up to 4096 bytes until src ends.
    static void CopyTo(std::istream& src, std::ostream& dest);
};
