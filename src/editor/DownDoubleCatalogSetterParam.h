#pragma once
#include "editor/DownCatalogPanel.h"
#include "platform/Ref.h"

#include <string>
#include <vector>

class CatalogScr;
class ParameterDoubleCatalogSetter;

// The panel of a block with two lists of linked objects: a tab per list, the lists as two catalogues,
// the add/remove toggle the catalogues share, and the value rows.
class DownDoubleCatalogSetterParam : public DownCatalogPanel {
public:
    static inline qx::Ref<DownDoubleCatalogSetterParam> instance;

    qx::Ref<CatalogScr> catFirstCase;
    qx::Ref<CatalogScr> catSecondCase;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void ReadParams() override;

    void ClickButton(CatalogButton* button_f) override;

    void SetMode(int mode_f) override;

protected:
    static ParameterDoubleCatalogSetter* Model();
    // The catalogues' entries from the model's two lists.
    void ReadLists(const ParameterDoubleCatalogSetter& model);

private:
    void LinkActionChanged() override;
    void SetToolMode();
    std::vector<CatalogScr*> Catalogs() const override { return {catFirstCase.get(), catSecondCase.get()}; }
};
