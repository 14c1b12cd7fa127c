#pragma once
#include <optional>
#include <string>
#include <vector>

#include "foundation/IRefresh.h"
#include "logic/ISetter.h"
#include "logic/ParameterSlots.h"
#include "mapdata/IParameters.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class MoveGO;
class SetObjScr;

// Edits the paths of its targets when fired: the editing kind puts one point at an index (appending,
// padding with the last point, inserting or overwriting), the removing kind deletes a list of
// indices. A target without a path mover gets one. A respawn gives every target back the path it
// had when the level started.
class SetterPoint : public qx::Component, public ParameterHolder, public ISetter, public IRefresh {
public:
    bool additive = true; // the template's choice: editing kind, else removing kind
    int pointId = 0;
    qx::Vector2 newPos;
    bool insert = false;
    std::vector<int> pointIds;
    std::vector<std::string> param;
    std::vector<qx::Ref<SetObjScr>> goList;
    // expression slots: 0 index, 1 x, 2 y, 3 insert

    void Awake() override;
    void DoIt() override;

    std::vector<std::string> GetParameters() override;
    void SetParameters(std::vector<std::string> par, int objType) override;
    void ReplaceConstantsWithExpressions() override { Evaluate(); }
    void Init() override;

    void Check() override;
    void Refresh() override;

    // The edits on one mover, also what a fire applies to each target.
    static void PutPoint(MoveGO& mover, int index, qx::Vector3 p, bool insertBefore,
                         const qx::Component& self, bool& capReported);
    static void RemovePoints(MoveGO& mover, const std::vector<int>& indices);

private:
    // A target's path as the level started it.
    struct StartPath {
        qx::Ref<SetObjScr> record;
        bool hadMover = false;
        std::optional<std::vector<qx::Vector3>> points;
    };
    std::vector<StartPath> startPaths;
    bool capReported = false;
    bool rangeReported = false;

    // False when an expression fails: the fire changes nothing then.
    bool Evaluate();
    void Remember(SetObjScr& record);
};
