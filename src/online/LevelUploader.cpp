/*
 * Carries floors and their texts between the device and the web service. An upload reads the file,
 * packs it if it is plain text and posts it with the account's id and token; a download posts a
 * file name and leaves checking and writing to DownloadedFloor. Renaming and redescribing share
 * PostFloorText. The response callbacks run only after success: failures are logged or shown, or
 * the method simply returns. Awake has to run before a request, since it fills in the links.
 */
#include "online/LevelUploader.h"

#include "foundation/MyConst.h"
#include "foundation/MyFileManager.h"
#include "foundation/MyFunc.h"
#include "mapdata/SaveLoadMap.h"
#include "online/DownloadedFloor.h"
#include "online/PlayerAccount.h"
#include "online/WebRequest.h"
#include "platform/PlayerPrefs.h"
#include "platform/Registry.h"
#include "platform/Storage.h"

QX_COMPONENT(LevelUploader) {}

namespace {
bool WithRecord() { return PlayerAccount::allOwnerInfo && PlayerAccount::allOwnerInfo->playerAccountInfo; }

// Ids of zero and below share one preview entry: 0 and -5 both read the key ending in "-1", while
// 42 reads the one ending in "42".
std::string StoredPreview(int floorId) {
    return qx::PlayerPrefs::GetString(MyConst::PP_NEW_PREVIEW + (floorId <= 0 ? "-1" : std::to_string(floorId)));
}

// A reply the service refused is shown as refused; true when it carried the operation out.
bool ReadEnvelope(const qx::HttpCall& call, const char* what) {
    // False covers both a body that does not parse and a refusal, so callers need one test. The
    // service's message is shown in either case once the envelope has been read.
    auto r = WebRequest::Parse<std::string>(call.body);
    if (!r) return false;
    WebRequest::ShowServerMessage(r->addInfo, r->success);
    if (!r->success) qx::Log::Warning(std::string(what) + " refused: " + r->addInfo.message);
    return r->success;
}
} // namespace

void LevelUploader::Awake() {
    instance = this;
    linkForUpload = MyConst::LINK_UPLOAD_MAP;
    linkUploadWithTokk = MyConst::LINK_UPLOAD_WITH_TOKK;
}

// Gives empty text when the packed file cannot be read.
std::string LevelUploader::TemplateFloor() { return qx::Content::ReadText("texts/MyFloor.txt").value_or(""); }

void LevelUploader::StartUpload(const FloorFileInfo& loadMapInfo, std::function<void()> response) {
    if (!WithRecord()) return;
    const std::string name = loadMapInfo.path;
    qx::Bytes bytes;
    std::string text;
    // The file is read twice on purpose: the bytes tell a container from a text map and are sent
    // unchanged, while the text feeds the packing and the hash.
    try {
        bytes = MyFileManager::ReadFileToByte(name);
        text = MyFileManager::readFile(name);
    } catch (const std::exception& e) {
        qx::Log::Warning(std::string("Upload: cannot read the floor: ") + e.what());
        return;
    }
    qx::HttpFilePart part;
    part.field = "file";
    part.fileName = std::to_string(loadMapInfo.floor_id) + MyConst::MAP_FORMAT;
    part.contentType = "text/qxmap";
    // A container goes out byte for byte; a text map is zipped first. The hash below is taken from
    // the text as read, not from the zipped data.
    if (SaveLoadMap::IsArchive(bytes)) {
        part.data.assign(bytes.begin(), bytes.end());
    } else {
        const qx::Bytes zipped = MyFileManager::Zip(text);
        part.data.assign(zipped.begin(), zipped.end());
    }
    qx::HttpForm form;
    form.Add("file", "file")
        .Add("action", "level_upload")
        .Add("map_hash", MyFunc::CreateHash(text))
        .Add("user_id", std::to_string(PlayerAccount::GetOwnerId()))
        .Add("tokk", PlayerAccount::GetTokk())
        .Add("floor_id", std::to_string(loadMapInfo.floor_id))
        .Add("floor_name", loadMapInfo.floorName)
        .Add("preview", MyFileManager::Compress(std::string_view(StoredPreview(loadMapInfo.floor_id))));
    form.file = std::move(part);
    WebRequest::Post(this, linkUploadWithTokk, std::move(form), [response](const qx::HttpCall& call) {
        if (call.failed) {
            WebRequest::LogTransportFailure("upload", call);
            return;
        }
        // A reply counts once the upload progress has reached 1; anything earlier is dropped
        // without a message.
        if (call.uploadProgress != 1 || !ReadEnvelope(call, "upload")) return;
        WebRequest::ShowMessage("Map uploaded", false);
        if (response) response();
    });
}

// Exceptions from Store pass through to the caller, which logs them. The message appears for an
// empty body but not for packed text that turned out empty.
void LevelUploader::WriteDownload(const std::filesystem::path& target, const std::string& body) {
    if (DownloadedFloor::Store(target, body, TemplateFloor()) == DownloadedFloor::Stored::EmptyBody)
        WebRequest::ShowMessage("floor = null", true);
}

void LevelUploader::Post_DownloadMap(const FloorInfo& floor, std::function<void()> response, bool otherFloorOnly) {
    // The same name is asked for from the service and used on the device, so floor 12 is "12" plus
    // the map extension in both places.
    const std::string fileName = std::to_string(floor.id) + MyConst::MAP_FORMAT;
    // Copied out because floor is a reference and may be gone when the reply arrives.
    const int ownerId = floor.owner_id;
    qx::HttpForm form;
    form.Add("file", "file").Add("action", "level_download").Add("filename", fileName);
    WebRequest::Post(this, linkForUpload, std::move(form), [=](const qx::HttpCall& call) {
        if (call.failed) {
            WebRequest::LogTransportFailure("download", call);
            return;
        }
        if (call.uploadProgress != 1) return;
        // The folder is chosen when the reply arrives, by the account signed in at that moment.
        // With owner 7 and account 7 the file goes to myfloor; with another account, no record, or
        // otherFloorOnly set, it goes to otherfloor.
        const bool mine = !otherFloorOnly && WithRecord() && PlayerAccount::GetOwnerId() == ownerId;
        const std::filesystem::path target =
            std::filesystem::path(MyFileManager::root()) / (mine ? "myfloor" : "otherfloor") / fileName;
        // A body that is no floor or a failed write ends the download here, before the success
        // message and the callback.
        try {
            WriteDownload(target, call.body);
        } catch (const std::exception& e) {
            qx::Log::Warning(std::string("Download not stored: ") + e.what());
            return;
        }
        qx::Log::Info("path save: " + target.string());
        WebRequest::ShowMessage("Map downloaded", false);
        if (response) response();
    });
}

// action is captured as a bare pointer and used again when the reply comes, so it must outlive the
// request. Both callers pass string literals. field names the form entry that carries value.
void LevelUploader::PostFloorText(const FloorInfo& floor_f, const char* action, const char* field, std::string value,
                                  std::function<void()> response) {
    // Without a sign-in nothing is sent and response is not called.
    if (!PlayerAccount::IsLogin()) return;
    qx::HttpForm form;
    form.Add("action", action)
        .Add(field, std::move(value))
        .Add("floor_id", std::to_string(floor_f.id))
        .Add("user_id", std::to_string(PlayerAccount::GetOwnerId()))
        .Add("tokk", PlayerAccount::GetTokk());
    WebRequest::Post(this, linkUploadWithTokk, std::move(form), [response, action](const qx::HttpCall& call) {
        if (call.failed) {
            WebRequest::LogTransportFailure(action, call);
            return;
        }
        if (ReadEnvelope(call, action) && response) response();
    });
}

void LevelUploader::Post_UpdateFloorName(const FloorInfo& floor_f, std::string new_floor_name,
                                         std::function<void()> response) {
    PostFloorText(floor_f, "update_floor_name", "new_floor_name", std::move(new_floor_name), std::move(response));
}

void LevelUploader::Post_UpdateFloorDescription(const FloorInfo& floor_f, std::string new_floor_description,
                                                std::function<void()> response) {
    PostFloorText(floor_f, "update_floor_description", "new_floor_description", std::move(new_floor_description),
                  std::move(response));
}

void LevelUploader::CreateStandartMap(int id, bool /*isMyFloor*/) {
    MyFileManager::createFile("myfloor/" + std::to_string(id), TemplateFloor(), true);
}
