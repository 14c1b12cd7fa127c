/*
 * Drives LevelUploader against a fake HTTP transport and a temporary maps folder, checking both
 * the request it sends and the file, message or callback that follows the answer. A test puts a
 * map on disk or builds a reply body, starts a transfer, answers the recorded call through Last()
 * and then runs frames with Deliver() before it looks at the result. The callback from Count()
 * raises a counter in the fixture, which tells whether completion was reported.
 */
#include "online/LevelUploader.h"

#include "OnlineFixture.h"
#include "foundation/MyConst.h"
#include "foundation/MyFileManager.h"
#include "foundation/MyFunc.h"
#include "mapdata/MapFormat.h"
#include "mapdata/SaveLoadMap.h"
#include "platform/PlayerPrefs.h"
#include "platform/Storage.h"
#include "platform/codecs/Deflate.h"

namespace fs = std::filesystem;

namespace {

class LevelUploaderTest : public OnlineTest {
protected:
    LevelUploader* up = nullptr;
    fs::path maps;
    // The map root is process-wide and handed out by reference, so the previous value is kept here
    // and put back in TearDown; otherwise later tests would look in a folder that belonged to this
    // one.
    std::string savedRoot;
    int done = 0;

    void SetUp() override {
        OnlineTest::SetUp();
        savedRoot = MyFileManager::root();
        maps = data.path / "maps";
        fs::create_directories(maps / "myfloor");
        fs::create_directories(maps / "otherfloor");
        MyFileManager::root() = maps.string();
        up = Add<LevelUploader>();
        SignIn(7, "ann", "tok7");
    }
    void TearDown() override {
        MyFileManager::root() = savedRoot;
        OnlineTest::TearDown();
    }
    // The lambda holds the fixture's this pointer and adds to done, so tests that loop over cases
    // set done back to 0 before each start.
    std::function<void()> Count() {
        return [this] { ++done; };
    }
    // A file that is absent reads as "<missing>", which keeps it distinct from a file that exists
    // but is empty.
    static std::string Read(const fs::path& p) { return qx::Storage::ReadFile(p).value_or("<missing>"); }
    // The path carries no extension: Floor(12) gives "myfloor/12", while the map on disk is
    // "myfloor/12.qxmap".
    FloorFileInfo Floor(int id) {
        FloorFileInfo info;
        info.floor_id = id;
        info.floorName = "Tower";
        info.path = "myfloor/" + std::to_string(id);
        return info;
    }
};

} // namespace

TEST_F(LevelUploaderTest, UploadSendsATextMapAsGzipAndAnArchiveUnchanged) {
    const std::string text = "2;1;1;FFFFFFFF;15;;;;;1;0;\nI;1;0;0;\n";
    const qx::Bytes archive = MapFormat::WriteMapFile(text, "0;0;10");
    struct Case {
        const char* name;
        std::string stored;
        bool archived;
    };
    // The archive is binary, so its string is built from an iterator pair; building it from a C
    // string would stop at the first zero byte.
    const Case cases[] = {{"text", text, false}, {"archive", std::string(archive.begin(), archive.end()), true}};
    // The preview is looked up by floor id, so the key ends in 12 to match Floor(12), and it has
    // to be stored before the upload starts to appear in the request.
    qx::PlayerPrefs::SetString("myFloorNewPreview12", "✉;1;");
    for (const Case& c : cases) {
        ASSERT_TRUE(qx::Storage::WriteFileAtomic(maps / "myfloor/12.qxmap", c.stored));
        up->StartUpload(Floor(12), Count());
        ASSERT_FALSE(http.calls.empty());
        const qx::HttpCall& call = Last();
        EXPECT_EQ(call.url, MyConst::LINK_UPLOAD_WITH_TOKK);
        // The expected hash comes from what readFile returns for the floor, not from the attached
        // bytes, which for a text map are compressed.
        const std::string hash = MyFunc::CreateHash(MyFileManager::readFile("myfloor/12"));
        EXPECT_EQ(Fields(call), "file=file&action=level_upload&map_hash=" + hash +
                                    "&user_id=7&tokk=tok7&floor_id=12&floor_name=Tower&preview=" +
                                    MyFileManager::Compress(std::string_view("✉;1;")))
            << c.name;
        ASSERT_TRUE(call.form.file);
        EXPECT_EQ(call.form.file->fileName, "12.qxmap");
        EXPECT_EQ(call.form.file->contentType, "text/qxmap");
        // An archive must arrive byte for byte. A text map is compared only after unpacking, so
        // the test does not depend on the exact gzip bytes.
        if (c.archived) {
            EXPECT_EQ(call.form.file->data, c.stored);
        } else {
            const qx::Bytes unzipped = qx::Deflate::InflateGZip(qx::AsBytes(call.form.file->data));
            EXPECT_EQ(std::string(unzipped.begin(), unzipped.end()), text);
        }
    }
}

TEST_F(LevelUploaderTest, UploadReportsSuccessOnlyWhenTheServiceAcceptedIt) {
    ASSERT_TRUE(qx::Storage::WriteFileAtomic(maps / "myfloor/12.qxmap", "2;1;1;FFFFFFFF;15;;;;;1;0;\n"));
    struct Case {
        const char* name;
        bool transport;
        std::string body;
        float progress;
        bool reported;
    };
    // Success needs everything at once: a working transport, a JSON reply with success true, and a
    // finished upload. The fourth row has an accepting reply but a progress of 0.5, and must still
    // count as not uploaded.
    const Case cases[] = {
        {"accepted", false, Envelope(true, "\"ok\"", "Saved"), 1, true},
        {"refused", false, Envelope(false, "\"\"", "Not your floor"), 1, false},
        {"not json", false, "Fatal error", 1, false},
        {"unfinished upload", false, Envelope(true, "\"ok\""), 0.5f, false},
        {"transport", true, "", 0, false},
    };
    for (const Case& c : cases) {
        // Without these resets the first row would leak into the second, leaving done at 1 and
        // "Map uploaded" among the messages.
        shown.clear();
        done = 0;
        up->StartUpload(Floor(12), Count());
        if (c.transport) AnswerTransportFailure(Last());
        else Answer(Last(), c.body, c.progress);
        Deliver();
        EXPECT_EQ(done, c.reported ? 1 : 0) << c.name;
        bool saidUploaded = false;
        for (const Shown& s : shown) saidUploaded |= s.text == "Map uploaded";
        EXPECT_EQ(saidUploaded, c.reported) << c.name;
    }
    // The refusal's own message reached the player as an error.
    up->StartUpload(Floor(12), Count());
    Answer(Last(), Envelope(false, "\"\"", "Not your floor"));
    // Clearing after the answer but before the frames run leaves just the messages raised while
    // the reply is processed, so exactly one is expected.
    shown.clear();
    Deliver();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].isError);

    // With nobody signed in StartUpload must send nothing, which the unchanged call count shows.
    PlayerAccount::owner = nullptr;
    PlayerAccount::allOwnerInfo = nullptr;
    const size_t before = http.calls.size();
    up->StartUpload(Floor(12), Count());
    EXPECT_EQ(http.calls.size(), before);
}

TEST_F(LevelUploaderTest, DownloadChoosesTheFolderAndDecodesTheBody) {
    const std::string text = "2;1;1;FFFFFFFF;15;;;;;1;0;\nI;4;\n";
    const qx::Bytes gz = MyFileManager::Zip(text);
    const qx::Bytes archive = MapFormat::WriteMapFile(text, "1;1;5");
    struct Case {
        const char* name;
        int ownerId;
        bool otherOnly;
        std::string body;
        std::string folder;
        std::string expect;
    };
    // The signed-in player has id 7. Owner 7 goes to myfloor, owner 7 with otherOnly set goes to
    // otherfloor, and owner 8 goes to otherfloor. Gzip bodies are stored unpacked, the archive as
    // it came.
    const Case cases[] = {
        {"own floor", 7, false, std::string(gz.begin(), gz.end()), "myfloor", text},
        {"own floor for a room", 7, true, std::string(gz.begin(), gz.end()), "otherfloor", text},
        {"someone else's archive", 8, false, std::string(archive.begin(), archive.end()), "otherfloor",
         std::string(archive.begin(), archive.end())},
    };
    for (const Case& c : cases) {
        // Rows two and three both write otherfloor/40.qxmap, so the old file is removed first and
        // cannot satisfy the later check. Removing a file that is not there is no error.
        fs::remove(maps / c.folder / "40.qxmap");
        FloorInfo f;
        f.id = 40;
        f.owner_id = c.ownerId;
        done = 0;
        up->Post_DownloadMap(f, Count(), c.otherOnly);
        EXPECT_EQ(Last().url, MyConst::LINK_UPLOAD_MAP);
        EXPECT_EQ(Fields(Last()), "file=file&action=level_download&filename=40.qxmap");
        Answer(Last(), c.body);
        Deliver();
        EXPECT_EQ(done, 1) << c.name;
        EXPECT_EQ(Read(maps / c.folder / "40.qxmap"), c.expect) << c.name;
    }
}

TEST_F(LevelUploaderTest, AnEmptyDownloadNeverOverwritesAFloorAndGarbageWritesNothing) {
    FloorInfo f;
    f.id = 41;
    f.owner_id = 8;
    const fs::path target = maps / "otherfloor/41.qxmap";
    // Gzip of an empty text still has a header and trailer, so this body is not empty; it covers
    // the path where unpacking works but yields nothing.
    const qx::Bytes emptyGz = MyFileManager::Zip("");
    struct Case {
        const char* name;
        bool present;
        std::string body;
        std::string expect;
        bool floorNull;
        int callbacks;
    };
    const std::string tmpl = LevelUploader::TemplateFloor();
    ASSERT_FALSE(tmpl.empty());
    // The template must hash to the same constant that registration sends as map_hash, so changing
    // one without the other breaks this check.
    EXPECT_EQ(MyFunc::CreateHash(tmpl), MyConst::STANDART_FLOOR_HASH);
    // When the text is empty, a missing floor gets the template and an existing copy is kept, and
    // the callback runs in both cases. Only a body without bytes adds the "floor = null" message.
    // A body that is not gzip keeps the copy and gives no callback.
    const Case cases[] = {
        {"empty body, no copy", false, "", tmpl, true, 1},
        {"empty body, a copy", true, "", "my copy", true, 1},
        {"empty text, no copy", false, std::string(emptyGz.begin(), emptyGz.end()), tmpl, false, 1},
        {"empty text, a copy", true, std::string(emptyGz.begin(), emptyGz.end()), "my copy", false, 1},
        {"not gzip", true, "plain garbage", "my copy", false, 0},
    };
    for (const Case& c : cases) {
        fs::remove(target);
        if (c.present) {
            ASSERT_TRUE(qx::Storage::WriteFileAtomic(target, "my copy"));
        }
        shown.clear();
        done = 0;
        up->Post_DownloadMap(f, Count(), false);
        Answer(Last(), c.body);
        Deliver();
        // The || binds tighter than the ?:, so expect applies when a copy existed or a callback is
        // due; "<missing>" is for a row with neither.
        EXPECT_EQ(Read(target), c.present || c.callbacks ? c.expect : "<missing>") << c.name;
        EXPECT_EQ(done, c.callbacks) << c.name;
        bool saidNull = false;
        for (const Shown& s : shown) saidNull |= s.text == "floor = null";
        EXPECT_EQ(saidNull, c.floorNull) << c.name;
    }
    // A failed transfer writes nothing.
    fs::remove(target);
    // Unlike an empty body, a transport failure does not even create the template file.
    up->Post_DownloadMap(f, Count(), false);
    AnswerTransportFailure(Last());
    Deliver();
    EXPECT_FALSE(fs::exists(target));
}

TEST_F(LevelUploaderTest, RenameAndDescriptionReadTheReply) {
    FloorInfo f;
    f.id = 12;
    up->Post_UpdateFloorName(f, "New name", Count());
    EXPECT_EQ(Fields(Last()), "action=update_floor_name&new_floor_name=New name&floor_id=12&user_id=7&tokk=tok7");
    // Last() is the newest call, so the rename must be answered before the description request is
    // started. One Deliver then handles both replies, and done ends at 1 because the refused
    // rename does not run its callback.
    Answer(Last(), Envelope(false, "\"\"", "Name too long"));
    up->Post_UpdateFloorDescription(f, "About", Count());
    EXPECT_EQ(Fields(Last()),
              "action=update_floor_description&new_floor_description=About&floor_id=12&user_id=7&tokk=tok7");
    Answer(Last(), Envelope(true, "\"\""));
    Deliver();
    EXPECT_EQ(done, 1);

    PlayerAccount::owner = nullptr;
    PlayerAccount::allOwnerInfo = nullptr;
    const size_t before = http.calls.size();
    up->Post_UpdateFloorName(f, "x", Count());
    EXPECT_EQ(http.calls.size(), before);
}
