#pragma once
#include "editor/ConstructorMode.h"
#include "mapdata/MapFormat.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"

#include <string>
#include <vector>

class ConDopObjScr;
class ConInspectorScr;
class ConstructorObjScr;
namespace qx {
class Button;
class Graphic;
class Joystick;
class Text;
} // namespace qx

// The screen of the editor scene: the selection, the tool mode and the screen with it, the
// inspector and the edit sections, the camera's pan and zoom, and the commands of the editor's
// buttons and keys (build, edit, move, parameters, free camera, state, delete, copy, paste,
// duplicate, save, exit, test).
class ConstructionUIScr : public qx::Component {
public:
    static inline qx::Ref<ConstructionUIScr> instance;
    static inline qx::Ref<ConstructorObjScr> selCos;
    static inline qx::Ref<ConDopObjScr> selCdos;
    static inline bool isCopy = false; // while a copy runs: placed objects made or destroyed are no map objects

    // ---- scene references
    qx::Ref<qx::Joystick> joystick;
    qx::Ref<qx::GameObject> inspector;
    qx::Ref<ConInspectorScr> cis;
    qx::Ref<qx::GameObject> editMenu; // its first two children are the edit sections
    qx::Ref<qx::GameObject> paramGO, downPanel, gray, multiselectInParameters, multiselectInDepend, pauseGO;
    std::vector<qx::Ref<qx::GameObject>> buttonsNotSelCdos, disableOnMultiselect;
    qx::Ref<qx::Text> blockID;
    qx::Ref<qx::Button> buildBtn, editBtn;
    qx::Ref<qx::Graphic> freeCam;
    qx::Ref<qx::GameObject> goWithButtons;
    std::vector<qx::Ref<qx::GameObject>> multiButtons; // the three multi-selection switches, lit while on
    qx::Ref<qx::GameObject> saveNote; // tells, for a moment, whether the last save was written
    std::string stuffButton; // template of one catalogue button, made per catalogue entry

    // ---- state
    qx::Ref<qx::GameObject> copy;
    // What a copy in multi-selection remembered: the group's own member list, so a new rectangle
    // before the paste changes what is pasted.
    const std::vector<qx::Ref<ConstructorObjScr>>* copyList = nullptr;
    std::vector<qx::Ref<qx::GameObject>> stuffButtons;
    float dist = 0;
    ConstructorMode prevMode = ConstructorMode::None;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void setMode(ConstructorMode mode);
    void setInspector(bool isShow, ConstructorObjScr* selected);
    void UpdateCosID();
    void ClearIdLabel();
    void UnselectAllStuff();
    // The chosen saved group let go, so the catalogue places again.
    void DropSavedGroup();
    void clkStuff(int id);
    void SetEditSectionState(bool shown);
    bool SelCosTypeIs(int n) const;

    void clkBuild();
    void clkEdit();
    void clkMove();
    void clkParams();
    void ClkFreeCam();
    void ClkState();
    void clkDelete();
    void clkCopy();
    void clkPaste();
    void ClkCopyPaste();
    void clkChangeSelectMode(int changeFor);
    // Whether the map was written or not, the screen says so for a moment.
    void clkSave();
    void HideSaveNote();
    // What a save carries beside the records: the map list's curves and the custom sprites.
    static MapFormat::MapEntries CarriedEntries();
    void clkExit();
    void clkSaveAndExit();
    void clkPause();
    void startTest(bool save);
    void clkBack() {}
    void clkChangeColor() {}
    void clkRotate() {}
    void clkDepend() {}

    // The coordinate moved toward zero onto a multiple of the step.
    static float Snap(float v, float step);

private:
    void MakeStuffButtons();
    void ColourStuffButtons(int chosen);
    void Pan();
    void Keys();
    // A copy of `original` under the world root at `position`, active, selected, its lines redrawn.
    ConstructorObjScr* PlaceCopy(const qx::GameObject* original, qx::Vector3 position);
    // The same without selecting it: a fresh top-level object of the world with fresh ids.
    ConstructorObjScr* Duplicate(const qx::GameObject* original, qx::Vector3 position);
    // The group switched off, the copies moved by `shift` and made its members, the group on again.
    void Regroup(const std::vector<ConstructorObjScr*>& made, qx::Vector3 shift);
    void Unselect();
    void ShowPart(qx::GameObject* go, bool shown) const;
    qx::Vector2 lastMouse;
};
