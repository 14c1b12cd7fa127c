#pragma once
#include "mapdata/MapFormat.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

// One entry of a curve list.
class CurveButton : public qx::Component {
public:
    std::string CurveName;

    void Awake() override;
    CurveButton* Assign(std::string name);
};

struct Curve {
    qx::Ref<CurveButton> button;
    std::string data; // signature and text
};

// The library of named curves: the ones kept on the device as ".curve" files and the ones of the
// edited map, each a list of entries. Entry 0 of each list is a visible "none" row, so a chosen
// position 0 chooses no curve and every other position is its curve's entry.
class CurveManager : public qx::Component {
public:
    static inline qx::Ref<CurveManager> instance;
    static inline const std::string CURVE_SIGNATURE = std::string(MapFormat::CURVE_SIGNATURE);
    // Larger files are no curves a field could show.
    static constexpr size_t MAX_CURVE_BYTES = 1 << 20;
    // A field shows at most this many points: each added point is compared with every other.
    static constexpr size_t MAX_CURVE_POINTS = MapFormat::MAX_CURVE_POINTS;

    std::string curveButtonSample;
    qx::Ref<qx::Transform> deviceCurveButtonsRoot, mapCurveButtonsRoot;
    qx::Ref<qx::GameObject> window; // the library window
    std::map<std::string, Curve> deviceCurves, mapCurves;
    int selectedIndex = -1;
    bool isDeviceCurveSelected = true;
    bool isCurveSelecting = false;
    qx::Ref<qx::GameObject> curveRequirer;
    int extrasListener = -1; // takes the curves a map opened in the editor carries

    void Awake() override;
    void OnDestroy() override;

    static std::filesystem::path CurveFolder();
    static std::filesystem::path CurveFile(std::string_view name);

    void ParseCurve();
    void AddToMap(const std::string& name, std::string data);
    void RemoveFromMap(const std::string& name);
    void RemoveFromDevice(const std::string& name);
    void TransferDeviceToMapCurve(const std::string& name);
    void TransferMapToDeviceCurve(const std::string& name);
    void RequireCurve(qx::GameObject* requirer);
    void SelectCurve();
    // The window's own buttons: open or shut it (shown with the point field), the chosen curve
    // into the other list, and the chosen curve out of its list.
    void ClkLibrary();
    void ClkClose();
    void ClkToMap();
    void ClkToDevice();
    void ClkDelete();
    // The chosen entry in green, the others in the interface colour.
    void ShowChoice();
    // Whether a typed name may name a curve; a refused one is logged.
    static bool AcceptsName(const std::string& name);
    // The device list gets the content under the name, written as its file; false when the name is
    // refused or the file cannot be written.
    bool StoreOnDevice(const std::string& name, std::string data);
    void StoreInMap(const std::string& name, std::string data) { AddToMap(name, std::move(data)); }
    // The name of the chosen entry, empty for none.
    std::string SelectedName() const;

private:
    void Put(std::map<std::string, Curve>& list, qx::Transform* root, const std::string& name,
             std::string data);
    void Drop(std::map<std::string, Curve>& list, const std::string& name);
    void ReadDevice();
    void Layout(qx::Transform* root);
};
