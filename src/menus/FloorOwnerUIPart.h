#pragma once
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class GameObject;
class Text;
class InputField;
class ScreenKeyboard;
} // namespace qx
class FloorWindow;
class ListOfButtons;

// The owner's panel of the floor window: upload, the published version back, rename, describe,
// edit, a local map copied over the floor, and the floor saved under another name.
class FloorOwnerUIPart : public qx::Component {
public:
    qx::Ref<FloorWindow> floorWindow;
    qx::Ref<qx::GameObject> bUpload, bDownload, bEditName, bEditDisc;
    qx::Ref<qx::Text> loadText, rulesText;
    qx::Ref<qx::InputField> if_save_name;
    qx::Ref<ListOfButtons> floorLists;
    qx::Ref<qx::GameObject> floorListForLoad;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void ClkOkRules();
    void ClkEdit();
    void SetUploadText(bool arg);
    bool OwnerCheck();
    void ClkUpload();
    void Uploaded();
    void ClkDownload();
    void ClkEditFloorName();
    void End_EditFloorName(const std::string& text);
    void ChangeFloorName();
    void ClkEditFloorDescription();
    void End_EditFloorDesctiption(const std::string& text);
    void ChangeFloorDescription();
    void LoadFromEdittor();
    void CopyThisMap(const std::string& arg);
    void ClkSaveAs();
    // The local maps the chooser offers: map files directly in the maps folder, without extension.
    static std::vector<std::string> LocalMaps();

private:
    enum class Editing { None, Name, Description };
    std::shared_ptr<qx::ScreenKeyboard> keyboard;
    Editing editing = Editing::None;
};
