#pragma once
#include "editor/ConParam.h"
#include "editor/EditorConfig.h"
#include "editor/ICatalogParam.h"
#include "platform/Ref.h"

#include <string>
#include <vector>

class MyLineScr;
namespace qx {
class TextMesh;
class Transform;
} // namespace qx

// The parameter model of a logic block with two lists of linked objects (a relay's two outcomes, the
// watched movers and the fired blocks of a point-reach trigger). Its stored list is the values, the
// first list's record ids, "§", the second list's ids, "§": what the play-time block reads.
//
// A map opened and saved again keeps both lists exactly as stored, order and repeats included: the
// play-time block fires in stored order and fires a repeated entry twice. Links made by taps stay
// single, as the panel shows them.
class ParameterDoubleCatalogSetter : public ConParam, public ICatalogParam {
public:
    static constexpr const char* HOLDER_NAME = "PT";

    std::string linePref = "constructor/link_line";
    std::vector<std::string> shelf_params;
    qx::Ref<qx::TextMesh> text;
    int id = 0;
    std::string type = "TRand";
    std::vector<qx::Ref<ConstructorObjScr>> firstCase;
    std::vector<qx::Ref<MyLineScr>> firstCaseLines;
    std::vector<qx::Ref<ConstructorObjScr>> secondCase;
    std::vector<qx::Ref<MyLineScr>> secondCaseLines;
    bool firstCatalogIsForTriggers = true;
    bool secondCatalogIsForTriggers = true;
    qx::Ref<qx::Transform> PTobj;
    bool swapColors = false;

    void Awake() override;
    void OnDestroy() override;

    void SetParam(std::vector<std::string> list) override;
    std::vector<std::string> GetParam() override;
    void SetParam(int index, const std::string& value) override;
    void Init() override;
    void ApproveDeletion() override;
    Kind kind() const override { return Kind::DoubleCatalogSetter; }
    std::string kindTag() const override { return type; }
    int DisplayNumber() const override { return id; }
    void RemoveTarget(ConstructorObjScr* cos) override;
    void CheckLines() override;

    void PickCOS(ConstructorObjScr* cos, bool viaParam) override;
    void ControlLines(bool show, qx::Transform* searchingtarget) override;

    // mode 0 the first list, 1 the second; an object already in that list is not added again.
    void AddCOS(ConstructorObjScr* cos, int mode, bool viaParam);
    // Entry id_cos of the list t names (0 the first, any other the second); -1 does nothing.
    void RemoveCOS(int id_cos, int t, bool viaParam);
    MyLineScr* CreateLine(qx::Transform* p2);
    bool TriggernessInCatalog(int listId) const;
    int DesiredMode(int listId) const;

    // The list that `t` names.
    std::vector<qx::Ref<ConstructorObjScr>>& Case(int t) { return t == 0 ? firstCase : secondCase; }
    const std::vector<qx::Ref<ConstructorObjScr>>& Case(int t) const { return t == 0 ? firstCase : secondCase; }

private:
    std::vector<qx::Ref<MyLineScr>>& Lines(int t) { return t == 0 ? firstCaseLines : secondCaseLines; }
    // Appends without the single-entry rule (the stored lists may repeat an object).
    void Link(ConstructorObjScr* cos, int mode);
    bool Holds(const ConstructorObjScr* cos) const;
    void Unlinked(ConstructorObjScr* cos);
    void ApplyLineVisibility();
    void ShowNumber();
    int listenerId = -1;
};
