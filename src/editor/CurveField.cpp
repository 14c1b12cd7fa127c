/*
 * Edits a curve as a set of clickable markers and hands it to CurveManager as text. A click on the
 * area becomes a point in fractions of the area's width, Add creates its marker, and a click on a
 * marker goes through CurveField::Select, which decides whether it turns green. selectedPoint and
 * lastSelected hold marker ids, with -1 for none. Save checks the name, writes to the device or
 * the map, and closes the field on success.
 */
#include "editor/CurveField.h"

#include "editor/CurveManager.h"
#include "foundation/MyConst.h"
#include "foundation/MyFunc.h"
#include "platform/Engine.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

#include <cmath>

QX_COMPONENT(CurvePoint) {
    r.method("Select", &CurvePoint::Select).method("Deselect", &CurvePoint::Deselect);
}

QX_COMPONENT(CurveField) {
    r.field("curvePointSample", &CurveField::curvePointSample)
        .field("curvePointsRoot", &CurveField::curvePointsRoot)
        .field("curveName", &CurveField::curveName)
        .field("status", &CurveField::status)
        .method("Remove", &CurveField::Remove)
        .method("ClearPoints", &CurveField::ClearPoints)
        .method("Save", &CurveField::Save)
        .method("Activate", &CurveField::Activate)
        .method("Deactivate", &CurveField::Deactivate);
}

namespace {
constexpr qx::Color GREEN{0, 1, 0, 1};
}

// Looks up what is still unset, so SetPos, Select and Deselect work whether or not Awake has run
// on a marker just created by Add.
void CurvePoint::Bind() {
    if (!rt) rt = qx::RectTransform::Of(gameObject());
    if (!img) img = GetComponent<qx::Graphic>();
}

void CurvePoint::Awake() {
    Bind();
    if (auto* button = GetComponent<qx::Button>())
        button->onClick.AddListener([this] {
            // The field is found at click time. It answers false for a second click on the
            // selected marker, which then loses its colour; without a field the marker is
            // deselected too.
            CurveField* field = CurveField::instance.get();
            if (field && field->Select(id))
                Select();
            else
                Deselect();
        });
}

void CurvePoint::Assign(float x, float y, int pointId) {
    point = {x, y};
    id = pointId;
}

void CurvePoint::SetPos(float x, float y, bool relative) {
    Bind();
    if (!rt) return;
    rt->anchoredPosition = relative ? rt->anchoredPosition + qx::Vector2{x, y} : qx::Vector2{x, y};
}

void CurvePoint::Select() {
    Bind();
    if (img) img->color = GREEN;
}

void CurvePoint::Deselect() {
    Bind();
    if (img) img->color = MyConst::MAIN_UI_COLOR;
}

void CurveField::Awake() {
    instance = this;
    selectedPoint = lastSelected = -1;
    // Measured once here. Add uses this width to place markers, so a later change of the area's
    // size is not followed.
    if (curvePointsRoot)
        if (auto* area = qx::RectTransform::Of(curvePointsRoot->gameObject()))
            curvePointsRootWidth = area->size().x;
}

void CurveField::OnDestroy() {
    // An older field destroyed after a newer one took over must not clear the newer one's
    // instance.
    if (instance.get() == this) {
        instance = nullptr;
        selectedPoint = lastSelected = -1;
    }
}

void CurveField::DestroyMarker(const qx::Ref<CurvePoint>& marker) {
    if (CurvePoint* p = marker.get()) qx::Engine::Current()->Destroy(p->gameObject());
}

// A point at exactly the same coordinates is replaced, not doubled. The exact float comparison
// works for clicks because OnPointerClick rounds both values to a thousandth.
void CurveField::Add(float x, float y, bool select) {
    for (auto it = points.begin(); it != points.end();) {
        const CurvePoint* p = it->second.get();
        if (p && p->point.x == x && p->point.y == y) {
            if (selectedPoint == it->first) selectedPoint = -1;
            DestroyMarker(it->second);
            it = points.erase(it);
        } else {
            ++it;
        }
    }
    qx::Transform* root = curvePointsRoot ? curvePointsRoot.get() : transform();
    qx::GameObject* go = curvePointSample.empty()
                             ? qx::Engine::Current()->CreateGameObject("point", root)
                             : qx::Engine::Current()->Instantiate(curvePointSample, root);
    CurvePoint* marker = go->GetComponent<CurvePoint>();
    if (!marker) marker = go->AddComponent<CurvePoint>();
    marker->Assign(x, y, pointCounter);
    // Both axes use the width, which keeps the curve's proportions. With a width of 400, the point
    // (0.5, 0.25) lands at (200, 100).
    marker->SetPos(x * curvePointsRootWidth, y * curvePointsRootWidth, false);
    points[pointCounter] = marker;
    if (select) {
        // One green marker: the one chosen before goes back to the interface colour.
        if (auto it = points.find(selectedPoint); it != points.end() && it->second) it->second->Deselect();
        lastSelected = selectedPoint;
        marker->Select();
        selectedPoint = pointCounter;
    }
    // The counter is not reset by ClearPoints, so an id is not handed out again to a later marker.
    ++pointCounter;
}

// Returns true when the marker with this id becomes the selected one, and false when it was
// selected already and is now released. The former marker is recoloured here; the new one is
// coloured by the caller.
bool CurveField::Select(int id) {
    if (id == selectedPoint) {
        selectedPoint = lastSelected = -1;
        return false;
    }
    if (auto it = points.find(selectedPoint); it != points.end() && it->second) it->second->Deselect();
    lastSelected = selectedPoint;
    selectedPoint = id;
    return true;
}

// Does nothing without a selection, since -1 is not the id of a marker.
void CurveField::Remove() {
    auto it = points.find(selectedPoint);
    if (it == points.end()) return;
    DestroyMarker(it->second);
    points.erase(it);
    selectedPoint = lastSelected = -1;
}

void CurveField::ClearPoints() {
    for (const auto& [id, marker] : points)
        DestroyMarker(marker);
    points.clear();
    selectedPoint = lastSelected = -1;
}

// Joins the coordinates with semicolons, x before y: two points give x1;y1;x2;y2. No points give
// an empty text.
std::string CurveField::GetData() const {
    std::string text;
    for (const auto& [id, marker] : points) {
        if (!marker) continue;
        if (!text.empty()) text += ';';
        text.append(MyFunc::ToString(marker->point.x)).append(";").append(MyFunc::ToString(marker->point.y));
    }
    return text;
}

void CurveField::Save() {
    CurveManager* library = CurveManager::instance.get();
    if (!library || !curveName) return;
    const std::string name = curveName->text;
    const std::string content = CurveManager::CURVE_SIGNATURE + GetData();
    // A refused save leaves the field open to fix the name; the map's list takes the same names.
    auto refuse = [this](const char* why) {
        if (status) status->text = why;
    };
    if (!CurveManager::AcceptsName(name)) {
        refuse("Name: letters, digits, blanks, _ - .");
        return;
    }
    // Only the device branch reports failure here; after StoreInMap the field closes without a
    // further test.
    if (library->isDeviceCurveSelected) {
        if (!library->StoreOnDevice(name, content)) {
            refuse("Not saved: the file cannot be written");
            return;
        }
    } else {
        library->StoreInMap(name, content);
    }
    if (status) status->text.clear();
    Deactivate();
}

// Returns whether the store succeeded and, unlike Save, neither sets the status nor closes the
// field.
bool CurveField::SaveToDevice() {
    CurveManager* library = CurveManager::instance.get();
    return library && curveName &&
           library->StoreOnDevice(curveName->text, CurveManager::CURVE_SIGNATURE + GetData());
}

void CurveField::Activate() {
    gameObject()->SetActive(true);
}

// Closing the field brings the library's window back, after a successful Save as well.
void CurveField::Deactivate() {
    gameObject()->SetActive(false);
    if (CurveManager* library = CurveManager::instance.get())
        if (library->window) library->window->SetActive(true);
}

// Fractions of the area's width from its lower left corner, to a thousandth.
void CurveField::OnPointerClick(qx::PointerEventData& e) {
    const qx::RectTransform* area =
        curvePointsRoot ? qx::RectTransform::Of(curvePointsRoot->gameObject()) : nullptr;
    if (!area) return;
    const qx::Rect r = area->ScreenRect();
    // The width test guards the division below.
    if (r.width <= 0 || !r.Contains(e.position)) return;
    // In an area 300 wide, a click 100 from the left edge gives 0.333. Height is divided by the
    // width too, so y can exceed 1 in an area taller than it is wide.
    auto fraction = [&](float along) { return std::round(along / r.width * 1000.f) / 1000.f; };
    Add(fraction(e.position.x - r.x), fraction(e.position.y - r.y), true);
}
