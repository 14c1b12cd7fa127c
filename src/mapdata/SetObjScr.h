#pragma once
#include "mapdata/MapLoadContext.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Transform.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qx {
class SpriteRenderer;
}
class MoveGO;
class RotationGO;
class ShiftTileScr;

// The record component of every object the play load builds from a map: it applies the record's
// groups (place, size, parent, path, rotation, colour, layer, expressions, parameters), keeps what the
// rest of the level asks of a map object, and records and restores the starting state for the
// setter blocks.
class SetObjScr : public qx::Component {
public:
    using Groups = std::map<std::string, std::vector<std::string>>;
    using Items = std::span<const std::string_view>;
    // One record's groups as views into the map text, by tag in MapFormat::allObjSymb's order (I, M, C,
    // R, ×, ¶); a group the record lacks is absent.
    struct Record {
        std::array<std::optional<Items>, 6> groups;
        SetObjScr* parentRecord = nullptr; // what the record's parent id names, found by the loader
        // x and y as the loader already read them to build the object, unchecked: read once per record.
        std::optional<std::array<float, 2>> position;
    };

    // The recorded starting transform and motion.
    struct OldInfo {
        qx::Ref<qx::Transform> tr; // none until recorded
        bool recorded = false;
        qx::Vector3 oldPos;
        qx::Vector3 oldAngle;
        qx::Vector3 oldScale{1, 1, 1};
        bool oldState = true;
        qx::Ref<qx::Transform> parrent;
        int moveType = -1;
        float moveSpeed = 0;
        float rotationSpeed = 0;
        qx::Vector2 oldSize{1, 1}; // the size last given to setSize
    };

    // Maps come from other players: a path group may not ask for millions of points.
    static constexpr int MAX_PATH_POINTS = 100000;
    // Layers shift sorting orders: far beyond this they would overflow.
    static constexpr int MAX_LAYER = 32767;

    struct Snapshot;
    // The handles first and together (the private ones too): a level's teardown frees one of these
    // per record, and the destructor then reads two lines of it.
    qx::Ref<MoveGO> bms;
    qx::Ref<qx::Transform> child_Gameobject; // where record children of this object go (template)

private:
    // The parent record is held through its object's handle, whose life token the loader's world list
    // has made already: a handle to the record itself would make one more token per parent.
    qx::Ref<qx::GameObject> realParentObject;
    std::shared_ptr<const MapLoadContext> load;
    std::vector<qx::Ref<qx::GameObject>> cellCopies;
    std::unique_ptr<Snapshot> snapshot;

public:
    int type = 0;
    bool isCell = false;
    bool affectColorToChildren = true;
    qx::Color objectColor = qx::Color::white();
    int objectLayer = 0;
    // A recorded sprite colour and sorting layer.
    struct OldColor {
        qx::Ref<qx::SpriteRenderer> sr;
        int oldOrderId = 0; // sorting layer id
        std::string layerName;
        qx::Color oldColor;
    };

    // What the setters recorded of the start: made on the first snapshot, since most records are
    // never a setter's target and a large level would carry it unused on each of them.
    struct Snapshot {
        OldInfo oldInfo;
        std::vector<OldColor> oldColors;
        std::vector<std::string> oldParams;
        bool paramsRecorded = false;
    };
    // File line of the record, for log lines (0 outside a load).
    int recordLine = 0;

    // The record id read as an integer (the object's name is the id text).
    int BlockID() const { return blockId; }
    SetObjScr* RealParent() const { return LiveOn(realParentObject.get(), realParent); }
    // sos while it is still a live component of go, else null; sos itself is read only then.
    static SetObjScr* LiveOn(const qx::GameObject* go, SetObjScr* sos);
    // What rotation, expressions and parameters act on: the object, or the last copy of a cell fill
    // (null once that copy is gone).
    qx::GameObject* Obj() const { return objIsCopy ? cellCopies.back().get() : gameObject(); }

    void Awake() override;

    // Applies one record's groups in the order I, M, R, C, ×, ¶, within the load that builds it.
    void SetInfo(const Record& record, std::shared_ptr<const MapLoadContext> context);
    void SetColor(qx::Color c);
    void SetLayer(int layer);
    void setSize(float w, float h);
    // Puts a record child under this object (or only its pusher, for a push block under a tile that
    // adopts pushers).
    void setChild(SetObjScr* child);
    // The shift tile of this object or its parent, else a new one wrapped around the object.
    ShiftTileScr* AddShiftTile();

    void SetMoveInfo(Items items);
    void SetRotationInfo(Items items);
    void SetColorInfo(Items items);

    // ---- snapshots for the setters
    void SaveOldTr();
    void RefreshTr();
    void RefreshPos();
    void RefreshSize();
    void RefreshEnable();
    void Resume();
    void RefreshMoveType();
    void SaveOldColor();
    void RefreshColor();
    void SaveOldParams();
    void RefreshParams();

    // The constant rotator of the record (on obj, else on the object), or null.
    RotationGO* Rotator() const;
    const Snapshot* Recorded() const { return snapshot.get(); } // null until a snapshot is taken
    // The copies a cell fill made (the object itself is the first cell).
    const std::vector<qx::Ref<qx::GameObject>>& CellCopies() const { return cellCopies; }

private:
    void SetMainInfo(Items items, SetObjScr* parentRecord, const std::optional<std::array<float, 2>>& position);
    void SetExpressionsInfo(Items items);
    void SetParametersInfo(Items items);
    // False, and the present cells kept, when the copies would pass the map's object limit.
    bool FillCells(float w, float h);
    void ClearCells();
    std::string Where() const;
    Snapshot& Snap();
    const OldInfo* RecordedStart() const; // null until the transform is snapshotted
    qx::GameObject& Target() const;       // Obj(), which must be there

    SetObjScr* realParent = nullptr; // read through RealParent() only
    int blockId = 0;
    int cellsCharged = 0; // copies counted against the load's budget
    bool objIsCopy = false; // Obj() is the last cell copy
    qx::Vector3 cellShift; // the move of the last cell fill, undone by the next one
    qx::Vector2 lastSize{1, 1};
};
