#pragma once
#include "editor/ConParam.h"
#include "editor/ICatalogParam.h"
#include "platform/Ref.h"

#include <string>
#include <vector>

class MyLineScr;
namespace qx {
class GameObject;
class Transform;
} // namespace qx

// The parameter model of the shift controller: value 0 the direction "0" to "7" (eighths of a turn,
// shown by the arrow), value 1 the speed, then the record ids of the objects it pushes.
class ParameterControllShift : public ConParam, public ICatalogParam {
public:
    static constexpr const char* HOLDER_NAME = "PT";

    std::vector<qx::Ref<ConstructorObjScr>> objects;
    std::vector<qx::Ref<MyLineScr>> lines;
    std::string linePref = "constructor/link_line";
    qx::Ref<qx::Transform> PTobj;
    qx::Ref<qx::GameObject> arrowSprite;

    void Awake() override;
    void OnDestroy() override;

    void SetParam(std::vector<std::string> list) override;
    std::vector<std::string> GetParam() override;
    void SetParam(int index, const std::string& value) override;
    void Init() override;
    void ApproveDeletion() override;
    Kind kind() const override { return Kind::ControllShift; }
    void RemoveTarget(ConstructorObjScr* cos) override;
    void CheckLines() override;

    void PickCOS(ConstructorObjScr* cos, bool viaParam) override;
    void ControlLines(bool show, qx::Transform* searchingtarget) override;

    void AddCOS(ConstructorObjScr* cos, bool viaParam);
    void RemoveCOS(int id_cos, bool viaParam);
    MyLineScr* CreateLine(qx::Transform* p2);

private:
    int listenerId = -1;
};
