/*
 * Exercises the file store on real files in a folder made for each test. The fixture points the
 * store's static root at a maps folder, and the Put and Get helpers touch the disk directly, so
 * results are checked without relying on the code under test. The tests cover two kinds of call:
 * those that take a map name relative to the root, and those that take a full path. Failures are
 * expected as FileStoreError, and each refused operation must leave existing files as they were.
 */
#include "foundation/MyFileManager.h"

#include "platform/Log.h"
#include "platform/Storage.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Every test gets its own maps folder: ctest runs the tests of this file in parallel processes.
class MyFileManagerFiles : public ::testing::Test {
protected:
    // The folder is named after the running test and emptied first, so leftovers of an aborted run
    // cannot influence the result.
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        base = qx::Storage::DataFolder() / (std::string("store_") + info->name());
        fs::remove_all(base);
        maps = base / "maps";
        fs::create_directories(maps / "myfloor");
        // root() hands back a reference to shared state; every name-based call resolves against
        // it, so it has to be set before the first of them.
        MyFileManager::root() = maps.string();
    }
    void TearDown() override { fs::remove_all(base); }

    // Binary mode keeps line ends and byte-order marks exactly as given. The temporary stream
    // closes at the end of the statement, so the file is complete when Put returns.
    static void Put(const fs::path& p, std::string_view bytes) {
        std::ofstream(p, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    // A file that cannot be opened gives an empty string, so a missing file fails a comparison
    // with any non-empty text.
    static std::string Get(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    fs::path base, maps;
};

} // namespace

TEST_F(MyFileManagerFiles, ExtensionComesFromTheConstants) {
    EXPECT_EQ(MyFileManager::endFile(), ".qxmap");
}

TEST_F(MyFileManagerFiles, CreateFileWritesUtf8AndReplaces) {
    // The last argument true appends the extension to the name; false, as for notes.txt below,
    // uses the name as it is.
    MyFileManager::createFile("myfloor/-1", "old", true);
    MyFileManager::createFile("myfloor/-1", "2;1;1;FFFFFFFF;15;;;;;1;0;\nЖ‖", true);
    EXPECT_EQ(Get(maps / "myfloor/-1.qxmap"), "2;1;1;FFFFFFFF;15;;;;;1;0;\nЖ‖"); // no byte-order mark
    MyFileManager::createFile("notes.txt", "x", false);
    EXPECT_EQ(Get(maps / "notes.txt"), "x");
    EXPECT_FALSE(fs::exists(maps / "notes.txt.qxmap"));
    EXPECT_EQ(MyFileManager::readFileAs("notes.txt"), "x");
    EXPECT_EQ(MyFileManager::getFullPath("myfloor/-1"), (maps / "myfloor/-1.qxmap").string());
    // A missing parent folder is an error; it is not created along the way.
    EXPECT_THROW(MyFileManager::createFile("nofolder/a", "x", true), FileStoreError);
    EXPECT_FALSE(fs::exists(maps / "nofolder"));
}

TEST_F(MyFileManagerFiles, ExistsNeedsTheExtension) {
    Put(maps / "plain", "x");
    Put(maps / "m.qxmap", "x");
    // A folder that carries a map's full name, to show that the extension alone does not make it a
    // map.
    fs::create_directories(maps / "dir.qxmap");
    EXPECT_FALSE(MyFileManager::isExists("plain"));
    EXPECT_TRUE(MyFileManager::isExists("m"));
    EXPECT_FALSE(MyFileManager::isExists("dir"));
    // The capitalised variant takes a full path and adds no extension, so "plain" is found here
    // though isExists denies it.
    EXPECT_TRUE(MyFileManager::IsExists(maps / "plain"));
    EXPECT_FALSE(MyFileManager::IsExists(maps / "dir.qxmap"));
    EXPECT_TRUE(MyFileManager::FolderIsExist(maps / "dir.qxmap"));
    EXPECT_FALSE(MyFileManager::FolderIsExist(maps / "plain"));
}

TEST_F(MyFileManagerFiles, ReadingHonoursByteOrderMarks) {
    using namespace std::string_literals;
    // Ж is U+0416: bytes 16 04 in little-endian order, 04 16 in big-endian. The digit 2 is written
    // \x32 so that it cannot run into the escape before it, and the s suffix keeps the embedded
    // zero bytes that a C string would end at.
    const struct {
        const char* what;
        std::string bytes, text;
    } cases[] = {
        {"none", "2;Ж;", "2;Ж;"},
        {"utf-8", "\xEF\xBB\xBF\x32;Ж;", "2;Ж;"},
        {"utf-16 le", "\xFF\xFE\x32\0;\0\x16\x04;\0"s, "2;Ж;"},
        {"utf-16 be", "\xFE\xFF\0\x32\0;\x04\x16\0;"s, "2;Ж;"},
    };
    for (const auto& c : cases) {
        Put(maps / "m.qxmap", c.bytes);
        EXPECT_EQ(MyFileManager::readFile("m"), c.text) << c.what;
        EXPECT_EQ(MyFileManager::readFileAs("m.qxmap"), c.text) << c.what;
        // The byte reader does no decoding, so the mark is still at the front.
        const qx::Bytes raw = MyFileManager::ReadFileToByte("m");
        EXPECT_EQ(std::string(raw.begin(), raw.end()), c.bytes) << c.what;
    }
}

TEST_F(MyFileManagerFiles, MissingFilesAndFolders) {
    EXPECT_THROW(MyFileManager::readFile("none"), FileStoreError);
    EXPECT_THROW(MyFileManager::readFileAs("none"), FileStoreError);
    EXPECT_THROW(MyFileManager::ReadFileToByte("none"), FileStoreError);
    EXPECT_THROW(MyFileManager::CopyFromTo("none", "b"), FileStoreError);
    EXPECT_THROW(MyFileManager::changeFileName("none", "b"), FileStoreError);
    // The failed copy and rename must not leave an empty target behind.
    EXPECT_FALSE(fs::exists(maps / "b.qxmap"));
    // Deleting is the exception: a missing file or folder already is the wanted result, so none of
    // the three calls throws.
    EXPECT_NO_THROW(MyFileManager::delete_("none"));
    EXPECT_NO_THROW(MyFileManager::Delete(maps / "none"));
    EXPECT_NO_THROW(MyFileManager::DeleteFolder(maps / "nofolder"));
    EXPECT_THROW(MyFileManager::createFileAs(maps / "nofolder" / "x", "x"), FileStoreError);
    EXPECT_THROW(MyFileManager::readFile("myfloor"), FileStoreError); // a folder is no file
}

TEST_F(MyFileManagerFiles, CopyReplacesTheTarget) {
    Put(maps / "a.qxmap", "from a");
    Put(maps / "myfloor/5.qxmap", "old five");
    MyFileManager::CopyFromTo("a", "myfloor/5");
    EXPECT_EQ(Get(maps / "myfloor/5.qxmap"), "from a");
    EXPECT_EQ(Get(maps / "a.qxmap"), "from a");
    // Copying a file onto itself must not empty it, as opening the target for writing before
    // reading the source would.
    MyFileManager::CopyFromTo("a", "a");
    EXPECT_EQ(Get(maps / "a.qxmap"), "from a");
}

TEST_F(MyFileManagerFiles, RenameRules) {
    Put(maps / "a.qxmap", "A");
    Put(maps / "b.qxmap", "B");
    // Onto another existing map: refused, both untouched.
    EXPECT_THROW(MyFileManager::changeFileName("a", "b"), FileStoreError);
    EXPECT_EQ(Get(maps / "a.qxmap"), "A");
    EXPECT_EQ(Get(maps / "b.qxmap"), "B");
    // Onto itself, also by another spelling: nothing changes.
    MyFileManager::changeFileName("a", "a");
    // The path would lead back to the same file, yet any ".." step is refused before that matters;
    // "./a" below has none and counts as the same name.
    EXPECT_THROW(MyFileManager::changeFileName("a", "myfloor/../a"), FileStoreError); // refused spelling
    EXPECT_EQ(Get(maps / "a.qxmap"), "A");
    MyFileManager::changeFileName("a", "./a");
    EXPECT_EQ(Get(maps / "a.qxmap"), "A");
    // A real move.
    MyFileManager::changeFileName("a", "myfloor/-1");
    EXPECT_FALSE(fs::exists(maps / "a.qxmap"));
    EXPECT_EQ(Get(maps / "myfloor/-1.qxmap"), "A");
    // The move fails because the folder is missing, and the source must still be there afterwards.
    EXPECT_THROW(MyFileManager::changeFileName("b", "nofolder/b"), FileStoreError);
    EXPECT_EQ(Get(maps / "b.qxmap"), "B");
}

TEST_F(MyFileManagerFiles, ChangeFileFormat) {
    Put(maps / "group.tmp", "objects");
    // With equal extensions source and target are the same file, which must neither fail nor lose
    // its content.
    MyFileManager::changeFileFormat("group", ".tmp", ".tmp");
    EXPECT_EQ(Get(maps / "group.tmp"), "objects");
    MyFileManager::changeFileFormat("group", ".tmp", ".oqxmap");
    EXPECT_FALSE(fs::exists(maps / "group.tmp"));
    EXPECT_EQ(Get(maps / "group.oqxmap"), "objects");
    // Recreates the source, so that the next call fails because the target exists and not because
    // the source is missing.
    Put(maps / "group.tmp", "new");
    EXPECT_THROW(MyFileManager::changeFileFormat("group", ".tmp", ".oqxmap"), FileStoreError);
    EXPECT_EQ(Get(maps / "group.oqxmap"), "objects");
}

TEST_F(MyFileManagerFiles, WritesReplaceTheFileWholeInsteadOfRewritingIt) {
    MyFileManager::createFile("m", "first version", true);
    // A second name for the old file: an in-place rewrite would change it too, a rename does not.
    fs::create_hard_link(maps / "m.qxmap", base / "old-copy");
    MyFileManager::createFile("m", "second", true);
    EXPECT_EQ(Get(maps / "m.qxmap"), "second");
    EXPECT_EQ(Get(base / "old-copy"), "first version");

    Put(maps / "src.qxmap", "copied");
    // After the second write the old link still names the first version. It is made again so that
    // it shares the current file, which the copy must then leave alone.
    fs::remove(base / "old-copy");
    fs::create_hard_link(maps / "m.qxmap", base / "old-copy");
    MyFileManager::CopyFromTo("src", "m");
    EXPECT_EQ(Get(maps / "m.qxmap"), "copied");
    EXPECT_EQ(Get(base / "old-copy"), "second");

    // A write that cannot land leaves what is there.
    fs::create_directories(maps / "blocked.qxmap" / "inside");
    // A non-empty folder occupies the target name, so the new file cannot take its place.
    EXPECT_THROW(MyFileManager::createFile("blocked", "x", true), FileStoreError);
    EXPECT_TRUE(fs::is_directory(maps / "blocked.qxmap" / "inside"));
}

TEST_F(MyFileManagerFiles, PathOperations) {
    // Lies beside the maps folder: the calls in this test take full paths and are not bound to the
    // root.
    const fs::path objects = base / "myobject" / "sub";
    MyFileManager::createFolder(objects);
    MyFileManager::createFolder(objects); // exists: fine
    EXPECT_TRUE(fs::is_directory(objects));
    MyFileManager::createFileAs(objects / "g.oqxmap", "group");
    MyFileManager::createFileAs(objects / "g.oqxmap", "group 2");
    EXPECT_EQ(Get(objects / "g.oqxmap"), "group 2");
    MyFileManager::Delete(objects / "g.oqxmap");
    EXPECT_FALSE(fs::exists(objects / "g.oqxmap"));
    MyFileManager::createFileAs(objects / "h", "h");
    // The folder still holds sub and the file h, so the removal has to be recursive.
    MyFileManager::DeleteFolder(base / "myobject");
    EXPECT_FALSE(fs::exists(base / "myobject"));
    Put(base / "file", "x");
    // An existing folder is accepted, but a file of that name is an error.
    EXPECT_THROW(MyFileManager::createFolder(base / "file"), FileStoreError);
}

TEST_F(MyFileManagerFiles, NamesThatWouldLeaveTheMapsFolderAreRefused) {
    // A victim outside the maps folder, reachable by every bad spelling below.
    Put(base / "victim.qxmap", "keep me");
    const std::string victimAbs = (base / "victim").string();
    // "a/../b" stays inside the maps folder and is refused all the same. The last name needs its
    // explicit length of 7, since a C string would end at the zero byte and leave just "vic".
    const std::string names[] = {"",   "../victim", "myfloor/../../victim",    victimAbs,
                                 "..", "a/../b",    std::string("vic\0tim", 7)};
    for (const std::string& name : names) {
        // A new capture for every name, so the warnings counted below belong to this name alone.
        qx::LogCapture log;
        // The existence check answers false and the delete further down does nothing, while the
        // other calls throw.
        EXPECT_FALSE(MyFileManager::isExists(name)) << name;
        EXPECT_THROW(MyFileManager::readFile(name), FileStoreError) << name;
        EXPECT_THROW(MyFileManager::ReadFileToByte(name), FileStoreError) << name;
        EXPECT_THROW(MyFileManager::readFileAs(name + ".qxmap"), FileStoreError) << name;
        EXPECT_THROW(MyFileManager::createFile(name, "overwritten", true), FileStoreError) << name;
        EXPECT_THROW(MyFileManager::CopyFromTo("nothing", name), FileStoreError) << name;
        EXPECT_THROW(MyFileManager::changeFileName(name, "moved"), FileStoreError) << name;
        EXPECT_THROW(MyFileManager::getFullPath(name), FileStoreError) << name;
        EXPECT_NO_THROW(MyFileManager::delete_(name)) << name;
        // Nine calls precede this, and the bound leaves room for one without a warning: readFileAs
        // gets the name with the extension attached, which turns ".." into "...qxmap", no longer a
        // parent step.
        EXPECT_GE(log.Count(qx::LogLevel::Warning), 8u) << name;
        EXPECT_TRUE(log.Contains("refused map name")) << name;
    }
    EXPECT_THROW(MyFileManager::changeFileFormat("victim", ".qxmap", "/../../x"), FileStoreError);
    EXPECT_EQ(Get(base / "victim.qxmap"), "keep me");
    EXPECT_FALSE(fs::exists(maps / "moved.qxmap"));
    // Ordinary names with folders and odd characters are fine.
    MyFileManager::createFile("myfloor/..x", "dots", true);
    // Only a whole ".." component is a step upwards, so "..x" passes as an ordinary name. Empty
    // content is fine too and still creates the file.
    MyFileManager::createFile("otherfloor", "", true);
    EXPECT_TRUE(MyFileManager::isExists("myfloor/..x"));
    EXPECT_TRUE(MyFileManager::isExists("otherfloor"));
}

TEST(MyFileManagerStream, CopyToCopiesEverything) {
    // Covers an empty stream, a single byte, 4096 bytes, one more than that, and a size many times
    // larger.
    for (std::size_t size : {0u, 1u, 4096u, 4097u, 100000u}) {
        // The fill steps by 31, which is odd, so the longer buffers contain all 256 byte values,
        // including zeros and line breaks.
        std::string data(size, '\0');
        for (std::size_t i = 0; i < size; ++i)
            data[i] = static_cast<char>(i * 31 + 7);
        std::istringstream src(data);
        std::ostringstream dest;
        MyFileManager::CopyTo(src, dest);
        EXPECT_EQ(dest.str(), data) << size;
    }
}
