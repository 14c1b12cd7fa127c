#pragma once
#include "editor/DownCatalogPanel.h"
#include "platform/Ref.h"

#include <vector>

class CatalogScr;
class ParameterTrigger;

// The panel of a trigger: a tab per list (on-enter, on-exit), the blocks of both lists in two
// catalogues, and the value rows. In a link action a tapped block joins or leaves the chosen list.
class DownTriggerParam : public DownCatalogPanel {
public:
    static inline qx::Ref<DownTriggerParam> instance;

    qx::Ref<CatalogScr> catOnEnter, catOnExit;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void ReadParams() override;
    void ClickButton(CatalogButton* button_f) override;
    void SetMode(int mode_f) override;

private:
    static ParameterTrigger* Model();
    void LinkActionChanged() override;
    std::vector<CatalogScr*> Catalogs() const override { return {catOnEnter.get(), catOnExit.get()}; }
};
