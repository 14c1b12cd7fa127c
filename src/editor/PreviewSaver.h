#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

#include <string>

// The floor preview: a 40 x 20 picture of the level around its first checkpoint, one cell per world
// unit, each the type code of the placed object there or "✉". Kept in the preferences under the
// floor's id; the floor window shows it and the upload sends it.
class PreviewSaver : public qx::Component {
public:
    static inline qx::Ref<PreviewSaver> instance;
    static constexpr int COLUMNS = 40;
    static constexpr int ROWS = 20;

    qx::Vector3 pos; // the scan centre; it stays between saves
    qx::Vector2 SCAN_ZONE{COLUMNS, ROWS};
    std::string str;

    void Awake() override;
    void OnDestroy() override;

    // Builds the preview of the map in the editor and stores it under the edited floor's id.
    void Save();
    // The picture around pos, bottom row first, each row left to right, every cell followed by ";".
    std::string Scan();

    static bool NoScan(int type);
    static std::string GetPreview(int floorId);
    static void SetPreview(int floorId, const std::string& preview);
    // "myFloorNewPreview" and the id; 0 and below are the offline own floor, "-1".
    static std::string Key(int floorId);
};
