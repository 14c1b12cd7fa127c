#pragma once
#include "editor/ConParam.h"
#include "editor/ICatalogParam.h"
#include "platform/Ref.h"

#include <string>
#include <vector>

class MyLineScr;
namespace qx {
class Transform;
}

// The parameter model of a trigger: its own values (for the hero, for bodies), the blocks it fires
// when something comes in and those it fires when it leaves. Its stored list is the values, the
// on-enter record ids, "§", the on-exit ids, "§". One object may be in both lists, once in each.
//
// Maps from before the two leading flags are read with both flags on. That is decided record by
// record: one flagless trigger in a map says nothing about the triggers after it, and records that
// come from a saved group always carry their flags.
class ParameterTrigger : public ConParam, public ICatalogParam {
public:
    static constexpr const char* HOLDER_NAME = "PT";

    std::vector<qx::Ref<ConstructorObjScr>> onEnter, onExit;
    std::vector<qx::Ref<MyLineScr>> onEnterLines, onExitLines;
    std::string linePref = "constructor/link_line";
    qx::Ref<qx::Transform> PTobj;
    std::vector<std::string> shelf_params;

    void Awake() override;
    void OnDestroy() override;

    void SetParam(std::vector<std::string> list) override;
    std::vector<std::string> GetParam() override;
    void SetParam(int index, const std::string& value) override { ConParam::SetParam(index, value); }
    void Init() override;
    void ApproveDeletion() override;
    Kind kind() const override { return Kind::Trigger; }
    void RemoveTarget(ConstructorObjScr* cos) override;
    void CheckLines() override;

    void PickCOS(ConstructorObjScr* cos, bool viaParam) override;
    void ControlLines(bool show, qx::Transform* searchingtarget) override;

    // mode 0 the on-enter list, 1 the on-exit list; an object already in that list stays once.
    void AddCOS(ConstructorObjScr* cos, int mode, bool viaParam);
    // Entry id_cos of list t (0 on-enter, 1 on-exit); -1 does nothing.
    void RemoveCOS(int id_cos, int t, bool viaParam);
    MyLineScr* CreateLine(qx::Transform* p2);

    std::vector<qx::Ref<ConstructorObjScr>>& List(int t) { return t == 0 ? onEnter : onExit; }
    const std::vector<qx::Ref<ConstructorObjScr>>& List(int t) const { return t == 0 ? onEnter : onExit; }

    // The stored list as this editor writes it, from a record of a map of header version `version`:
    // a flagless list (a map of version 0, or a version-1 record whose first item is no flag) gets
    // both flags on in front; a record from a saved group is taken as it is.
    static std::vector<std::string> WithFlags(std::vector<std::string> stored, float version, bool fromGroup);

private:
    std::vector<qx::Ref<MyLineScr>>& Lines(int t) { return t == 0 ? onEnterLines : onExitLines; }
    bool Holds(const ConstructorObjScr* cos) const;
    int listenerId = -1;
};
