#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class AMIWindows;
class ConstructorObjScr;
class MyObjectButtonScr;
namespace qx {
class Button;
class Text;
} // namespace qx

// The player's library of saved object groups: a selected object with everything under it, or the
// members of a multi-selection, written as a ".oqxmap" file under "myobject" (in folders of any depth),
// browsed as a list, and placed again in Build with fresh ids and the links among its objects restored.
class AddMyItemScr : public qx::Component {
public:
    static inline qx::Ref<AddMyItemScr> instance;
    static inline std::string myId;     // the chosen file's name; empty when none is chosen
    static inline bool isCreate = false; // raised while a group is being placed
    // A group file is a small thing: more than this is no group the editor wrote.
    static constexpr size_t MAX_FILE_BYTES = size_t(4) << 20;
    static constexpr size_t MAX_RECORDS = 20000;

    std::string nowPath; // the folder shown: a full path ending with a separator
    std::vector<qx::Ref<MyObjectButtonScr>> mobsList;
    qx::Ref<MyObjectButtonScr> chousen;
    std::vector<qx::Ref<ConstructorObjScr>> cosList; // of the last placement, in creation order
    std::vector<qx::Ref<qx::GameObject>> myObjList;   // the same, in record order
    float downTime = 1;
    bool isFolder = false;
    std::string deleteItemName;
    int deleteType = 0;

    // ---- scene references
    qx::Ref<qx::Transform> content; // the list's entries
    std::string entryTemplate;      // template of one entry
    qx::Ref<qx::Button> backButton, addButton;
    qx::Ref<qx::Text> pathLabel;
    qx::Ref<AMIWindows> windows;
    qx::Ref<qx::GameObject> panel; // the library's panel, opened and closed by its button

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;

    void RefreshList(const std::string& path);
    void Click(MyObjectButtonScr* entry);
    void Clear();
    // False, with nothing written, for a refused name or when nothing is selected.
    bool SaveItem(const std::string& name);
    bool CreateFolder(const std::string& name);
    void RemoveItem();
    void SureDelete(const std::string& name, int type);
    void AddBDown();
    void AddBUp();
    void ClickBack();
    void ClkPanel();
    void OpenFolderWindow();
    // Places the chosen group with its first record's object at the whole cell under `position`.
    void CreateMyStuff(qx::Vector3 position);
    ConstructorObjScr* GetCOS(std::string_view id) const;
    std::vector<ConstructorObjScr*> GetCoss(std::vector<int>& ids) const;
    void ClearObj();

    // A group or folder name is one plain name: no separator, nothing that leads out of its folder.
    static bool IsSafeItemName(std::string_view name);
    // Whether `path` lies strictly inside the library's top folder.
    bool InsideLibrary(const std::filesystem::path& path) const;
    std::string TopFolder() const;
    // The record lines a save writes for the selection, first line excluded.
    static std::vector<std::string> RecordsOf(const ConstructorObjScr* selected);

private:
    void AddEntry(const std::string& label, const std::string& path, int type);
    void ColourEntries() const;
    bool holding = false;
};
