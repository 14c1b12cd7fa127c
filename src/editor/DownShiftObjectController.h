#pragma once
#include "editor/DownCatalogPanel.h"
#include "platform/Ref.h"

class CatalogScr;
class ParameterControllShift;

// The panel of the shift controller: its direction and speed, and the objects it pushes in a
// catalogue labelled by record id.
class DownShiftObjectController : public DownCatalogPanel {
public:
    static inline qx::Ref<DownShiftObjectController> instance;

    qx::Ref<CatalogScr> catalog;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void ReadParams() override;
    void ClickButton(CatalogButton* button_f) override;
    void SetMode(int mode_f) override;

private:
    static ParameterControllShift* Model();
    void LinkActionChanged() override;
    std::vector<CatalogScr*> Catalogs() const override { return {catalog.get()}; }
};
