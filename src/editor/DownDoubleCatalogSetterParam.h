#pragma once
#include "editor/DownParamsParent.h"
#include "editor/ICatalog.h"
#include "platform/Ref.h"

#include <string>
#include <vector>

class CatalogScr;
class OnClickGOMasScr;
class ParameterDoubleCatalogSetter;

// The panel of a block with two lists of linked objects: a tab per list, the lists as two catalogues,
// the add/remove toggle the catalogues share, and the value rows.
class DownDoubleCatalogSetterParam : public DownParamsParent, public ICatalog {
public:
    static inline qx::Ref<DownDoubleCatalogSetterParam> instance;

    std::vector<qx::Ref<OnClickGOMasScr>> listGOM;
    qx::Ref<CatalogScr> catFirstCase;
    qx::Ref<CatalogScr> catSecondCase;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void ReadParams() override;
    void ChangeParam(int index, const std::string& value) override;

    void ClickButton(CatalogButton* button_f) override;
    void ClickAddButton() override;
    void ClickRemoveButton() override;
    void CatalogDisabled() override;

    void SetMode(int mode_f);
    void Click(int) {}

protected:
    static ParameterDoubleCatalogSetter* Model();
    // The catalogues' entries from the model's two lists.
    void ReadLists(const ParameterDoubleCatalogSetter& model);

private:
    void ToggleLink(int action);
    void SetToolMode();
    void Highlight();
    bool keepToolMode = false;
};
