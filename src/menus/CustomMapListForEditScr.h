#pragma once
#include <string>
#include <vector>

#include "menus/IButtonInList.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class GameObject;
class InputField;
class Text;
} // namespace qx
class ListOfButtons;

// The editor's list of local maps in the menu: open one in the editor, import one from a file,
// export, delete, make one the own offline floor, and make a new empty map. The desktop has no
// file picker of its own: the path field names the file to import or where an export goes.
class CustomMapListForEditScr : public qx::Component {
public:
    static inline qx::Ref<CustomMapListForEditScr> instance;

    qx::Ref<ListOfButtons> list;        // the rows, one per map
    qx::Ref<qx::InputField> if_findMap; // the search text
    qx::Ref<qx::InputField> if_path;    // the file to import, or where an export goes
    qx::Ref<qx::GameObject> sureObject; // asks before a map becomes the own floor
    qx::Ref<qx::Text> sureText;
    qx::Ref<qx::GameObject> emptyGO; // said when there are no maps
    int currentSelected = -1;
    std::vector<std::string> names; // the rows shown, in order

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void Refresh();
    void createList();
    void FindMap();
    void clickImport();
    void PrepareForSure(int index);
    void ApproveTransfer();
    void CancelTransfer();
    void Close();

    // What the row buttons do with their map.
    void OpenInEditor(const std::string& name);
    void Export(const std::string& name);
    void Delete(const std::string& name);

private:
    int importListener = -1;
};

// A row of the list: the map's name and its buttons (edit, export, delete, make my floor).
class CustomMapEditButtonScr : public qx::Component, public IButtonInList<std::string> {
public:
    std::string text;
    qx::Ref<qx::Text> label;

    void SetInfo(const std::string& info) override { setText(info); }
    std::string GetInfo() const override { return text; }
    void setText(const std::string& text_f);
    void SetActive(bool fl);
    void clickRoom();
    void clickExport();
    void clickDelete();
    void TransferMap();
};

// The new-map panel: the typed name becomes an empty map opened in the editor.
class CustomMapsMenuScr : public qx::Component {
public:
    qx::Ref<qx::InputField> ifName;
    void clkCreateNewMap();
};
