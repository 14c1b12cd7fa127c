#pragma once
#include <memory>
#include <optional>
#include <string>

#include "online/WebRecords.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class GameObject;
class Text;
} // namespace qx
class AccountWindow;
class MyUIStuffColorised;

// One shared floor: its record, the preview, and the button its local file calls for (play,
// download or update); solo play or a team room; likes; the owner panel on the player's own floors.
class FloorWindow : public qx::Component {
public:
    // The floor shown; read by the owner panel and the moderation client.
    static inline std::shared_ptr<FloorInfo> floorInfo;

    FloorFileInfo floorFileInfo;
    int soloTeamMode = 0;
    std::string previewShelf;
    // The owner's full look code, as the service answered it.
    std::string ownerLook;

    qx::Ref<qx::Text> floorId, floorName, playerName, likesText, downloadsText, description, emailText;
    qx::Ref<qx::GameObject> bPlay, bDownload, bUpdate, bWait, ownerGo, likeGo, moderationGo;
    qx::Ref<AccountWindow> accountWindow;
    // The preview area; its component answers IFloorPreview.
    qx::Ref<qx::GameObject> fps;
    // The solo and team switch, lit by the mode chosen.
    qx::Ref<MyUIStuffColorised> soloButton, teamButton;

    void OnEnable() override;
    void OnDisable() override;

    void Show(const FloorInfo* floorInfo_f);
    void ShowAndUpdateInfo(int id);
    void SetInfo(const FloorInfo* floorInfo_f);
    void SetTexts(FloorInfo& floorInfo_f);
    void SetLoadMapInfo(const FloorInfo* floorInfo_f);
    void CheckMap();
    void SetBtn(int btn);
    void CheckBtns();
    bool RecheckOwner() const;

    void ClkPlay();
    void ModeChanged(int mode);
    void ClkMode() {}
    void ClkDownload();
    void ClkUpdate() { ClkDownload(); }
    void FileDownloadRefresh();
    void ClkLike();
    void SetLike(const LikeResponse* likeResponse);
    void ClkAccountInfo();
    void SetSkin(const std::string& str);
    void SetPreviewShelf();
    void UpdateModInfor(const PlayerAccountInfo& pdbi);
    void ClkBack();

    static std::shared_ptr<FloorInfo> GetNowFloorInfo() { return floorInfo; }
    const FloorFileInfo& GetFloorFileInfo() const { return floorFileInfo; }
    // The button the floor gets: 0 play, 1 download, 2 update.
    int ButtonFor() const;
    // The hash of the file as the upload names it; empty when there is no file.
    static std::string FileHash(const std::string& path);

private:
    void DrawPreview(const std::string& text);
    bool OwnFloor() const;
};
