#pragma once
#include "editor/DownParamsParent.h"
#include "editor/ICatalogParam.h"
#include "platform/Ref.h"

#include <string>

class ConstructorObjScr;
namespace qx {
class Graphic;
}

// The value copier's panel: the add button picks the one block whose values the copier takes, the
// remove button lets it go. The copied values are edited on the switch's other side, in the layout of
// the target's own panel.
class DownSetterParamParameters : public DownParamsParent, public ICatalogParam {
public:
    static inline qx::Ref<DownSetterParamParameters> instance;

    qx::Ref<ConstructorObjScr> target;    // the block whose values are to be copied
    qx::Ref<ConstructorObjScr> oldTarget; // the block whose values were copied last
    qx::Ref<qx::Graphic> addBImg;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void ReadParams() override;
    void ChangeParam(int id, const std::string& value) override;
    void SetMode(int mode_f);
    void ClickAddButton();
    void ClickRemoveButton();
    void ResetAddMode();

    void PickCOS(ConstructorObjScr* cos, bool viaParam) override;
    void ControlLines(bool, qx::Transform*) override {}
    void Click(int) {}

private:
    static ConstructorObjScr* FirstTarget();
};
