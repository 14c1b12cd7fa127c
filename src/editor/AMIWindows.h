#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

#include <string>

namespace qx {
class InputField;
class Text;
} // namespace qx

// The saved-group library's three small windows: save a group, make a folder, confirm a delete.
class AMIWindows : public qx::Component {
public:
    qx::Ref<qx::GameObject> goObject, goFolder, goDeleteObject;
    qx::Ref<qx::InputField> if_Object, if_Folder;
    qx::Ref<qx::GameObject> warningtextObj, warningTextFolder;
    qx::Ref<qx::Text> deleteObjName;

    void Awake() override;
    void ShowSaveObject();
    void ShowCreateFolder();
    void ShowDeleteObject(const std::string& name);
    void CheckMyObjects();
    void CheckMyFolders();
    void SaveItem();
    void CreateFolder();
    void RemoveItem();
    void CloseAll();

private:
    // The warning says what is wrong with the typed name, or is hidden when nothing is.
    static void Warn(qx::GameObject* warning, const std::string& text);
};
