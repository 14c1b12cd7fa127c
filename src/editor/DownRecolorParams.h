#pragma once
#include "editor/DownParamsParent.h"
#include "editor/ICatalog.h"
#include "platform/Ref.h"

#include <string>

class ConstructorObjScr;
namespace qx {
class Graphic;
}

// The recolour setter's panel: the add button starts and stops picking the figure whose colours the
// setter gives the hero; the remove button lets the figure go.
class DownRecolorParams : public DownParamsParent, public ICatalog {
public:
    static inline qx::Ref<DownRecolorParams> instance;

    qx::Ref<qx::Graphic> addBImg;
    qx::Ref<ConstructorObjScr> target;

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    void ReadParams() override;
    void ChangeParam(int id, const std::string& value) override;

    void ClickButton(CatalogButton*) override {}
    void ClickAddButton() override;
    void ClickRemoveButton() override;
    void CatalogDisabled() override;

private:
    static void RefreshLook(ConstructorObjScr* sel);
};
