#pragma once
#include "editor/ConParam.h"
#include "editor/ICatalogParam.h"
#include "platform/Ref.h"

#include <string>
#include <vector>

class MyLineScr;
namespace qx {
class TextMesh;
class Transform;
} // namespace qx

// The parameter model of a setter that acts on a list of linked objects. Its stored list is its values
// and then the record ids of its targets. Two tags keep their own form: the value copier "SPar" stores
// its copied values, "§" and its one target; the recolour setter "PCol" holds the id of its figure as
// value 0 ("-1" for none) with one line to it and no target list.
class ParameterSetter : public ConParam, public ICatalogParam {
public:
    static constexpr const char* HOLDER_NAME = "PT";
    static constexpr const char* NONE = "-1";

    std::vector<qx::Ref<ConstructorObjScr>> objects;
    std::vector<qx::Ref<MyLineScr>> lines;
    qx::Ref<qx::TextMesh> text;
    std::string linePref = "constructor/link_line";
    qx::Ref<qx::Transform> PTobj;
    std::string type = "SO";
    std::vector<int> whitelist, blacklist;
    int id = 0;
    std::vector<std::string> param_shelf;

    void Awake() override;
    void OnDestroy() override;

    void SetParam(std::vector<std::string> list) override;
    std::vector<std::string> GetParam() override;
    void SetParam(int index, const std::string& value) override { ConParam::SetParam(index, value); }
    void Init() override;
    void ApproveDeletion() override;
    Kind kind() const override { return Kind::Setter; }
    std::string kindTag() const override { return type; }
    int DisplayNumber() const override { return id; }
    void RemoveTarget(ConstructorObjScr* cos) override;
    void CheckLines() override;

    void PickCOS(ConstructorObjScr* cos, bool viaParam) override;
    void ControlLines(bool show, qx::Transform* searchingtarget) override;

    // Links `cos` unless the white or black list refuses it; callers check that it is not a target yet.
    void AddCOS(ConstructorObjScr* cos, bool viaParam);
    void RemoveCOS(int id_cos);
    MyLineScr* CreateLine(qx::Transform* p2, bool viaParam);
    // The recolour link: value 0 names the linked figure.
    void AddCOSForParameter(ConstructorObjScr* cos, bool viaParam);
    void RemoveCOSForParameter();
    int ObjectsCount() const { return static_cast<int>(objects.size()); }
    bool Accepts(const ConstructorObjScr* cos) const;
    bool Holds(const ConstructorObjScr* cos) const;

private:
    ConstructorObjScr* Own() const;
    void AfterLink();
    int listenerId = -1;
};
