#pragma once
#include "editor/ConstructorMode.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Transform.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

class ConParam;
class ConstructorObjScr;
class GlobalOptionsScr;

// The editor scene's controller: the catalogue of editor templates, the placed objects and the
// checkpoints among them, the tool mode, the placing of new objects by press and drag, the id rules
// the loader and the saver share, and what a tap on a placed object does in each tool mode.
class ConstructionScr : public qx::Component {
public:
    static inline qx::Ref<ConstructionScr> instance;
    // Name of the map being edited, under the maps folder, without extension.
    static inline std::string loadMap;
    static inline int stuffId = -1; // the catalogue entry chosen for placing
    static inline int selectMode = 0;
    static inline int paramSelectMode = 0;
    static inline int dependSelectMode = 0;
    static inline int addT = 0;   // a link tap: 0 nothing, 1 adds, 2 removes
    static inline int dcMode = 0; // which list of a two-list model a link tap acts on
    static inline ConstructorMode mode = ConstructorMode::None;

    qx::Ref<qx::GameObject> world; // root of the placed objects (set in the scene)
    qx::Ref<GlobalOptionsScr> gos; // the map-options panel
    qx::Ref<qx::Transform> worldTr;
    std::vector<std::string> stuffList; // editor template of each type code
    std::vector<qx::Ref<ConstructorObjScr>> cosList;
    std::vector<qx::Ref<ConstructorObjScr>> cpList;
    bool isWork = false; // presses and drags act on the map
    std::map<std::string, int> setterId;
    qx::Ref<qx::GameObject> nowGo;
    qx::Ref<ConstructorObjScr> nowCos;
    qx::Vector2 startCord;
    std::string old_name;
    qx::Vector3 mousePos;
    qx::Vector3 cord;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // The smallest id no placed object holds (0 up).
    int GetIdForCos();
    // The largest id in use plus 1.
    int GetUniqIdForCos() const;
    // Every id unique: the placed objects sorted by id, and the second of each equal pair given the
    // largest id plus k, k counting from 1. Returns how many were renumbered.
    int CheckCosIDs();
    ConstructorObjScr* GetCos(int id) const;
    // The placed objects whose ids are in `ids`, in list order; each found id leaves `ids`.
    std::vector<ConstructorObjScr*> GetCoss(std::vector<int>& ids) const { return TakeByIds(cosList, ids); }
    // The objects of `list` whose ids are in `ids`, in list order, each found id leaving `ids`.
    static std::vector<ConstructorObjScr*> TakeByIds(const std::vector<qx::Ref<ConstructorObjScr>>& list,
                                                     std::vector<int>& ids);
    // The running number of a setter within its kind tag: 0 for the first of a tag, then 1, ...
    int GetIdForSetter(const std::string& tag);

    void setWorkPlace(bool value);
    void ChangeSelectMode(int changeFor);
    void ChangeSelectMode(int changeFor, bool value);
    void refreshCPList();
    // Renames the map file; the editor takes the new name only once the file has it. False, with a
    // log line, when the rename is refused.
    bool ChangeName(const std::string& new_name);
    void setColor(qx::Color c);
    static void ResetCurrentSelect() { addT = 0; }

    // What a tap on a placed object does in the current tool mode.
    void TapObject(ConstructorObjScr* tapped);
    // The nearest grid point, halves up.
    static qx::Vector3 GridPoint(qx::Vector3 p) { return {std::floor(p.x + 0.5f), std::floor(p.y + 0.5f), 0}; }
    // Makes the object the selection, as a tap in Edit does.
    void Select(ConstructorObjScr* cos) { SelectTapped(cos); }
    // The placed object whose tap area holds the world point (the topmost drawn), or null.
    ConstructorObjScr* ObjectAt(qx::Vector2 point) const;

    void Register(ConstructorObjScr* cos);
    void Unregister(const ConstructorObjScr* cos);

private:
    void SortById();
    void SelectTapped(ConstructorObjScr* tapped);
    void LinkTapped(ConstructorObjScr* tapped);
    void CatalogTapped(ConstructorObjScr* tapped);
    qx::Ref<ConstructorObjScr> pressCos; // under the pointer when the press began
    bool pressed = false;
};
