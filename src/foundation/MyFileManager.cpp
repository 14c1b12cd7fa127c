/*
 * Turns map names into paths under a shared root folder and does the file work behind them.
 * By-name calls go through UnderRoot or MustBeUnderRoot and then use the same file helpers as the
 * full-path calls. Root and extension live in one static state, so assigning either changes the
 * paths that later by-name calls build from it. A missing file is an error for reads and moves but
 * not for deletes. The codecs at the end work on memory and streams and touch no files.
 */
#include "foundation/MyFileManager.h"

#include "foundation/MyConst.h"
#include "platform/Log.h"
#include "platform/Storage.h"
#include "platform/codecs/Base64.h"
#include "platform/codecs/Deflate.h"
#include "platform/codecs/TextEncoding.h"

#include <array>
#include <istream>
#include <optional>
#include <ostream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

struct Folders {
    std::string root;
    std::string endFile;
};

// Filled from MyConst at the first use, like a static constructor, so that an assignment made
// before any other use still sticks.
Folders& State() {
    static Folders folders{MyConst::PATH_TO_MAPS, MyConst::MAP_FORMAT};
    return folders;
}

std::string Quoted(std::string_view s) {
    std::string out = "\"";
    out += s;
    out += '"';
    return out;
}

// The path of a name under the maps folder, or nothing when the name would leave it.
std::optional<fs::path> UnderRoot(std::string_view name, std::string_view extension, const char* operation) {
    const std::string relative = std::string(name) + std::string(extension);
    // A rooted name must be caught before the join, because the path operator / drops its left
    // side when the right side is absolute. A NUL is refused since system calls would end the path
    // there. Subfolders are allowed: "a/b" stays below the root.
    bool refused = name.empty() || relative.find('\0') != std::string::npos;
    const fs::path rel(relative);
    if (!refused && (rel.is_absolute() || rel.has_root_path())) refused = true;
    // The name is checked alone as well: ".." + ".qxmap" is a harmless file name, ".." is not.
    for (const fs::path& part : rel)
        if (part == "..") refused = true;
    // Neither loop replaces the other: "a/." with the extension "." passes here but becomes "a/.."
    // once joined.
    for (const fs::path& part : fs::path(name))
        if (part == "..") refused = true;
    if (refused) {
        qx::Log::Warning(std::string("MyFileManager.") + operation + ": refused map name " + Quoted(name));
        return std::nullopt;
    }
    return fs::path(State().root) / rel;
}

// Turns a refusal into an exception for callers that cannot go on without a path. isExists and
// delete_ call UnderRoot instead, so a refused name counts as absent there.
fs::path MustBeUnderRoot(std::string_view name, std::string_view extension, const char* operation) {
    auto path = UnderRoot(name, extension, operation);
    if (!path) throw FileStoreError(std::string(operation) + ": refused map name " + Quoted(name));
    return *path;
}

qx::Bytes ReadBytes(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) throw FileStoreError("no such file: " + path.string());
    auto content = qx::Storage::ReadFile(path);
    if (!content) throw FileStoreError("cannot read " + path.string());
    return qx::Bytes(content->begin(), content->end());
}

std::string ReadText(const fs::path& path) {
    return qx::TextEncoding::DecodeWithBom(ReadBytes(path));
}

void WriteWhole(const fs::path& path, std::string_view data) {
    // The folder must exist already: a store write never creates folders.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) throw FileStoreError("no such folder: " + folder.string());
    if (!qx::Storage::WriteFileAtomic(path, data)) throw FileStoreError("cannot write " + path.string());
}

bool SameFile(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    const bool same = fs::equivalent(a, b, ec);
    // equivalent reports an error when a path does not exist, so a free target counts as a
    // different file.
    return !ec && same;
}

// Moves a file; the target must be free (or be the same file, which changes nothing).
void Move(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    if (!fs::is_regular_file(from, ec)) throw FileStoreError("no such file: " + from.string());
    if (SameFile(from, to)) return;
    // rename can silently replace an existing target on some platforms, so the target is checked
    // first. The SameFile test has to come earlier, or moving a file onto itself would fail here.
    if (fs::exists(to, ec)) throw FileStoreError("file already exists: " + to.string());
    fs::rename(from, to, ec);
    if (ec) throw FileStoreError("cannot move " + from.string() + " to " + to.string() + ": " + ec.message());
}

void RemoveFile(const fs::path& path) {
    std::error_code ec;
    // symlink_status looks at the link itself, so a link whose target is gone is still found and
    // removed. A path that does not exist counts as success.
    if (!fs::exists(fs::symlink_status(path, ec))) return;
    // remove would also delete an empty folder, so folders are turned away first.
    if (fs::is_directory(path, ec)) throw FileStoreError("not a file: " + path.string());
    fs::remove(path, ec);
    if (ec) throw FileStoreError("cannot delete " + path.string() + ": " + ec.message());
}

} // namespace

std::string& MyFileManager::root() {
    return State().root;
}
std::string& MyFileManager::endFile() {
    return State().endFile;
}

fs::path MyFileManager::DefaultMapsFolder() {
    return qx::Storage::DataFolder() / "maps";
}

bool MyFileManager::isExists(std::string_view path_f) {
    auto path = UnderRoot(path_f, endFile(), "isExists");
    std::error_code ec;
    return path && fs::is_regular_file(*path, ec);
}

std::string MyFileManager::readFile(std::string_view file_name) {
    return ReadText(MustBeUnderRoot(file_name, endFile(), "readFile"));
}

qx::Bytes MyFileManager::ReadFileToByte(std::string_view file_name) {
    return ReadBytes(MustBeUnderRoot(file_name, endFile(), "ReadFileToByte"));
}

void MyFileManager::delete_(std::string_view path_f) {
    if (auto path = UnderRoot(path_f, endFile(), "delete")) RemoveFile(*path);
}

// Resolves both names before any file is touched, so a refused target stops the copy early. An
// existing target is replaced, whereas changeFileName throws. Raw bytes are copied, so a byte
// order mark survives.
void MyFileManager::CopyFromTo(std::string_view old_name, std::string_view new_name) {
    const fs::path from = MustBeUnderRoot(old_name, endFile(), "CopyFromTo");
    const fs::path to = MustBeUnderRoot(new_name, endFile(), "CopyFromTo");
    const qx::Bytes bytes = ReadBytes(from);
    WriteWhole(to, qx::AsText(bytes));
}

void MyFileManager::changeFileName(std::string_view old_name, std::string_view new_name) {
    Move(MustBeUnderRoot(old_name, endFile(), "changeFileName"),
         MustBeUnderRoot(new_name, endFile(), "changeFileName"));
}

std::string MyFileManager::getFullPath(std::string_view file_name) {
    return MustBeUnderRoot(file_name, endFile(), "getFullPath").string();
}

std::string MyFileManager::readFileAs(std::string_view path_f) {
    return ReadText(MustBeUnderRoot(path_f, "", "readFileAs"));
}

void MyFileManager::createFile(std::string_view file, std::string_view data, bool addEndFile) {
    WriteWhole(MustBeUnderRoot(file, addEndFile ? std::string_view(endFile()) : "", "createFile"), data);
}

void MyFileManager::changeFileFormat(std::string_view old_name, std::string_view old_format,
                                     std::string_view new_format) {
    const fs::path from = MustBeUnderRoot(old_name, old_format, "changeFileFormat");
    const fs::path to = MustBeUnderRoot(old_name, new_format, "changeFileFormat");
    // Both names are checked before this return, so a bad name throws even when the formats match.
    // A missing file does not, because Move is never reached.
    if (old_format == new_format) return;
    Move(from, to);
}

bool MyFileManager::IsExists(const fs::path& path_f) {
    std::error_code ec;
    return fs::is_regular_file(path_f, ec);
}

bool MyFileManager::FolderIsExist(const fs::path& path_f) {
    std::error_code ec;
    return fs::is_directory(path_f, ec);
}

void MyFileManager::Delete(const fs::path& path_f) {
    RemoveFile(path_f);
}

void MyFileManager::DeleteFolder(const fs::path& path_f) {
    std::error_code ec;
    if (!fs::exists(path_f, ec)) return;
    if (!fs::is_directory(path_f, ec)) throw FileStoreError("not a folder: " + path_f.string());
    // remove_all deletes a plain file as well, hence the folder test above. After a failure
    // midway, whatever was already deleted stays deleted.
    fs::remove_all(path_f, ec);
    if (ec) throw FileStoreError("cannot delete " + path_f.string() + ": " + ec.message());
}

void MyFileManager::createFolder(const fs::path& folder_name) {
    std::error_code ec;
    if (fs::is_directory(folder_name, ec)) return;
    fs::create_directories(folder_name, ec);
    if (ec || !fs::is_directory(folder_name))
        throw FileStoreError("cannot create folder " + folder_name.string() +
                             (ec ? ": " + ec.message() : ""));
}

void MyFileManager::createFileAs(const fs::path& path_f, std::string_view data) {
    WriteWhole(path_f, data);
}

std::string MyFileManager::Compress(std::string_view uncompressedString) {
    return Compress(qx::AsBytes(uncompressedString));
}

std::string MyFileManager::Compress(qx::ByteView uncompBytes) {
    // Raw Deflate carries no GZip header or checksum, so this text is read back by
    // DecompressToBytes or Decompress, not by Unzip. The level trades size for speed and makes no
    // difference to the decoder.
    return qx::Base64::Encode(qx::Deflate::CompressRaw(uncompBytes, qx::Deflate::kFastestLevel));
}

qx::Bytes MyFileManager::DecompressToBytes(std::string_view compressedString) {
    return qx::Deflate::InflateRaw(qx::Base64::Decode(compressedString));
}

std::string MyFileManager::Decompress(std::string_view compressedString) {
    return qx::TextEncoding::DecodeUtf8(DecompressToBytes(compressedString));
}

qx::Bytes MyFileManager::Zip(std::string_view str) {
    return qx::Deflate::CompressGZip(qx::AsBytes(str), qx::Deflate::kDefaultLevel);
}

std::string MyFileManager::Unzip(qx::ByteView bytes) {
    return qx::TextEncoding::DecodeUtf8(qx::Deflate::InflateGZip(bytes));
}

void MyFileManager::CopyTo(std::istream& src, std::ostream& dest) {
    std::array<char, 4096> buffer;
    for (;;) {
        src.read(buffer.data(), buffer.size());
        // The last read usually comes up short and sets the fail state, yet gcount still counts
        // its bytes, so the loop goes by the count. 10000 bytes go out as 4096, 4096 and 1808, and
        // the next read counts 0.
        const std::streamsize n = src.gcount();
        if (n <= 0) break;
        dest.write(buffer.data(), n);
    }
}
