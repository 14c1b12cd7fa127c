/*
 * Drives the map editor's screen: it pans and zooms the view, turns keys and button clicks into
 * commands, and keeps the panels in step with the tool mode and the selection. Keys and buttons
 * end in the same clk methods, which change mode through setMode and the selection through
 * setInspector or ConstructionScr. The mode, select mode and chosen stuffId are statics of
 * ConstructionScr, shared with the code that handles taps. Copying goes through Duplicate, after
 * which PlaceCopy selects a single copy or Regroup gathers several into the SuperParentScr group.
 * Saving collects the map's curves and pictures before SaveLoadMap writes.
 */
#include "editor/ConstructionUIScr.h"

#include "editor/AddMyItemScr.h"
#include "editor/CurveManager.h"
#include "editor/MyFloorCon.h"
#include "editor/CustomSpriteManager.h"
#include "editor/ConDopObjScr.h"
#include "editor/ConEditScr.h"
#include "editor/ConInspectorScr.h"
#include "editor/ConParam.h"
#include "editor/ConstructionScr.h"
#include "editor/ConstructorObjScr.h"
#include "editor/DownParamsScr.h"
#include "editor/EditorButtons.h"
#include "editor/SuperParentScr.h"
#include "foundation/MyConst.h"
#include "mapdata/SaveLoadMap.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "presentation/MyCameraScr.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

// Fields and methods are registered here under string names. The names have to stay in step with
// whatever refers to them by text, as clkSave does when it passes "HideSaveNote" to Invoke.
QX_COMPONENT(ConstructionUIScr) {
    r.field("joystick", &ConstructionUIScr::joystick)
        .field("inspector", &ConstructionUIScr::inspector)
        .field("editMenu", &ConstructionUIScr::editMenu)
        .field("paramGO", &ConstructionUIScr::paramGO)
        .field("downPanel", &ConstructionUIScr::downPanel)
        .field("gray", &ConstructionUIScr::gray)
        .field("multiselectInParameters", &ConstructionUIScr::multiselectInParameters)
        .field("multiselectInDepend", &ConstructionUIScr::multiselectInDepend)
        .field("pauseGO", &ConstructionUIScr::pauseGO)
        .field("buttonsNotSelCdos", &ConstructionUIScr::buttonsNotSelCdos)
        .field("disableOnMultiselect", &ConstructionUIScr::disableOnMultiselect)
        .field("blockID", &ConstructionUIScr::blockID)
        .field("buildBtn", &ConstructionUIScr::buildBtn)
        .field("editBtn", &ConstructionUIScr::editBtn)
        .field("freeCam", &ConstructionUIScr::freeCam)
        .field("goWithButtons", &ConstructionUIScr::goWithButtons)
        .field("stuffButton", &ConstructionUIScr::stuffButton)
        .field("saveNote", &ConstructionUIScr::saveNote)
        .field("multiButtons", &ConstructionUIScr::multiButtons)
        .method("HideSaveNote", &ConstructionUIScr::HideSaveNote)
        .method("clkBuild", &ConstructionUIScr::clkBuild)
        .method("clkEdit", &ConstructionUIScr::clkEdit)
        .method("clkMove", &ConstructionUIScr::clkMove)
        .method("clkParams", &ConstructionUIScr::clkParams)
        .method("ClkFreeCam", &ConstructionUIScr::ClkFreeCam)
        .method("ClkState", &ConstructionUIScr::ClkState)
        .method("clkDelete", &ConstructionUIScr::clkDelete)
        .method("clkCopy", &ConstructionUIScr::clkCopy)
        .method("clkPaste", &ConstructionUIScr::clkPaste)
        .method("ClkCopyPaste", &ConstructionUIScr::ClkCopyPaste)
        .method("clkChangeSelectMode", &ConstructionUIScr::clkChangeSelectMode)
        .method("clkSave", &ConstructionUIScr::clkSave)
        .method("clkExit", &ConstructionUIScr::clkExit)
        .method("clkSaveAndExit", &ConstructionUIScr::clkSaveAndExit)
        .method("clkPause", &ConstructionUIScr::clkPause)
        .method("startTest", &ConstructionUIScr::startTest)
        .method("clkStuff", &ConstructionUIScr::clkStuff)
        .method("clkBack", &ConstructionUIScr::clkBack)
        .method("clkChangeColor", &ConstructionUIScr::clkChangeColor)
        .method("clkRotate", &ConstructionUIScr::clkRotate)
        .method("clkDepend", &ConstructionUIScr::clkDepend);
}

namespace {
// The free camera button's resting colour; ClkFreeCam turns it white while the mode is None
// through that button.
constexpr qx::Color GREY{0.5f, 0.5f, 0.5f, 1};
} // namespace

// Drops the remainder, so values move toward zero rather than to the nearest step: with step 0.5,
// 1.3 gives 1.0 and -1.3 gives -1.0. A step of zero or less returns v unchanged, which also keeps
// fmod from dividing by zero.
float ConstructionUIScr::Snap(float v, float step) {
    return step > 0 ? v - std::fmod(v, step) : v;
}

// cis is looked up once here and stays empty if there is no inspector. Its users check it, and
// Keys falls back to ConInspectorScr::instance.
void ConstructionUIScr::Awake() {
    instance = this;
    if (inspector) cis = inspector->GetComponent<ConInspectorScr>();
}

void ConstructionUIScr::Start() {
    MakeStuffButtons();
}

// The instance pointer is cleared only if it still names this object, so a successor that has
// already registered itself is kept.
void ConstructionUIScr::OnDestroy() {
    isCopy = false;
    if (instance.get() == this) instance = nullptr;
}

// Fills the strip with buttons if it is empty, then lists the buttons by id. A strip that already
// has children is kept as it is and only listed, so a second call adds no duplicates.
void ConstructionUIScr::MakeStuffButtons() {
    stuffButtons.clear();
    ConstructionScr* cs = ConstructionScr::instance.get();
    if (!goWithButtons) return;
    // The catalogue's buttons are made from its entries, so every object of the catalogue has one.
    if (cs && !stuffButton.empty() && goWithButtons->transform()->childCount() == 0) {
        for (size_t code = 0; code < cs->stuffList.size(); ++code) {
            qx::GameObject* b = qx::Engine::Current()->Instantiate(stuffButton, goWithButtons->transform());
            if (!b) continue;
            // The index in stuffList becomes the button's id, and that id is what
            // ColourStuffButtons compares with the chosen one.
            if (auto* sb = b->GetComponent<ConStuffButtonScr>()) sb->id = static_cast<int>(code);
            const nlohmann::json& tpl = qx::Engine::LoadTemplate(cs->stuffList[code]);
            // A template without a name falls back to an empty string, so entry 7 would read "7 ".
            if (auto* label = b->GetComponentInChildren<qx::Text>(true))
                label->text = std::to_string(code).append(" ").append(tpl.value("name", std::string()));
            if (auto* rt = qx::RectTransform::Of(b)) {
                rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0.5f};
                // Buttons stand in a row with gaps of 6. At a width of 100, codes 0, 1 and 2 sit
                // at x = 6, 112 and 218.
                rt->anchoredPosition = {6.f + static_cast<float>(code) * (rt->sizeDelta.x + 6.f), 0};
            }
        }
        if (auto* rt = qx::RectTransform::Of(goWithButtons.get()))
            if (!cs->stuffList.empty()) {
                const qx::Transform* first = goWithButtons->transform()->GetChild(0);
                // The first button's width stands for all of them; 100 is used if no button could
                // be made. Three buttons of width 100 give a strip of 6 + 3 * 106 = 324, which
                // leaves a gap of 6 at the right end too.
                const float w = first ? qx::RectTransform::Of(first->gameObject())->sizeDelta.x : 100.f;
                rt->sizeDelta.x = 6.f + static_cast<float>(cs->stuffList.size()) * (w + 6.f);
            }
    }
    // Ordered by button id: the index of a button is the type code it places.
    std::vector<ConStuffButtonScr*> found = goWithButtons->GetComponentsInChildren<ConStuffButtonScr>(true);
    // Picks the buttons by counting ids up from 0. Index and id agree as long as the ids run from
    // 0 without a gap or a repeat; an id that is negative, or not below the number of buttons
    // found, is left out.
    for (int i = 0; i < static_cast<int>(found.size()); ++i)
        for (ConStuffButtonScr* b : found)
            if (b->id == i) stuffButtons.emplace_back(b->gameObject());
    ColourStuffButtons(-1);
}

// Repaints the whole list, so the earlier choice needs no separate reset. Passing -1 matches no
// catalogue entry, as their ids start at 0, and so clears the highlight.
void ConstructionUIScr::ColourStuffButtons(int chosen) {
    for (const auto& b : stuffButtons) {
        if (!b) continue;
        auto* sb = b->GetComponent<ConStuffButtonScr>();
        if (auto* g = b->GetComponent<qx::Graphic>())
            g->color = sb && sb->id == chosen ? MyConst::CON_SELECT_COLOR : MyConst::MAIN_UI_COLOR;
    }
}

// ---- every frame

void ConstructionUIScr::Update() {
    Pan();
    Keys();
}

// Moves the view from three sources in turn: the on-screen stick, the mouse, and touches. The
// first two work in every mode; touches are left to the tools unless the mode is None and the
// editor is at work.
void ConstructionUIScr::Pan() {
    qx::Camera* cam = qx::Camera::main();
    MyCameraScr* view = MyCameraScr::instance.get();
    if (!cam) return;
    qx::Transform* camTr = cam->transform();
    // The stick pans in every mode, per frame, by a share of the view's size.
    if (joystick) {
        const qx::Vector2 d = joystick->direction();
        if (d.x != 0 || d.y != 0) {
            // Tied to the view's size, so the stick feels the same at any zoom: at size 6 a full
            // push moves 0.1 units a frame, at size 60 a whole unit.
            const float k = cam->orthographicSize / 60.f;
            camTr->SetPosition(camTr->position() + qx::Vector3{d.x * k, d.y * k, 0});
        }
    }
    // World units per screen pixel. The orthographic size is half the view's height, hence the 2:
    // size 5 on 1000 pixels gives 0.01. The max guards against a height of zero.
    const float pixel = MyCameraScr::pixelSize > 0 ? MyCameraScr::pixelSize
                                                   : 2 * cam->orthographicSize / std::max(1, cam->pixelHeight());
    // Desktop: the wheel zooms and the right or middle button drags the view, in every mode.
    if (!qx::EventSystem::IsPointerOverUI()) {
        const float wheel = qx::Input::mouseScrollDelta();
        // Scaled by the current size, so a notch changes the view by the same share at any zoom: a
        // wheel step of 1 at size 10 asks for -1, which zooms in.
        if (wheel != 0 && view) view->addSize(-wheel * 0.1f * cam->orthographicSize);
        const qx::Vector2 mouse = qx::Input::mousePosition();
        const bool held = qx::Input::GetMouseButton(1) || qx::Input::GetMouseButton(2);
        // The frame in which a button goes down is skipped, so a drag starts with the movement
        // that follows the press.
        if (held && !qx::Input::GetMouseButtonDown(1) && !qx::Input::GetMouseButtonDown(2)) {
            const qx::Vector2 d = mouse - lastMouse;
            // The camera moves against the pointer, so the map seems to stick to it. At 0.01 units
            // a pixel, dragging 100 pixels right moves the camera 1 unit left.
            camTr->SetPosition(camTr->position() - qx::Vector3{d.x * pixel, d.y * pixel, 0});
        }
    }
    // Stored even while the pointer is over the UI or no button is held. Otherwise the next drag
    // would begin with a jump from an old position.
    lastMouse = qx::Input::mousePosition();
    ConstructionScr* cs = ConstructionScr::instance.get();
    if (ConstructionScr::mode != ConstructorMode::None || !cs || !cs->isWork) return;
    const int count = qx::Input::touchCount();
    if (count == 1) {
        const qx::Vector2 d = qx::Input::GetTouch(0).deltaPosition;
        camTr->SetPosition(camTr->position() - qx::Vector3{d.x * pixel, d.y * pixel, 0});
    } else if (count == 2) {
        const qx::Touch a = qx::Input::GetTouch(0), b = qx::Input::GetTouch(1);
        const float now = (a.position - b.position).magnitude();
        // When the second finger lands, the stored distance is stale from an earlier pinch.
        // Setting it to the current one makes the first difference zero, so the zoom doesn't jump.
        if (b.phase == qx::TouchPhase::Began) dist = now;
        const float diff = dist - now;
        // Fingers moving apart make diff negative and shrink the view. From 300 to 400 pixels
        // apart at 0.01 units a pixel gives -100 * 0.5 * 0.01 = -0.5.
        if (diff != 0 && view) view->addSize(diff * 0.5f * pixel);
        dist = now;
    }
}

// Shortcuts call the same methods as the buttons, so both obey the same conditions.
void ConstructionUIScr::Keys() {
    using qx::Input;
    using K = qx::KeyCode;
    // While a text field has the focus, letters and Backspace belong to it; without this, typing a
    // name would switch tools or delete the selection.
    if (qx::InputField::Focused()) return;
    const bool ctrl = Input::GetKey(K::LeftControl) || Input::GetKey(K::RightControl);
    const bool shift = Input::GetKey(K::LeftShift) || Input::GetKey(K::RightShift);
    if (ctrl) {
        if (Input::GetKeyDown(K::C)) clkCopy();
        if (Input::GetKeyDown(K::V)) clkPaste();
        if (Input::GetKeyDown(K::D)) ClkCopyPaste();
        if (Input::GetKeyDown(K::S)) clkSave();
        // With Ctrl held nothing below runs, so Ctrl+B doesn't also switch to the build tool, and
        // arrows leave the selection alone.
        return;
    }
    if (Input::GetKeyDown(K::B)) clkBuild();
    if (Input::GetKeyDown(K::E)) clkEdit();
    if (Input::GetKeyDown(K::M)) clkMove();
    if (Input::GetKeyDown(K::P)) clkParams();
    if (Input::GetKeyDown(K::F)) ClkFreeCam();
    if (Input::GetKeyDown(K::O)) ClkState();
    if (Input::GetKeyDown(K::G)) clkChangeSelectMode(0);
    if (Input::GetKeyDown(K::T)) startTest(true);
    if (Input::GetKeyDown(K::Delete) || Input::GetKeyDown(K::Backspace)) clkDelete();
    if (Input::GetKeyDown(K::Plus)) {
        if (MyCameraScr* view = MyCameraScr::instance.get()) view->addSize(-1);
    }
    if (Input::GetKeyDown(K::Minus)) {
        if (MyCameraScr* view = MyCameraScr::instance.get()) view->addSize(1);
    }
    ConInspectorScr* in = cis ? cis.get() : ConInspectorScr::instance.get();
    // The remaining keys act on the selected object through the inspector, so they need both.
    if (!in || !selCos) return;
    // Arrows move the selection by the snap step, with Shift they size it; R and Shift+R turn it.
    if (Input::GetKeyDown(K::LeftArrow)) shift ? in->clkWMinus() : in->clkXMinus();
    if (Input::GetKeyDown(K::RightArrow)) shift ? in->clkWPlus() : in->clkXPlus();
    if (Input::GetKeyDown(K::UpArrow)) shift ? in->clkHPlus() : in->clkYPlus();
    if (Input::GetKeyDown(K::DownArrow)) shift ? in->clkHMinus() : in->clkYMinus();
    if (Input::GetKeyDown(K::R)) shift ? in->clkCounterClockwise() : in->clkClockwise();
}

// ---- mode and selection

void ConstructionUIScr::ShowPart(qx::GameObject* go, bool shown) const {
    if (go) go->SetActive(shown);
}

// Sets the panels for the new mode, then stores it. ConstructionScr::mode still holds the old mode
// until then, and the Build test depends on that.
void ConstructionUIScr::setMode(ConstructorMode mode) {
    ConstructorObjScr* sel = selCos.get();
    const bool linking = ConstructionScr::addT != 0;
    if (mode == ConstructorMode::Catalog) {
        const std::string tag = sel && sel->parameters ? sel->parameters->kindTag() : std::string();
        const bool pauseLike = sel && sel->parameters && sel->parameters->kind() == ConParam::Kind::Setter &&
                               (tag == "TPau" || tag == "TPul" || tag == "TEvnt" || tag == "IFGrnd" || tag == "IF");
        // Catalog mode only ever switches gray on; for other selections it stays as it was. The
        // remaining modes set it outright, shown for Trigger while addT is non-zero and hidden
        // otherwise.
        if (linking && pauseLike) ShowPart(gray.get(), true);
    } else {
        ShowPart(gray.get(), mode == ConstructorMode::Trigger && linking);
    }
    ShowPart(multiselectInParameters.get(),
             (mode == ConstructorMode::Catalog || mode == ConstructorMode::Trigger) && linking);
    ShowPart(multiselectInDepend.get(), mode == ConstructorMode::AddChild || mode == ConstructorMode::RemoveChild);
    // Entering Build forgets the chosen object, while setting Build again keeps it. A caller that
    // wants something chosen has to set stuffId after this call, as clkStuff does.
    if (mode == ConstructorMode::Build && ConstructionScr::mode != ConstructorMode::Build) ConstructionScr::stuffId = -1;
    ConstructionScr::mode = mode;
    if (sel) {
        // Runs after the mode has been stored, so the outline check can see the new one.
        sel->checkContur();
        for (const auto& go : buttonsNotSelCdos)
            ShowPart(go.get(), mode != ConstructorMode::Move);
    } else {
        ClearIdLabel();
    }
    // Every mode change resets the button's colour, which is why ClkFreeCam paints it white after
    // calling setMode.
    if (freeCam) freeCam->color = GREY;
}

// Makes the given object the selection even when isShow is false; the flag governs the inspector
// and the edit section. The parameter panel depends on the object having parameters, not on
// isShow. Null clears the selection and hides all three.
void ConstructionUIScr::setInspector(bool isShow, ConstructorObjScr* selected) {
    // Written before the refreshes, so panels that read selCos get the new object.
    selCos = selected;
    if (cis) cis->refresh();
    const bool shown = isShow && selected;
    ShowPart(inspector.get(), shown);
    SetEditSectionState(shown);
    ShowPart(paramGO.get(), selected && selected->parameters);
    if (DownParamsScr* params = DownParamsScr::instance.get(); params && selected && selected->parameters)
        params->Refresh();
    if (shown)
        if (ConEditScr* panel = ConEditScr::instance.get()) panel->refresh();
}

void ConstructionUIScr::UpdateCosID() {
    if (!blockID) return;
    blockID->text = selCos ? std::string("ID: ").append(std::to_string(selCos->id)) : std::string();
}

void ConstructionUIScr::ClearIdLabel() {
    if (blockID) blockID->text.clear();
}

// Clears the saved group, the chosen stuffId and the button colours together, so nothing stays
// armed for placing. The mode is left alone.
void ConstructionUIScr::UnselectAllStuff() {
    DropSavedGroup();
    ConstructionScr::stuffId = -1;
    ColourStuffButtons(-1);
}

// A saved group and a catalogue object are alternative things to place, so choosing one drops the
// other. With no library panel alive, its static id is cleared directly.
void ConstructionUIScr::DropSavedGroup() {
    if (AddMyItemScr* library = AddMyItemScr::instance.get())
        library->Clear();
    else
        AddMyItemScr::myId.clear();
}

// Works as a toggle: tapping the chosen button again clears the choice but stays in the current
// mode.
void ConstructionUIScr::clkStuff(int id) {
    DropSavedGroup();
    if (ConstructionScr::stuffId == id) {
        UnselectAllStuff();
        return;
    }
    // Choosing what to place means placing it next: the build tool comes with the choice.
    if (ConstructionScr::mode != ConstructorMode::Build) setMode(ConstructorMode::Build);
    // Must come after setMode, which resets stuffId to -1 on entering Build.
    ConstructionScr::stuffId = id;
    ColourStuffButtons(id);
}

// Switches only the first two children of the edit menu; any further ones keep their state. A menu
// with fewer children is fine.
void ConstructionUIScr::SetEditSectionState(bool shown) {
    if (!editMenu) return;
    for (int i = 0; i < 2 && i < editMenu->transform()->childCount(); ++i)
        editMenu->transform()->GetChild(i)->gameObject()->SetActive(shown);
}

bool ConstructionUIScr::SelCosTypeIs(int n) const {
    return selCos && selCos->type == n;
}

// ---- commands

void ConstructionUIScr::clkBuild() {
    qx::Log::Debug(std::string("mode ").append(std::to_string(static_cast<int>(ConstructionScr::mode))));
    if (ConstructionScr::mode != ConstructorMode::Build) {
        // setMode is about to reset stuffId, so the highlight goes with it.
        ColourStuffButtons(-1);
        setMode(ConstructorMode::Build);
    } else {
        setMode(ConstructorMode::None);
    }
}

// Toggles between Edit and None. Unlike clkBuild, it also drops the saved group, since nothing is
// to be placed in this mode.
void ConstructionUIScr::clkEdit() {
    if (ConstructionScr::mode != ConstructorMode::Edit) {
        ColourStuffButtons(-1);
        DropSavedGroup();
        setMode(ConstructorMode::Edit);
    } else {
        setMode(ConstructorMode::None);
    }
}

void ConstructionUIScr::clkParams() {
    ColourStuffButtons(-1);
    setMode(ConstructorMode::Parameter);
}

void ConstructionUIScr::clkMove() {
    // A single selection whose move type is -1 gets type 0 before the Move tool starts. The panel
    // makes the change when it exists; otherwise the object is set directly.
    if (ConstructorObjScr* sel = selCos.get(); sel && ConstructionScr::selectMode == 0 && sel->getMoveType() == -1) {
        if (ConEditScr* panel = ConEditScr::instance.get())
            panel->SetMoveType(0);
        else
            sel->setMoveType(0);
    }
    setMode(ConstructorMode::Move);
}

// Toggles between None and the mode it was called in. That mode is kept in prevMode, so it has to
// be stored before setMode overwrites it. Coming back to Build goes through setMode like any
// entry, so the chosen stuffId is lost.
void ConstructionUIScr::ClkFreeCam() {
    if (ConstructionScr::mode == ConstructorMode::None) {
        ShowPart(downPanel.get(), true);
        setMode(prevMode);
        if (freeCam) freeCam->color = GREY;
    } else {
        ShowPart(downPanel.get(), false);
        prevMode = ConstructionScr::mode;
        setMode(ConstructorMode::None);
        if (freeCam) freeCam->color = qx::Color::white();
    }
}

void ConstructionUIScr::ClkState() {
    ConstructorObjScr* sel = selCos.get();
    if (!sel) return;
    // Any state other than 1 becomes 1, and 1 becomes 0; a state of 2 therefore goes to 1 first.
    sel->SetState(sel->state != 1 ? 1 : 0);
    if (ConEditScr* panel = ConEditScr::instance.get()) panel->refresh();
}

void ConstructionUIScr::clkChangeSelectMode(int changeFor) {
    // The three modes are read only after this call, so the buttons show the result of the change.
    if (ConstructionScr* cs = ConstructionScr::instance.get()) cs->ChangeSelectMode(changeFor);
    for (const auto& go : disableOnMultiselect)
        ShowPart(go.get(), ConstructionScr::selectMode == 0);
    // The order has to match multiButtons: selection, parameters, dependencies. The loop stops at
    // the shorter of the two, so a shorter button list is accepted.
    const int on[] = {ConstructionScr::selectMode, ConstructionScr::paramSelectMode, ConstructionScr::dependSelectMode};
    for (size_t i = 0; i < multiButtons.size() && i < std::size(on); ++i)
        if (auto* g = multiButtons[i] ? multiButtons[i]->GetComponent<qx::Graphic>() : nullptr)
            g->color = on[i] == 1 ? MyConst::CON_SELECT_COLOR : MyConst::MAIN_UI_COLOR;
}

// A selected marker takes precedence: it is removed and the object stays. A marker with id 0 can't
// be removed this way, and the object isn't deleted in its place either.
void ConstructionUIScr::clkDelete() {
    ConstructorObjScr* sel = selCos.get();
    if (!sel) return;
    if (ConDopObjScr* marker = selCdos.get()) {
        if (marker->id != 0) {
            if (ConEditScr* panel = ConEditScr::instance.get())
                panel->deleteCdos();
            else
                sel->cdosRemoved(marker->id);
        }
        return;
    }
    sel->Delete();
    ConstructionScr::addT = 0;
    // None and Build are kept as they are. From Edit the first call enters Build and the second
    // enters Edit again; calling clkEdit alone there would toggle to None.
    if (ConstructionScr::mode != ConstructorMode::None && ConstructionScr::mode != ConstructorMode::Build) {
        // What the build and edit buttons do, one after the other: the editor ends in Edit.
        clkBuild();
        clkEdit();
        SetEditSectionState(false);
        ShowPart(paramGO.get(), false);
    }
    if (ConstructionScr::selectMode == 0) {
        selCos = nullptr;
        selCdos = nullptr;
        ShowPart(inspector.get(), false);
    }
    ClearIdLabel();
}

void ConstructionUIScr::Unselect() {
    if (ConstructorObjScr* sel = selCos.get()) sel->setSelected(false);
}

// Makes an awake copy under the map's root, with its children, and returns it unselected. Null
// means there was no original, no editor, or no ConstructorObjScr on the copy.
ConstructorObjScr* ConstructionUIScr::Duplicate(const qx::GameObject* original, qx::Vector3 position) {
    ConstructionScr* cs = ConstructionScr::instance.get();
    if (!original || !cs) return nullptr;
    // A copy of an inactive original wakes when it is switched on: then it and everything in it take
    // fresh ids; a copy of an active one takes them at once.
    qx::GameObject* go = qx::Engine::Current()->Instantiate(original, cs->worldTr.get());
    if (!go) return nullptr;
    go->transform()->SetPosition(position);
    // Needed for originals that are switched off, such as the hidden one from clkCopy. It comes
    // before the naming below because waking gives out the fresh ids.
    go->SetActive(true);
    auto* cos = go->GetComponent<ConstructorObjScr>();
    if (!cos) return nullptr;
    std::vector<ConstructorObjScr*> made = cos->GetAllChildren();
    made.push_back(cos);
    for (ConstructorObjScr* c : made) {
        // Object names repeat the ids, so they are rewritten for the copy and its children. The
        // selection flag and outline are cleared too, as the original may have been selected while
        // it was copied.
        c->gameObject()->name = std::to_string(c->id);
        c->isSelect = false;
        c->ShowCountur(false);
    }
    return cos;
}

// For a single copy: selects it, then redraws its movement and parameter lines for the new place.
ConstructorObjScr* ConstructionUIScr::PlaceCopy(const qx::GameObject* original, qx::Vector3 position) {
    ConstructorObjScr* cos = Duplicate(original, position);
    ConstructionScr* cs = ConstructionScr::instance.get();
    if (!cos || !cs) return cos;
    cs->Select(cos);
    cos->refreshMoveLine();
    cos->CheckParamLines();
    return cos;
}

// Makes the copies the new contents of the multi-selection, moved by one common shift so that
// their layout stays. Without a group it returns at once, and the copies stay where Duplicate put
// them.
void ConstructionUIScr::Regroup(const std::vector<ConstructorObjScr*>& made, qx::Vector3 shift) {
    SuperParentScr* group = SuperParentScr::instance.get();
    if (!group) return;
    // The group is switched off before its list and the members' positions change, and switched on
    // again once all copies are in place.
    group->SetActive(false, true, false);
    for (ConstructorObjScr* c : made) {
        c->addPos(shift);
        group->cosList.emplace_back(c);
        c->ShowCountur(true);
        c->refreshMoveLine();
        c->CheckParamLines();
    }
    group->SetActive(true, true, true);
}

// Fills one of two clipboards: copyList for a group, copy for a single object. isCopy is raised
// for the duration and lowered on both ways out. A selCos is needed even for a group.
void ConstructionUIScr::clkCopy() {
    ConstructorObjScr* sel = selCos.get();
    if (!sel) return;
    isCopy = true;
    if (SuperParentScr* group = SuperParentScr::instance.get(); group && ConstructionScr::selectMode == 1) {
        // Only a pointer to the group's live list is kept and nothing is duplicated yet, so a
        // paste takes the members the group has at that moment.
        copyList = &group->cosList;
        qx::Log::Debug("i've found objs in super parent and its copy");
        isCopy = false;
        return;
    }
    // The previous hidden duplicate is destroyed first, so no more than one exists.
    if (copy) qx::Engine::Current()->DestroyImmediate(copy.get());
    // The hidden duplicate lives at the scene root, switched off, outside the map.
    qx::GameObject* dup = qx::Engine::Current()->Instantiate(sel->gameObject(), nullptr);
    if (dup) {
        // Being inactive, it stays out of sight, and each copy made from it wakes in Duplicate and
        // takes its own ids.
        dup->SetActive(false);
        // It has no parent, so the position is taken over explicitly from the original.
        dup->transform()->SetPosition(sel->GetPosition());
    }
    copy = dup;
    isCopy = false;
}

// Pastes at the view's centre, on the inspector's snap step or on 1 without an inspector. The
// group list is used in multi-selection if it has entries; otherwise the single copy is.
void ConstructionUIScr::clkPaste() {
    const float step = cis ? cis->halfMode : 1.f;
    qx::Vector3 c;
    if (qx::Camera* cam = qx::Camera::main()) c = cam->transform()->position();
    if (ConstructionScr::selectMode == 1 && copyList && !copyList->empty()) {
        qx::Log::Debug("there is super parent and now is paste");
        std::vector<ConstructorObjScr*> made;
        // Walks a snapshot of the list, as copyList points into the live group. References whose
        // object is gone are skipped.
        for (const auto& original : std::vector<qx::Ref<ConstructorObjScr>>(*copyList))
            if (original)
                if (ConstructorObjScr* d = Duplicate(original->gameObject(), original->GetPosition())) made.push_back(d);
        if (made.empty()) return;
        float mx = 0, my = 0;
        for (ConstructorObjScr* d : made) {
            mx += d->GetPosition().x;
            my += d->GetPosition().y;
        }
        mx /= static_cast<float>(made.size());
        my /= static_cast<float>(made.size());
        // The copies' middle goes to the view's centre; their offsets to the grid stay.
        const float dx = Snap(c.x, step) - mx, dy = Snap(c.y, step) - my;
        // The shift is snapped as well, because the middle of several objects may lie off the
        // grid. With step 0.5, centre 7.3 and middle 2.25: 7.0 - 2.25 = 4.75, snapped to 4.5, so a
        // copy from x = 2 lands on 6.5.
        Regroup(made, {Snap(dx, step), Snap(dy, step), 0});
        return;
    }
    if (!copy) return;
    Unselect();
    qx::Log::Debug("i somehow went here");
    PlaceCopy(copy.get(), {Snap(c.x, step), Snap(c.y, step), 0});
}

// Duplicates the selection on the spot without touching what clkCopy stored, so a later paste
// still gives the earlier copy.
void ConstructionUIScr::ClkCopyPaste() {
    ConstructorObjScr* sel = selCos.get();
    SuperParentScr* group = SuperParentScr::instance.get();
    if (ConstructionScr::selectMode == 1 && group) {
        Unselect();
        std::vector<ConstructorObjScr*> made;
        for (ConstructorObjScr* m : group->Members())
            if (ConstructorObjScr* d = Duplicate(m->gameObject(), m->GetPosition())) made.push_back(d);
        // A zero shift leaves the copies exactly over their originals; the copies become the
        // group, so the next move takes them and not the originals.
        Regroup(made, {0, 0, 0});
        return;
    }
    if (!sel) return;
    Unselect();
    PlaceCopy(sel->gameObject(), sel->GetPosition());
}

// Saves the map and reports the result in a note. A missing loader counts as a failed save, and
// MyFloorCon is told only of a success.
void ConstructionUIScr::clkSave() {
    SaveLoadMap* loader = SaveLoadMap::instance.get();
    // Has to be set before Save, so that the entries can go into the file being written.
    if (loader) loader->extraEntries = CarriedEntries();
    const bool saved = loader && loader->Save();
    if (saved) MyFloorCon::Saved();
    if (qx::Text* label = saveNote ? saveNote->GetComponentInChildren<qx::Text>(true) : nullptr) {
        label->text = saved ? std::string("Saved \"").append(ConstructionScr::loadMap).append("\"")
                            : std::string("Not saved");
        label->color = saved ? qx::Color{0.55f, 1, 0.6f, 1} : qx::Color{1, 0.55f, 0.5f, 1};
        saveNote->SetActive(true);
        // Cancels the pending hide, so a new note gets its full time. Saving at 0 s and again at 2
        // s hides the note at 4.5 s, not at 2.5 s.
        CancelInvoke("HideSaveNote");
        Invoke("HideSaveNote", 2.5f);
    }
}

// Built afresh on each save, so it reflects the current curves and pictures. A manager that
// doesn't exist adds nothing.
MapFormat::MapEntries ConstructionUIScr::CarriedEntries() {
    // The map's own curves and pictures travel inside its file.
    MapFormat::MapEntries entries;
    // The prefix and suffix mark an entry as a curve, with its name between them; the pictures'
    // entry names come ready from ToFiles.
    if (const CurveManager* library = CurveManager::instance.get())
        for (const auto& [name, curve] : library->mapCurves)
            entries.emplace_back(std::string(MapFormat::CURVE_PREFIX) + name + std::string(MapFormat::CURVE_SUFFIX), curve.data);
    if (const CustomSpriteManager* table = CustomSpriteManager::instance.get())
        for (auto& [entry, png] : table->ToFiles())
            entries.emplace_back(entry, png);
    return entries;
}

void ConstructionUIScr::HideSaveNote() {
    if (saveNote) saveNote->SetActive(false);
}

// Forgets the loaded map's info before leaving for scene 0, and doesn't save.
void ConstructionUIScr::clkExit() {
    SaveLoadMap::ClearLoadMapInfo();
    qx::Engine::Current()->LoadScene(0);
}

// The order matters: clkExit clears the loaded map's info, so the save has to run first. The exit
// follows whatever the save's result was.
void ConstructionUIScr::clkSaveAndExit() {
    clkSave();
    clkExit();
}

void ConstructionUIScr::clkPause() {
    ShowPart(pauseGO.get(), true);
}

// Loads the test scene, saving first if asked to; the T key asks for it. Without the save, changes
// since the last one aren't in the map file.
void ConstructionUIScr::startTest(bool save) {
    if (save) clkSave();
    qx::Engine::Current()->LoadScene(std::string_view("TestMap"));
}
